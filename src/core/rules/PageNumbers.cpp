/*
 * Turns the text typed into the sampling-rate and retry boxes into stored values and display text.
 * samplingRateValue is the one check that both isSamplingRateAcceptable and normaliseSamplingRate
 * build on, so the two always agree.
 */
#include "core/rules/PageNumbers.h"

#include "core/platform/NumberText.h"

#include <cmath>
#include <limits>

namespace pellor::PageNumbers {

std::optional<qint32> samplingRateValue(const QString& text) {
    if (text.trimmed().isEmpty())
        return 0;
    const std::optional<double> value = NumberText::parse(text);
    if (!value)
        return std::nullopt;
    const std::optional<qint32> rate = NumberText::toLong(*value);
    // The lowest Long has no absolute value in a Long; it is far beyond any rate anyway.
    if (rate == std::numeric_limits<qint32>::min())
        return std::nullopt;
    return rate;
}

bool isSamplingRateAcceptable(const QString& text) {
    return samplingRateValue(text).has_value();
}

std::optional<QString> normaliseSamplingRate(const QString& text) {
    const std::optional<qint32> value = samplingRateValue(text);
    if (!value)
        return std::nullopt;
    // std::abs cannot overflow here, because samplingRateValue already rejected the lowest Long.
    // For example, "-7" is shown as "7".
    return QString::number(std::abs(*value));
}

std::optional<qint32> retryValue(const QString& text) {
    // val takes the leading number and never fails, so text with no number gives 0. Only the
    // conversion to a Long can return std::nullopt.
    const double value = std::fabs(NumberText::val(text));
    return NumberText::toLong(value);
}

} // namespace pellor::PageNumbers
