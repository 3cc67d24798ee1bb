/*
 * Lists the serial ports that can be opened right now. Qt's device paths go through
 * SerialPortNumbering::ports, and each port it returns is opened read-write and closed at once;
 * only the ports that open are kept, in the order ports() gives.
 */
#include "gui/wizards/SerialPortList.h"

#include <QSerialPort>
#include <QSerialPortInfo>

namespace pellor {

QList<SerialPortNumbering::Port> openableSerialPorts() {
    QStringList devices;
    const QList<QSerialPortInfo> available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : available)
        devices << info.systemLocation();
    QList<SerialPortNumbering::Port> openable;
    for (const SerialPortNumbering::Port& port : SerialPortNumbering::ports(devices)) {
        QSerialPort serial;
        serial.setPortName(port.device);
        if (serial.open(QIODevice::ReadWrite)) {
            serial.close();
            openable << port;
        }
    }
    return openable;
}

} // namespace pellor
