#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace pellor {

// The rules of the server settings dialog's fields, apart from the option strings.
namespace ServerSettingsRules {

// The locale id typed: the leading number of the text rounded to a 16-bit integer; a value
// that does not fit, or a negative one, gives 0.
qint16 NormalizeLcid(const QString& text);

// The RAC timeout: empty, or a number from 0 to 30000.
bool RacTimeoutAcceptable(const QString& text);

constexpr qint32 PortMin = 0;
constexpr qint32 PortMax = 65535;
// The leading number of the port text, rounded (0 when it has none or does not fit).
qint32 PortNumber(const QString& text);
// The port text after a change: kept when numeric, otherwise the stored port.
QString PortText(const QString& text, qint32 storedPort);
// One step of the arrows (+1 up, -1 down) from the port text, kept within 0 to 65535.
qint32 StepPort(const QString& text, int step);

constexpr int ComputerNameMaxLength = 31;
// "opc.tcp://" + computer name (at most 31 characters) + ":" + port + "/Tovan".
QString BuildEndpointUrl(const QString& computerName, qint32 port);

// The log file box for a log type: a text file (4) shows the stored file name and can be
// browsed for, the UDP log receiver (5) shows the stored parameter, others show nothing.
struct LogFileField {
    bool fileEnabled = false;
    bool browseEnabled = false;
    QString text;
    bool operator==(const LogFileField&) const = default;
};
LogFileField LogFileFieldFor(int logType, const QString& fileName, const QString& udpParam);

// What the variant lets the user change (variant numbers of ProgramVariant).
struct VariantEnabling {
    bool capture = false;    // RAC packet capture
    bool servers = false;    // DDE, JNI and CORBA servers
    bool racAndCoap = false; // the RAC and CoAP server switches
    bool operator==(const VariantEnabling&) const = default;
};
VariantEnabling EnablingForVariant(qint32 variant);
// The packet capture after a change of the log level: in Pellor enabled exactly at DEBUG
// (index 0); other variants leave it as it is (std::nullopt).
std::optional<bool> CaptureEnabledForLevel(qint32 variant, int levelIndex);

} // namespace ServerSettingsRules
} // namespace pellor
