/*
 * Checks how serial device names become COM numbers and how a device list becomes a sorted,
 * de-duplicated port list. By the rows, comNumber maps ttySn to n+1, ttyUSBn to n+101 and ttyACMn
 * to n+201, and ports builds on it, dropping devices without a number and naming each port "COM"
 * plus its number.
 */
#include "core/robot/SerialPortNumbering.h"

#include <QTest>

namespace Numbering = pellor::SerialPortNumbering;

class TestSerialPortNumbering : public QObject {
    Q_OBJECT

private slots:
    void comNumber_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("number"); // 0: none

        QTest::newRow("first serial device") << "/dev/ttyS0" << 1;
        QTest::newRow("bare name") << "ttyS2" << 3;
        QTest::newRow("last serial device") << "/dev/ttyS99" << 100;
        // ttyS stops at 99 and ttyACM at 55, so the three families fill 1 to 256 with no number
        // shared; ttyS100 would otherwise get 101, the number of ttyUSB0.
        QTest::newRow("serial device out of range") << "/dev/ttyS100" << 0;
        QTest::newRow("first USB adapter") << "/dev/ttyUSB0" << 101;
        QTest::newRow("last USB adapter") << "ttyUSB99" << 200;
        QTest::newRow("first modem device") << "/dev/ttyACM0" << 201;
        QTest::newRow("last modem device") << "/dev/ttyACM55" << 256;
        QTest::newRow("modem device out of range") << "/dev/ttyACM56" << 0;
        QTest::newRow("other family") << "/dev/ttyAMA0" << 0;
        QTest::newRow("no number") << "/dev/ttyS" << 0;
        // Only the plain decimal form counts: a leading zero makes the name unknown.
        QTest::newRow("leading zero") << "/dev/ttyS01" << 0;
        QTest::newRow("letter after number") << "/dev/ttyUSB1a" << 0;
        QTest::newRow("letter instead of number") << "/dev/ttySx" << 0;
        // A bare name or one under /dev is accepted; the same name in another folder gives
        // nothing.
        QTest::newRow("other folder") << "/tmp/ttyS0" << 0;
        QTest::newRow("Windows name") << "COM3" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void comNumber() {
        QFETCH(QString, device);
        QFETCH(int, number);
        // value_or(0) turns "no number" into 0, so one int column covers both outcomes.
        QCOMPARE(Numbering::comNumber(device).value_or(0), number);
    }

    // The input is unordered and includes ttyAMA0, which has no number; ports drops it and sorts
    // the rest, so ttyUSB1 (102) lands after ttyS4 (5).
    void portsAreOrderedByNumber() {
        const QList<Numbering::Port> ports = Numbering::ports(
            {"/dev/ttyUSB1", "/dev/ttyS0", "/dev/ttyAMA0", "/dev/ttyACM0", "/dev/ttyS4"});
        QStringList names;
        QList<int> numbers;
        QStringList devices;
        for (const Numbering::Port& p : ports) {
            names << p.name;
            numbers << p.number;
            devices << p.device;
        }
        QCOMPARE(names, (QStringList{"COM1", "COM5", "COM102", "COM201"}));
        QCOMPARE(numbers, (QList<int>{1, 5, 102, 201}));
        QCOMPARE(devices, (QStringList{"/dev/ttyS0", "/dev/ttyS4", "/dev/ttyUSB1", "/dev/ttyACM0"}));
    }

    void aNumberIsListedOnce() {
        // Both names map to number 1; one port remains, holding the device given first.
        const QList<Numbering::Port> ports = Numbering::ports({"/dev/ttyS0", "ttyS0"});
        QCOMPARE(ports.size(), 1);
        QCOMPARE(ports.first().device, QStringLiteral("/dev/ttyS0"));
    }

    void noDevicesNoPorts() {
        // An empty list and a list of only unnumbered devices both give no ports.
        QVERIFY(Numbering::ports({}).isEmpty());
        QVERIFY(Numbering::ports({"/dev/ttyAMA0", "/dev/rfcomm0"}).isEmpty());
    }
};

int runSerialPortNumberingTests(int argc, char** argv) {
    TestSerialPortNumbering t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_SerialPortNumbering.moc"
