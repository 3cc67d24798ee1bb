// The server settings dialog's rules: the RAC and CoAP option strings built and split, the
// locale id, the RAC timeout, the port and its endpoint URL, the log file box and what each
// variant lets the user change.
#include "core/rules/ServerOptionStrings.h"
#include "core/rules/ServerSettingsRules.h"

#include <QTest>

using namespace pellor;
using namespace pellor::ServerOptionStrings;
using namespace pellor::ServerSettingsRules;

// Each _data slot fills a table that Qt Test runs row by row through the slot of the same name
// without the suffix.
class TestServerSettingsRules : public QObject {
    Q_OBJECT

private slots:
    void racOption_data() {
        QTest::addColumn<QStringList>("boxes"); // Conn, PacketOpt, EtherOpt, Timeout
        QTest::addColumn<QString>("entry");
        // The built entry keeps this order: Conn, PacketOpt, EtherOpt, a fixed Sync=False, then
        // Timeout, joined with ", ".
        QTest::newRow("design texts")
            << QStringList{"eth::5006", "4:0:0:0", "1:10:900", "500"}
            << "Conn=eth::5006, PacketOpt=4:0:0:0, EtherOpt=1:10:900, Sync=False, Timeout=500";
        QTest::newRow("only Conn")
            << QStringList{"eth::5006", "", "", ""} << "Conn=eth::5006, Sync=False";
        // Conn is tested after trimming: if it is blank, nothing is built, whatever the other
        // boxes hold. Otherwise it is written untrimmed.
        QTest::newRow("blank Conn adds nothing") << QStringList{"  ", "4:0:0:0", "1", "500"} << "";
        QTest::newRow("empty Conn adds nothing") << QStringList{"", "", "", ""} << "";
        // PacketOpt is left out when it is blank, but EtherOpt and Timeout only when they are
        // empty; spaces in them are written as they stand.
        QTest::newRow("blank PacketOpt left out") << QStringList{"com:1", "   ", "1:10:900", ""}
                                                  << "Conn=com:1, EtherOpt=1:10:900, Sync=False";
        QTest::newRow("blank EtherOpt and Timeout kept")
            << QStringList{"com:1", "", " ", " "}
            << "Conn=com:1, EtherOpt= , Sync=False, Timeout= ";
        QTest::newRow("Conn kept untrimmed") << QStringList{" eth:10.0.0.1 ", "", "", "0"}
                                             << "Conn= eth:10.0.0.1 , Sync=False, Timeout=0";
    }
    void racOption() {
        QFETCH(QStringList, boxes);
        QFETCH(QString, entry);
        QCOMPARE(BuildRacOption({boxes[0], boxes[1], boxes[2], boxes[3]}), entry);
    }

    // A CoAP entry puts CoAPClient=False after Conn, then SendRetry, RecvRetry, Timeout and
    // PacketOpt in that fixed order.
    void coapOption_data() {
        QTest::addColumn<QStringList>("boxes"); // Conn, SendRetry, RecvRetry, Timeout, PacketOpt
        QTest::addColumn<QString>("entry");
        QTest::newRow("design texts")
            << QStringList{"udp", "5", "5", "500", "0:0:0"}
            << "Conn=udp, CoAPClient=False, SendRetry=5, RecvRetry=5, Timeout=500, PacketOpt=0:0:0";
        QTest::newRow("only Conn")
            << QStringList{"udp", "", "", "", ""} << "Conn=udp, CoAPClient=False";
        QTest::newRow("blank Conn adds nothing") << QStringList{" ", "5", "5", "500", "0"} << "";
        // SendRetry is dropped when it is blank but RecvRetry only when it is empty, so " "
        // survives as "RecvRetry= ".
        QTest::newRow("blank SendRetry left out, blank RecvRetry kept")
            << QStringList{"udp", "  ", " ", "", "1:1:1"}
            << "Conn=udp, CoAPClient=False, RecvRetry= , PacketOpt=1:1:1";
        QTest::newRow("order fixed")
            << QStringList{"udp:10.0.0.2", "", "7", "100", ""}
            << "Conn=udp:10.0.0.2, CoAPClient=False, RecvRetry=7, Timeout=100";
    }
    void coapOption() {
        QFETCH(QStringList, boxes);
        QFETCH(QString, entry);
        QCOMPARE(BuildCoAPOption({boxes[0], boxes[1], boxes[2], boxes[3], boxes[4]}), entry);
    }

