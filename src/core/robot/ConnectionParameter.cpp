/*
 * Builds controller connection strings and reads them back into a Reading, choosing the Ethernet
 * or serial parser from the string's head.
 */
#include "core/robot/ConnectionParameter.h"

#include <QStringList>

namespace pellor::ConnectionParameter {

namespace {

constexpr int BaudRates[] = {9600, 19200, 38400, 57600, 115200};

bool allDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

Reading readAddress(const QString& rest) {
    Reading reading;
    const QStringList parts = rest.split(u'.');
    // Anything other than four parts, or any bad octet, returns the untouched default reading.
    if (parts.size() != 4)
        return reading;
    Address address{};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> value = octet(parts.at(i));
        if (!value)
            return reading;
        address[i] = *value;
    }
    reading.link = Reading::Link::Ethernet;
    reading.address = address;
    return reading;
}

Reading readSerial(const QString& rest) {
    Reading reading;
    // The link is serial as soon as the head matched, even when the port or the rate cannot be
    // read.
    reading.link = Reading::Link::Serial;
    const QStringList parts = rest.split(u':');
    // A port number has at most 3 digits (COM1 to COM256); longer digit runs are no number.
    if (!parts.isEmpty() && allDigits(parts.at(0)) && parts.at(0).size() <= 3)
        reading.portNumber = parts.at(0).toInt();
    if (parts.size() >= 2) {
        // A second part that names no listed rate leaves position 0. For example, "1:115200:N:8:1"
        // gives port 1 and index 4, while "1:1200" gives index 0.
        reading.baudIndex = 0;
        for (int i = 0; i < int(std::size(BaudRates)); ++i) {
            if (parts.at(1) == QString::number(BaudRates[i]))
                reading.baudIndex = i;
        }
    }
    return reading;
}

} // namespace

std::span<const int> baudRates() {
    return BaudRates;
}

QString addressText(const Address& address) {
    return QStringLiteral("%1.%2.%3.%4").arg(address[0]).arg(address[1]).arg(address[2]).arg(
        address[3]);
}

QString ethernet(qint32 model, const Address& address) {
    return (model == 0 ? QStringLiteral("Conn=eth:") : QStringLiteral("Server=")) +
           addressText(address);
}

QString serial(int portNumber, int baudRate) {
    return QStringLiteral("Conn=com:%1:%2:N:8:1").arg(portNumber).arg(baudRate);
}

std::optional<int> octet(QStringView text) {
    // Leading zeros are accepted on reading: "010" gives 10, while "0010" is too long.
    if (!allDigits(text) || text.size() > 3)
        return std::nullopt;
    const int value = text.toInt();
    if (value > 255)
        return std::nullopt;
    return value;
}

Reading read(qint32 model, const QString& parameter) {
    // Because the head length depends on the model, model 0 only matches "CONN=ETH:" or
    // "CONN=COM:", and other models only match "SERVER=". For example, "SERVER=1.2" read as model
    // 0 has the head "SERVER=1." and gives the default reading.
    const qsizetype headLength = model == 0 ? 9 : 7;
    const QString head = parameter.left(headLength).toUpper();
    const QString rest = parameter.mid(headLength);
    if (head == u"CONN=ETH:" || head == u"SERVER=")
        return readAddress(rest);
    if (head == u"CONN=COM:")
        return readSerial(rest);
    return Reading();
}

} // namespace pellor::ConnectionParameter
