#pragma once

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace pellor {

// The connection parameter string of a robot controller (the controller's m_strParam):
//   Palisk over Ethernet  "Conn=eth:" + address         Conn=eth:10.0.0.5
//   Palisk over RS232C    "Conn=com:" + port + ":" + baud rate + ":N:8:1"
//   Tarvik                "Server=" + address           Server=10.0.0.5
// An address is four decimal octets joined by ".", written without leading zeros.
namespace ConnectionParameter {

using Address = std::array<int, 4>;

// The address a new controller connects to.
inline constexpr Address DefaultAddress{192, 168, 0, 1};
// The baud rates of the serial link, in list order.
std::span<const int> baudRates();

// "a.b.c.d".
QString addressText(const Address& address);
// "Conn=eth:a.b.c.d" for model 0, "Server=a.b.c.d" for any other model.
QString ethernet(qint32 model, const Address& address);
// "Conn=com:<port>:<baud>:N:8:1".
QString serial(int portNumber, int baudRate);

// What a parameter string says, as far as it can be read.
struct Reading {
    enum class Link { Default, Ethernet, Serial };
    Link link = Link::Default; // Default: not readable, use the connection of a new controller
    Address address = DefaultAddress;      // Ethernet
    std::optional<int> portNumber;         // Serial: the n of COMn, when the part is a number
    std::optional<int> baudIndex;          // Serial: position in baudRates(), when given
};

// Reads a parameter string for a controller of the given model. The head is the first 9
// characters for model 0 and the first 7 for any other model, compared in upper case:
// "CONN=ETH:" and "SERVER=" give an Ethernet reading of exactly four octets 0 to 255 (any
// other address text gives the default reading); "CONN=COM:" gives a serial reading of the
// port number and the baud rate (an unknown rate is position 0, a missing part stays
// unset); any other head gives the default reading.
Reading read(qint32 model, const QString& parameter);

// One octet written as 1 to 3 decimal digits with a value of 0 to 255.
std::optional<int> octet(QStringView text);

} // namespace ConnectionParameter

} // namespace pellor
