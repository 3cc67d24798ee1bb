/*
 * Tests the text form of a robot connection parameter in both directions. Param::ethernet and
 * Param::serial build parameter strings, and Param::read parses a string back into a Reading for a
 * given model number. The local describe helper turns each Reading into one short line, so the
 * tables can state expected results as plain strings. Model 0 takes "Conn=" heads, and every other
 * model takes "Server=". Any string a model cannot read falls back to the default link.
 */
#include "core/robot/ConnectionParameter.h"

#include <QTest>

namespace Param = pellor::ConnectionParameter;
using Link = pellor::ConnectionParameter::Reading::Link;

namespace {

// A reading in one line: "default", "eth 1.2.3.4", "com 3 2" ("-" for a part left unset).
QString describe(const Param::Reading& r) {
    // Each link kind prints only the fields it uses, and an unset serial field prints as "-".
    switch (r.link) {
    case Link::Default:
        return QStringLiteral("default");
    case Link::Ethernet:
        return QStringLiteral("eth ") + Param::addressText(r.address);
    case Link::Serial:
        return QStringLiteral("com %1 %2")
            .arg(r.portNumber ? QString::number(*r.portNumber) : QStringLiteral("-"),
                 r.baudIndex ? QString::number(*r.baudIndex) : QStringLiteral("-"));
    }
    // Reached only if link holds none of the three listed values.
    return QString();
}

} // namespace

class TestConnectionParameter : public QObject {
    Q_OBJECT

private slots:
    void writing_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");

