/*
 * Exercises the add-controller form alone, without a document: each test builds it with a scripted
 * prompter and a port source, drives it through named child widgets and reads the fields it leaves
 * behind. The Wizard helper counts calls to the port source, showing the ports are listed once at
 * construction and not again by ReadParam. connection() folds the connection page into one string,
 * eth with the address or com with port and rate, picked by the checked device radio, so table
 * rows compare a single value.
 */
#include "ScriptedPrompter.h"
#include "WizardDriver.h"
#include "core/platform/modLocale.h"
#include "gui/wizards/frmAddController.h"
#include "gui/wizards/uctIPAddressCtrl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace pellor;
using wizardtest::child;

namespace {

QList<SerialPortNumbering::Port> twoPorts() {
    return SerialPortNumbering::ports({"/dev/ttyS0", "/dev/ttyS2"}); // COM1, COM3
}

// A wizard with the ports COM1 and COM3, and what it shows.
struct Wizard {
    // prompter and listed come before form because the form's constructor uses the prompter and
    // already calls the port lambda; declared after form, listed would be reset to 0 after that
    // first count.
    ScriptedPrompter prompter;
    int listed = 0;
    frmAddController form;
    // Wraps the port source so that each listing bumps listed before returning the same ports.
    explicit Wizard(const modLocale& locale, SerialPortSource ports = twoPorts)
        : form(locale, prompter, [this, ports] {
              ++listed;
              return ports();
          }) {}

    template <typename T> T* get(const QString& name) { return child<T>(&form, name); }
    // The address is read whichever device is chosen; optDevice_0 checked means Ethernet, anything
    // else reports the serial port and rate boxes.
    QString connection() {
        int a, b, c, d;
        get<uctIPAddressCtrl>("uctIPAddr")->GetIPAddress(a, b, c, d);
        if (get<QRadioButton>("optDevice_0")->isChecked())
            return QStringLiteral("eth %1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
        return QStringLiteral("com %1 %2").arg(get<QComboBox>("cmbPort")->currentText(),
                                              get<QComboBox>("cmbBaudRate")->currentText());
    }
    void next() { get<QPushButton>("cmdNext")->click(); }
};

} // namespace

class TestFrmAddController : public QObject {
    Q_OBJECT

    modLocale locale{[] { return 0; }};

private slots:
    void initTestCase() {
        locale.InitLocale(1033);
        QCOMPARE(locale.CurrentLCID(), 1033);
    }

    void opensWithTheDefaults() {
        Wizard w(locale);
        QCOMPARE(w.listed, 1);
        QCOMPARE(w.form.windowTitle(), QStringLiteral("PellorConfig"));
        QVERIFY(w.get<QRadioButton>("optProvider_0")->isChecked());
        QCOMPARE(w.form.m_lProviderType, 0);
        QCOMPARE(w.connection(), QStringLiteral("eth 192.168.0.1"));
        QCOMPARE(w.get<QComboBox>("cmbPort")->currentText(), QStringLiteral("COM1"));
        QCOMPARE(w.get<QComboBox>("cmbBaudRate")->count(), 5);
        QCOMPARE(w.get<QComboBox>("cmbBaudRate")->itemText(4), QStringLiteral("115200bps"));
        QVERIFY(!w.get<QComboBox>("cmbParity")->isEnabled());
        QVERIFY(!w.get<QComboBox>("cmbPort")->isEnabledTo(w.get<QWidget>("fraPage_1"))); // Ethernet
        QCOMPARE(w.get<QLabel>("lblCtrlName")->text(), QStringLiteral("Controller Name : "));
        QCOMPARE(w.get<QLineEdit>("txtCtrlName")->accessibleName(),
                 QStringLiteral("Controller Name"));
        QCOMPARE(w.get<uctIPAddressCtrl>("uctIPAddr")->field(3)->accessibleName(),
                 locale.GetStringArgs(13018, {"4"}));
        QVERIFY(!w.get<QPushButton>("cmdNext")->isEnabled()); // no name yet
        QCOMPARE(w.get<QPushButton>("cmdNext")->text(), locale.GetString(353));
    }

    // Next follows whether the name box holds text, both ways.
    void nextFollowsTheName() {
        Wizard w(locale);
        auto* next = w.get<QPushButton>("cmdNext");
        QTest::keyClicks(w.get<QLineEdit>("txtCtrlName"), "A");
        QVERIFY(next->isEnabled());
        QTest::keyClick(w.get<QLineEdit>("txtCtrlName"), Qt::Key_Backspace);
        QVERIFY(!next->isEnabled());
    }

