#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pellor {

// The number n of COMn that the connection parameter of a robot controller names, for the
// serial devices of this platform:
//   /dev/ttyS0   to /dev/ttyS99    COM1   to COM100
//   /dev/ttyUSB0 to /dev/ttyUSB99  COM101 to COM200
//   /dev/ttyACM0 to /dev/ttyACM55  COM201 to COM256
// Any other device, and a device number outside these ranges, has no COM number.
namespace SerialPortNumbering {

struct Port {
    QString name;   // "COM3"
    int number = 0; // 3
    QString device; // "/dev/ttyS2"
};

// The COM number of a device, given as a path ("/dev/ttyUSB0") or a bare name ("ttyUSB0").
std::optional<int> comNumber(const QString& device);

// The ports for the devices that have a COM number, ordered by number; a number taken twice
// is listed once (the first device keeps it).
QList<Port> ports(const QStringList& devices);

} // namespace SerialPortNumbering

} // namespace pellor
