/*
 * Rules for the server settings dialog's fields, with number text handled by NumberText.
 */
#include "core/rules/ServerSettingsRules.h"

#include "core/platform/NumberText.h"

#include <algorithm>

namespace pellor::ServerSettingsRules {

namespace {
constexpr qint32 Pellor = 0;
constexpr double RacTimeoutMax = 30000;
} // namespace

qint16 NormalizeLcid(const QString& text) {
    const std::optional<qint16> value = NumberText::toInteger(NumberText::val(text));
    // A number that does not fit 16 bits and a negative number both give 0.
    return value && *value >= 0 ? *value : 0;
}

bool RacTimeoutAcceptable(const QString& text) {
    // Only a fully empty box is accepted without a number. Blanks alone go on to parse.
    if (text.isEmpty())
        return true;
    const std::optional<double> value = NumberText::parse(text);
    return value && *value >= 0 && *value <= RacTimeoutMax;
}

qint32 PortNumber(const QString& text) {
    return NumberText::toLong(NumberText::val(text)).value_or(0);
}

QString PortText(const QString& text, qint32 storedPort) {
    // Text that is not numeric is replaced by the stored port, so the box falls back to the last
    // good value.
    return NumberText::isNumeric(text) ? text : QString::number(storedPort);
}

qint32 StepPort(const QString& text, int step) {
    // The step is applied before rounding and clamping. For example, "65535" with +1 gives 65535,
    // and a text with no number with -1 gives 0.
    const double next = NumberText::val(text) + step;
    return static_cast<qint32>(
        std::clamp<double>(NumberText::roundHalfEven(next), PortMin, PortMax));
}

QString BuildEndpointUrl(const QString& computerName, qint32 port) {
    // A computer name longer than 31 characters is cut to its first 31.
    return QStringLiteral("opc.tcp://") + computerName.left(ComputerNameMaxLength) +
           QLatin1Char(':') + QString::number(port) + QStringLiteral("/Tovan");
}

LogFileField LogFileFieldFor(int logType, const QString& fileName, const QString& udpParam) {
    switch (logType) {
    case 4:
        return {true, true, fileName};
    case 5:
        return {true, false, udpParam};
    default:
        return {false, false, QString()};
    }
}

VariantEnabling EnablingForVariant(qint32 variant) {
    // All three switches follow the same test, so they are either all on or all off.
    const bool pellor = variant == Pellor;
    return {pellor, pellor, pellor};
}

std::optional<bool> CaptureEnabledForLevel(qint32 variant, int levelIndex) {
    // std::nullopt tells the caller to leave the capture switch as it is.
    if (variant != Pellor)
        return std::nullopt;
    return levelIndex == 0;
}

} // namespace pellor::ServerSettingsRules