    // Each row reads a parameter after a serial setup on COM3 at 57600. An unlisted port (com:9)
    // keeps COM3 but takes its rate; an unlisted rate falls to 9600bps; a head in any letter case
    // is accepted; a bad address or head, or an empty parameter, falls back to eth 192.168.0.1.
    // Provider 1 reads Server= and ignores a Conn= serial parameter.
    void readParam_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("connection");

        QTest::newRow("Ethernet") << 0 << "Conn=eth:10.0.0.5" << "eth 10.0.0.5";
        QTest::newRow("head in other letter case") << 0 << "conn=ETH:1.2.3.4" << "eth 1.2.3.4";
        QTest::newRow("serial") << 0 << "Conn=com:3:38400:N:8:1" << "com COM3 38400bps";
        QTest::newRow("port not listed keeps the selection")
            << 0 << "Conn=com:9:19200:N:8:1" << "com COM3 19200bps";
        QTest::newRow("unknown rate") << 0 << "Conn=com:3:1200:N:8:1" << "com COM3 9600bps";
        QTest::newRow("three octets") << 0 << "Conn=eth:1.2.3" << "eth 192.168.0.1";
        QTest::newRow("octet of 400") << 0 << "Conn=eth:1.2.3.400" << "eth 192.168.0.1";
        QTest::newRow("unknown head") << 0 << "Link=eth:1.2.3.4" << "eth 192.168.0.1";
        QTest::newRow("empty") << 0 << "" << "eth 192.168.0.1";
        QTest::newRow("Tarvik server") << 1 << "Server=10.0.0.5" << "eth 10.0.0.5";
        QTest::newRow("Tarvik with a serial parameter")
            << 1 << "Conn=com:3:38400:N:8:1" << "eth 192.168.0.1";
    }
    void readParam() {
        QFETCH(int, model);
        QFETCH(QString, parameter);
        QFETCH(QString, connection);
        Wizard w(locale);
        // Another connection first, so that a return to the defaults shows.
        w.form.ReadParam("X", "Conn=com:3:57600");
        // The provider type and control layout are set before reading, as the row's provider
        // decides how the parameter is read.
        w.form.m_lProviderType = model;
        w.form.SwitchControlEnable(model);
        w.form.ReadParam("Arm", parameter);
        QCOMPARE(w.connection(), connection);
        QCOMPARE(w.get<QLineEdit>("txtCtrlName")->text(), QStringLiteral("Arm"));
        QCOMPARE(w.listed, 1); // the ports are listed once
        QWidget* page = w.get<QWidget>("fraPage_1");
        // Only the chosen device's controls are enabled, measured against the page.
        QCOMPARE(w.get<QComboBox>("cmbPort")->isEnabledTo(page), connection.startsWith("com"));
        QCOMPARE(w.get<QWidget>("uctIPAddr")->isEnabledTo(page), connection.startsWith("eth"));
    }

    // Switching to provider 1 moves a serial selection to Ethernet and hides every serial control;
    // switching back shows the serial choice again.
    void tarvikHasNoSerialLink() {
        Wizard w(locale);
        w.form.ReadParam("Arm", "Conn=com:3:38400:N:8:1");
        QVERIFY(w.get<QRadioButton>("optDevice_1")->isChecked());
        w.form.SwitchControlEnable(1);
        QVERIFY(w.get<QRadioButton>("optDevice_0")->isChecked());
        for (const char* name : {"optDevice_1", "cmbPort", "lblPort", "cmbBaudRate",
                                 "lblBaudRate", "cmbParity", "cmbDataBit", "cmbStopBit"})
            QVERIFY2(w.get<QWidget>(name)->isHidden(), name);
        w.form.SwitchControlEnable(0);
        QVERIFY(!w.get<QWidget>("optDevice_1")->isHidden());
    }

