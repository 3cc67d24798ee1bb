#pragma once

#include "core/robot/SerialPortNumbering.h"

#include <functional>

namespace pellor {

// Gives the serial ports the add-controller wizard lists.
using SerialPortSource = std::function<QList<SerialPortNumbering::Port>()>;

// The serial ports of this machine that can be opened now: every device that Qt Serial Port
// finds and that has a COM number (see SerialPortNumbering) is opened for reading and writing
// and closed again at once; a port that does not open (in use by another program, no
// permission, no such hardware) is left out. Ordered by number.
QList<SerialPortNumbering::Port> openableSerialPorts();

} // namespace pellor