    // A part's key is the text before its first '=', and its value runs from there to the next
    // '=', so PacketOpt=1=2 gives 1. A part without '=' is all key, with an empty value.
    void keyAndValue_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "Conn=udp"
                               << "Conn"
                               << "udp";
        QTest::newRow("empty value") << "Timeout="
                                     << "Timeout"
                                     << "";
        QTest::newRow("value up to a second =") << "PacketOpt=1=2"
                                                << "PacketOpt"
                                                << "1";
        QTest::newRow("no =") << "Conn"
                              << "Conn"
                              << "";
        QTest::newRow("empty key") << "=x"
                                   << ""
                                   << "x";
        QTest::newRow("colons kept") << "Conn=eth:10.0.0.1:5006"
                                     << "Conn"
                                     << "eth:10.0.0.1:5006";
    }
    void keyAndValue() {
        QFETCH(QString, part);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(OptionKey(part), key);
        QCOMPARE(OptionValue(part), value);
    }

    // Splitting cuts at commas, trims each part and matches keys with exact case. Unknown keys,
    // Sync and CoAP keys are skipped, and a key that is missing leaves its box empty.
    void splitRac_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("full entry")
            << "Conn=eth::5006, PacketOpt=4:0:0:0, EtherOpt=1:10:900, Sync=False, Timeout=500"
            << QStringList{"eth::5006", "4:0:0:0", "1:10:900", "500"};
        QTest::newRow("missing parts stay empty")
            << "Conn=com:2, Sync=False" << QStringList{"com:2", "", "", ""};
        // Keys compare case-sensitively, so only Timeout=4 is stored.
        QTest::newRow("keys of exact case only")
            << "conn=x, TIMEOUT=3, Timeout=4" << QStringList{"", "", "", "4"};
        QTest::newRow("spaces around parts")
            << "  Conn=a ,EtherOpt=b  " << QStringList{"a", "", "b", ""};
        // A known key with no '=' fills its box with an empty value.
        QTest::newRow("known key without =") << "Conn, Timeout=9" << QStringList{"", "", "", "9"};
        QTest::newRow("CoAP keys ignored")
            << "SendRetry=5, Conn=udp" << QStringList{"udp", "", "", ""};
        QTest::newRow("empty entry") << "" << QStringList{"", "", "", ""};
    }
    void splitRac() {
        QFETCH(QString, entry);
        QFETCH(QStringList, boxes);
        const RacFields expected{boxes[0], boxes[1], boxes[2], boxes[3]};
        QCOMPARE(SplitRacOption(entry), expected);
    }

    void splitCoAP_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("no retries or packet options")
            << "Conn=udp, CoAPClient=False, Timeout=500" << QStringList{"udp", "", "", "500", ""};
        QTest::newRow("full entry")
            << "Conn=udp, CoAPClient=False, SendRetry=5, RecvRetry=6, Timeout=500, PacketOpt=0:0:0"
            << QStringList{"udp", "5", "6", "500", "0:0:0"};
        // PacketOpt is a key in both formats, so the PacketOpt in a RAC entry fills the CoAP box.
        QTest::newRow("RAC keys ignored")
            << "EtherOpt=1, Sync=False, PacketOpt=1" << QStringList{"", "", "", "", "1"};
    }
    void splitCoAP() {
        QFETCH(QString, entry);
        QFETCH(QStringList, boxes);
        const CoAPFields expected{boxes[0], boxes[1], boxes[2], boxes[3], boxes[4]};
        QCOMPARE(SplitCoAPOption(entry), expected);
    }

    // The round trip holds for these non-blank values. A box holding only spaces is written as it
    // stands but read back empty, because parts are trimmed.
    void builtEntriesSplitBack() {
        const RacFields rac{"eth:1.2.3.4:5006", "4:0:0:0", "1:10:900", "250"};
        QCOMPARE(SplitRacOption(BuildRacOption(rac)), rac);
        const CoAPFields coap{"udp:1.2.3.4", "3", "4", "100", "0:1:0"};
        QCOMPARE(SplitCoAPOption(BuildCoAPOption(coap)), coap);
    }

    // NormalizeLcid reads the leading number, ignoring spaces, and rounds half to even: 1032.5
    // becomes 1032 and 1032.6 becomes 1033. Anything below 0 or above 32767 gives 0.
    void lcid_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lcid");
        QTest::newRow("Japanese") << "1041" << 1041;
        QTest::newRow("too large") << "40000" << 0;
        QTest::newRow("negative") << "-5" << 0;
        QTest::newRow("largest") << "32767" << 32767;
        QTest::newRow("rounded half to even") << "1032.5" << 1032;
        QTest::newRow("rounded up") << "1032.6" << 1033;
        QTest::newRow("leading number") << "1033abc" << 1033;
        QTest::newRow("no number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("spaces") << " 1 0 4 1" << 1041;
    }
    void lcid() {
        QFETCH(QString, text);
        QFETCH(int, lcid);
        QCOMPARE(int(NormalizeLcid(text)), lcid);
    }

    // Empty text is accepted but a single space is not. The value must lie in 0 to 30000, so
    // 30000.5 fails while 1E3 passes.
    void racTimeout_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("largest") << "30000" << true;
        QTest::newRow("too large") << "30001" << false;
        QTest::newRow("fraction over") << "30000.5" << false;
        QTest::newRow("negative") << "-1" << false;
        QTest::newRow("letters") << "5s" << false;
        QTest::newRow("blank is not empty") << " " << false;
        QTest::newRow("exponent") << "1E3" << true;
    }
    void racTimeout() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(RacTimeoutAcceptable(text), accepted);
    }

    // PortText returns the text when it is all digits, even past 65535, and the stored port
    // otherwise. StepPort reads the leading number, treating empty text as 0, steps by one and
    // clamps the result to 0 to 65535.
    void port_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept"); // with the stored port 4840
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        QTest::newRow("ordinary") << "4840"
                                  << "4840" << 4841 << 4839;
        QTest::newRow("top") << "65535"
                             << "65535" << 65535 << 65534;
        QTest::newRow("bottom") << "0"
                                << "0" << 1 << 0;
        // The clamp comes after the step: 99999 minus 1 is 99998, which still clamps to 65535.
        QTest::newRow("beyond the top") << "99999"
                                        << "99999" << 65535 << 65535;
        // 48a reads as 48, so the steps give 49 and 47.
        QTest::newRow("letter restores the stored port") << "48a"
                                                         << "4840" << 49 << 47;
        QTest::newRow("empty restores the stored port") << ""
                                                        << "4840" << 1 << 0;
    }
    void port() {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QFETCH(int, up);
        QFETCH(int, down);
        QCOMPARE(PortText(text, 4840), kept);
        QCOMPARE(StepPort(text, +1), up);
        QCOMPARE(StepPort(text, -1), down);
    }

    // The computer name is cut to 31 characters, the port is written as given, and the path is
    // fixed.
    void endpointUrl_data() {
        QTest::addColumn<QString>("computer");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "plant-7" << 4840 << "opc.tcp://plant-7:4840/Tovan";
        QTest::newRow("name cut at 31")
            << QString(40, QLatin1Char('a')) << 1
            << "opc.tcp://" + QString(31, QLatin1Char('a')) + ":1/Tovan";
        QTest::newRow("no name") << "" << 0 << "opc.tcp://:0/Tovan";
    }
    void endpointUrl() {
        QFETCH(QString, computer);
        QFETCH(int, port);
        QFETCH(QString, url);
        QCOMPARE(BuildEndpointUrl(computer, port), url);
    }

    // Only log type 4 gets the file path with browsing, and only type 5 gets the UDP address
    // without browsing. Types 0, 3 and -1 turn both off and give empty text.
    void logFileField_data() {
        QTest::addColumn<int>("logType");
        QTest::addColumn<bool>("fileEnabled");
        QTest::addColumn<bool>("browseEnabled");
        QTest::addColumn<QString>("text");
        QTest::newRow("console") << 0 << false << false << "";
        QTest::newRow("debug viewer") << 3 << false << false << "";
        QTest::newRow("text file") << 4 << true << true << "/var/log/pellor.txt";
        QTest::newRow("UDP receiver") << 5 << true << false << "udp:10.0.0.9";
        QTest::newRow("nothing chosen") << -1 << false << false << "";
    }
    void logFileField() {
        QFETCH(int, logType);
        QFETCH(bool, fileEnabled);
        QFETCH(bool, browseEnabled);
        QFETCH(QString, text);
        const LogFileField expected{fileEnabled, browseEnabled, text};
        QCOMPARE(LogFileFieldFor(logType, "/var/log/pellor.txt", "udp:10.0.0.9"), expected);
    }

    // Only variant 0 enables all three members. There CaptureEnabledForLevel gives true for level
    // 0 and false for level 2; for every other variant it returns nullopt.
    void variantEnabling_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Pellor") << 0 << true;
        QTest::newRow("Ventor") << 1 << false;
        QTest::newRow("Kelvo") << 2 << false;
        QTest::newRow("Tovan") << 3 << false;
    }
    void variantEnabling() {
        QFETCH(int, variant);
        QFETCH(bool, enabled);
        const VariantEnabling expected{enabled, enabled, enabled};
        QCOMPARE(EnablingForVariant(variant), expected);
        // The capture follows the log level only in Pellor.
        QCOMPARE(CaptureEnabledForLevel(variant, 0),
                 enabled ? std::optional<bool>(true) : std::nullopt);
        QCOMPARE(CaptureEnabledForLevel(variant, 2),
                 enabled ? std::optional<bool>(false) : std::nullopt);
    }
};

int runServerSettingsRulesTests(int argc, char** argv) {
    TestServerSettingsRules t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ServerSettingsRules.moc"