    void finishing_data() {
        QTest::addColumn<bool>("tarvik");
        QTest::addColumn<QString>("keysForAddress"); // empty: RS232C
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QString>("parameter");

        QTest::newRow("Palisk Ethernet") << false << "10.0.0.5" << 0 << 0 << "Conn=eth:10.0.0.5";
        QTest::newRow("Tarvik Ethernet") << true << "10.0.0.5" << 0 << 0 << "Server=10.0.0.5";
        QTest::newRow("Palisk serial") << false << "" << 1 << 2 << "Conn=com:3:38400:N:8:1";
        QTest::newRow("leading zeros typed") << false << "010.001.0.5" << 0 << 0
                                             << "Conn=eth:10.1.0.5";
    }
    void finishing() {
        QFETCH(bool, tarvik);
        QFETCH(QString, keysForAddress);
        QFETCH(int, port);
        QFETCH(int, baud);
        QFETCH(QString, parameter);
        Wizard w(locale);
        // Shown and made active because typeKeys is given no target widget, so the keys go to
        // whatever field SetFieldFocus focused.
        w.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        if (tarvik)
            w.get<QRadioButton>("optProvider_1")->click();
        QTest::keyClicks(w.get<QLineEdit>("txtCtrlName"), "Arm 1");
        w.next();
        QCOMPARE(w.form.CurrentPage, 1);
        // On the last page Next carries a different caption, and its second click finishes the
        // form as Accepted.
        QCOMPARE(w.get<QPushButton>("cmdNext")->text(), locale.GetString(354));
        if (keysForAddress.isEmpty()) {
            w.get<QRadioButton>("optDevice_1")->click();
            w.get<QComboBox>("cmbPort")->setCurrentIndex(port);
            w.get<QComboBox>("cmbBaudRate")->setCurrentIndex(baud);
        } else {
            auto* ip = w.get<uctIPAddressCtrl>("uctIPAddr");
            ip->Clear();
            ip->SetFieldFocus(0);
            wizardtest::typeKeys(keysForAddress);
        }
        w.next();
        QCOMPARE(w.form.result(), int(QDialog::Accepted));
        QVERIFY(!w.form.Cancel);
        QCOMPARE(w.form.m_strNewCtrlName, QStringLiteral("Arm 1"));
        QCOMPARE(w.form.m_strNewParam, parameter);
        QCOMPARE(w.form.m_lProviderType, tarvik ? 1 : 0);
        QVERIFY(w.prompter.asked().isEmpty());
    }

    // Prev returns to page 0 and is disabled there; Next stays enabled because the typed name is
    // kept.
    void backReturnsToTheFirstPage() {
        Wizard w(locale);
        QTest::keyClicks(w.get<QLineEdit>("txtCtrlName"), "Arm");
        w.next();
        QCOMPARE(w.form.CurrentPage, 1);
        w.get<QPushButton>("cmdPrev")->click();
        QCOMPARE(w.form.CurrentPage, 0);
        QVERIFY(!w.get<QPushButton>("cmdPrev")->isEnabled());
        QVERIFY(w.get<QPushButton>("cmdNext")->isEnabled());
    }

    // With no ports the serial choice can still be read from a parameter, but finishing it is
    // refused with message 13017: the form stays open on page 1, rejected and not cancelled, with
    // no parameter. The answer is queued before the click that raises the prompt.
    void noSerialPortOnTheMachine() {
        Wizard w(locale, [] { return QList<SerialPortNumbering::Port>(); });
        QCOMPARE(w.get<QComboBox>("cmbPort")->count(), 0);
        w.form.ReadParam("Arm", "Conn=com:1:9600:N:8:1");
        QVERIFY(w.get<QRadioButton>("optDevice_1")->isChecked());
        w.next();
        QCOMPARE(w.form.CurrentPage, 1);
        w.prompter.answerMessage(MessageResult::Ok);
        w.next(); // cannot finish without a port
        QCOMPARE(w.prompter.asked().size(), 1);
        QCOMPARE(w.prompter.asked().first().text, locale.GetString(13017));
        QCOMPARE(w.form.CurrentPage, 1);
        QVERIFY(w.form.m_strNewParam.isEmpty());
        QCOMPARE(w.form.result(), int(QDialog::Rejected)); // still open, not finished
        QVERIFY(!w.form.Cancel);
        // Ethernet still works.
        w.get<QRadioButton>("optDevice_0")->click();
        w.next();
        QCOMPARE(w.form.m_strNewParam, QStringLiteral("Conn=eth:192.168.0.1"));
    }

    // Both the Cancel button and closing the shown window set Cancel.
    void cancelAndClose() {
        Wizard w(locale);
        w.get<QPushButton>("cmdCancel")->click();
        QVERIFY(w.form.Cancel);
        Wizard closed(locale);
        closed.form.show();
        closed.form.close();
        QVERIFY(closed.form.Cancel);
    }
};

// Suite entry point; returns the QTest::qExec result, zero only when every test passed.
int runFrmAddControllerTests(int argc, char** argv) {
    TestFrmAddController t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_frmAddController.moc"