        QTest::newRow("Palisk Ethernet")
            << Param::ethernet(0, {10, 0, 0, 5}) << "Conn=eth:10.0.0.5";
        // Models other than 0 write a Server= head, and 2 behaves like 1.
        QTest::newRow("Tarvik Ethernet") << Param::ethernet(1, {10, 0, 0, 5}) << "Server=10.0.0.5";
        QTest::newRow("any other model is Tarvik")
            << Param::ethernet(2, {1, 2, 3, 4}) << "Server=1.2.3.4";
        QTest::newRow("lowest address") << Param::ethernet(0, {0, 0, 0, 0}) << "Conn=eth:0.0.0.0";
        QTest::newRow("highest address")
            << Param::ethernet(0, {255, 255, 255, 255}) << "Conn=eth:255.255.255.255";
        // The serial form always adds the fixed tail N:8:1 after the port and rate.
        QTest::newRow("serial") << Param::serial(3, 38400) << "Conn=com:3:38400:N:8:1";
        QTest::newRow("serial, high port") << Param::serial(256, 115200)
                                           << "Conn=com:256:115200:N:8:1";
        QTest::newRow("default address") << Param::addressText(Param::DefaultAddress)
                                         << "192.168.0.1";
    }
    void writing() {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }

    void reading_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("expected");

        QTest::newRow("Palisk Ethernet") << 0 << "Conn=eth:10.0.0.5" << "eth 10.0.0.5";
        // The head is matched without regard to letter case, for both eth and com.
        QTest::newRow("head in other letter case") << 0 << "conn=ETH:1.2.3.4" << "eth 1.2.3.4";
        QTest::newRow("Tarvik server") << 1 << "Server=10.0.0.5" << "eth 10.0.0.5";
        QTest::newRow("Tarvik server lower case") << 1 << "server=10.0.0.5" << "eth 10.0.0.5";
        // Each octet is read as a decimal number, so 010 is 10 and not octal.
        QTest::newRow("leading zeros are read") << 0 << "Conn=eth:010.001.0.5" << "eth 10.1.0.5";
        // An address needs exactly four octets, each 0 to 255. Any bad octet turns the whole
        // reading into default instead of a partial address.
        QTest::newRow("three octets") << 0 << "Conn=eth:1.2.3" << "default";
        QTest::newRow("octet of 400") << 0 << "Conn=eth:1.2.3.400" << "default";
        QTest::newRow("octet of 256") << 0 << "Conn=eth:256.2.3.4" << "default";
        QTest::newRow("five octets") << 0 << "Conn=eth:1.2.3.4.5" << "default";
        QTest::newRow("empty octet") << 0 << "Conn=eth:1..3.4" << "default";
        QTest::newRow("negative octet") << 0 << "Conn=eth:1.2.3.-4" << "default";
        QTest::newRow("octet with a space") << 0 << "Conn=eth:1.2.3. 4" << "default";
        QTest::newRow("octet with a sign") << 0 << "Conn=eth:+1.2.3.4" << "default";
        QTest::newRow("octet with four digits") << 0 << "Conn=eth:0001.2.3.4" << "default";
        QTest::newRow("host name") << 0 << "Conn=eth:robot.local" << "default";
        QTest::newRow("no address") << 0 << "Conn=eth:" << "default";
        // A head is only valid for its own model, so a Server= string read as model 0 is default.
        QTest::newRow("Tarvik head for Palisk") << 0 << "Server=10.0.0.5" << "default";
        QTest::newRow("Palisk head for Tarvik") << 1 << "Conn=eth:10.0.0.5" << "default";
        QTest::newRow("unknown head") << 0 << "Conn=usb:1:9600" << "default";
        QTest::newRow("empty") << 0 << "" << "default";
        QTest::newRow("short") << 1 << "Serv" << "default";
        // The serial reading gives the port and the position of the rate in the rate list: 38400
        // is at index 2.
        QTest::newRow("serial") << 0 << "Conn=com:3:38400:N:8:1" << "com 3 2";
        QTest::newRow("serial head in upper case") << 0 << "CONN=COM:7:115200" << "com 7 4";
        QTest::newRow("every rate: 9600") << 0 << "Conn=com:1:9600:N:8:1" << "com 1 0";
        QTest::newRow("every rate: 19200") << 0 << "Conn=com:1:19200:N:8:1" << "com 1 1";
        QTest::newRow("every rate: 57600") << 0 << "Conn=com:1:57600:N:8:1" << "com 1 3";
        // A rate that is not in the list still gives index 0, while a missing rate leaves the
        // index unset.
        QTest::newRow("unknown rate is the first") << 0 << "Conn=com:3:4800:N:8:1" << "com 3 0";
        QTest::newRow("rate missing") << 0 << "Conn=com:3" << "com 3 -";
        // Port and rate are read independently: a bad or overlong port leaves only the port unset,
        // and the rate is still read.
        QTest::newRow("port unreadable") << 0 << "Conn=com:x:19200" << "com - 1";
        QTest::newRow("port far too long") << 0 << "Conn=com:99999999999:19200" << "com - 1";
        QTest::newRow("nothing after the head") << 0 << "Conn=com:" << "com - -";
        // Serial links exist only for model 0.
        QTest::newRow("serial for Tarvik") << 1 << "Conn=com:3:38400:N:8:1" << "default";
    }
    void reading() {
        QFETCH(int, model);
        QFETCH(QString, parameter);
        QFETCH(QString, expected);
        QCOMPARE(describe(Param::read(model, parameter)), expected);
    }

    // What is written reads back to the same choice.
    void roundTrip() {
        // Every address written for a model reads back as the same Ethernet address.
        for (int model : {0, 1}) {
            for (const Param::Address& a : {Param::Address{10, 0, 0, 5}, Param::Address{0, 0, 0, 0},
                                            Param::Address{255, 1, 99, 100}}) {
                const Param::Reading r = Param::read(model, Param::ethernet(model, a));
                QCOMPARE(r.link, Link::Ethernet);
                QCOMPARE(r.address, a);
            }
        }
        const auto rates = Param::baudRates();
        // The rate list holds five rates, and each must read back at its own index for several
        // port sizes.
        QCOMPARE(rates.size(), size_t(5));
        for (int i = 0; i < int(rates.size()); ++i) {
            for (int port : {1, 42, 256}) {
                const Param::Reading r = Param::read(0, Param::serial(port, rates[i]));
                QCOMPARE(r.link, Link::Serial);
                QCOMPARE(r.portNumber, std::optional<int>(port));
                QCOMPARE(r.baudIndex, std::optional<int>(i));
            }
        }
    }

    void octets_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -1: no octet

        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("255") << "255" << 255;
        // Values above 255 are not octets, even though they are three digits.
        QTest::newRow("256") << "256" << -1;
        QTest::newRow("400") << "400" << -1;
        QTest::newRow("leading zero") << "07" << 7;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("letter") << "1a" << -1;
        // At most three digits are accepted, even when the value fits, as 0255 does.
        QTest::newRow("four digits") << "0255" << -1;
    }
    void octets() {
        QFETCH(QString, text);
        QFETCH(int, value);
        const std::optional<int> read = Param::octet(text);
        QCOMPARE(read.value_or(-1), value);
    }
};

int runConnectionParameterTests(int argc, char** argv) {
    TestConnectionParameter t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ConnectionParameter.moc"
