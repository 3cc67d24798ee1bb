/*
 * Qt Test cases for the IP address control, run through runIPAddressCtrlTests. Some cases build a
 * bare control to check its value, blank state, fonts and size. Key and focus cases use a Window
 * with a button on each side, so focus can be seen entering and leaving the control. Keys go
 * through typeKeys to whichever widget has focus. Results are read back with shown(), and
 * data-driven rows pair an input with the text the fields should then show.
 */
#include "WizardDriver.h"
#include "gui/wizards/uctIPAddressCtrl.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using pellor::uctIPAddressCtrl;
using wizardtest::typeKeys;

namespace {

// The four fields as shown, blank fields empty: "10.0..5".
QString shown(const uctIPAddressCtrl& ip) {
    // Each field adds its text even when empty, so a cleared control reads "..." and a refused
    // octet leaves a gap.
    QStringList parts;
    for (int i = 0; i < uctIPAddressCtrl::FieldCount; ++i)
        parts << ip.field(i)->text();
    return parts.join(u'.');
}

// A window holding a button, the control and another button, shown and active.
struct Window {
    QWidget window;
    QPushButton* before = new QPushButton("before", &window);
    // Members are built in declaration order, so window exists before the three children are
    // parented to it, and its destructor deletes them.
    uctIPAddressCtrl* ip = new uctIPAddressCtrl(&window);
    QPushButton* after = new QPushButton("after", &window);
    Window() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(ip);
        layout->addWidget(after);
        window.resize(600, 300);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Activation is only requested in the constructor; tests verify this wait before sending keys,
    // which go to the focused widget.
    bool active() { return QTest::qWaitForWindowActive(&window); }
};

} // namespace

class TestIPAddressCtrl : public QObject {
    Q_OBJECT

private slots:
    void newControlShowsLoopback() {
        uctIPAddressCtrl ip;
        // Starting at -1 shows that GetIPAddress wrote every output, including the zeros it
        // reports for a blank control.
        int a = -1, b = -1, c = -1, d = -1;
        ip.GetIPAddress(a, b, c, d);
        QCOMPARE(QList<int>({a, b, c, d}), QList<int>({127, 0, 0, 1}));
        QVERIFY(!ip.IsBlank());
        ip.Clear();
        QVERIFY(ip.IsBlank());
        ip.GetIPAddress(a, b, c, d);
        QCOMPARE(QList<int>({a, b, c, d}), QList<int>({0, 0, 0, 0}));
    }

    void setAddress_data() {
        QTest::addColumn<QList<int>>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("address") << QList<int>{10, 0, 0, 5} << "10.0.0.5";
        QTest::newRow("highest") << QList<int>{255, 255, 255, 255} << "255.255.255.255";
        // Only the out-of-range octet is left empty; the valid ones are still set.
        QTest::newRow("octet of 400 is not shown") << QList<int>{1, 2, 3, 400} << "1.2.3.";
        QTest::newRow("negative octet is not shown") << QList<int>{-1, 2, 3, 4} << ".2.3.4";
    }
    void setAddress() {
        QFETCH(QList<int>, address);
        QFETCH(QString, shown);
        uctIPAddressCtrl ip;
        ip.SetIPAddress(address[0], address[1], address[2], address[3]);
        // The helper is qualified because the fetched local named shown hides it.
        QCOMPARE(::shown(ip), shown);
    }

    void typing_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dots move on") << "10.0.0.5" << "10.0.0.5";
        QTest::newRow("tabs move on") << "1\t2\t3\t4" << "1.2.3.4";
        QTest::newRow("three digits move on") << "192168001" << "192.168.001.";
        QTest::newRow("300 is refused") << "300.1.1.1" << "30.1.1.1";
        // "25" fits, and "6" would make 256, so it is dropped and the other three fields stay
        // empty.
        QTest::newRow("256 is refused") << "256" << "25...";
        QTest::newRow("highest octets") << "255255255255" << "255.255.255.255";
        // The dot typed in the last field is ignored, so "4" and "5" both land there as "45".
        QTest::newRow("no dot after the last field") << "1.2.3.4.5" << "1.2.3.45";
        QTest::newRow("letters are refused") << "a1.b2.3.4x" << "1.2.3.4";
        QTest::newRow("dot in an empty field stays") << "..7" << "7...";
        QTest::newRow("dot after a full field") << "192.168.1.2" << "192.168.1.2";
        // "12." moves to field 1. The first backspace there only returns to field 0, and the
        // second deletes "2". "9" then makes "19".
        QTest::newRow("backspace in an empty field goes back") << "12.\b\b9" << "19...";
    }
    void typing() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Window w;
        QVERIFY(w.active());
        // Each row starts from an empty control with the first field focused; the compare proves
        // the keys will reach it.
        w.ip->Clear();
        w.ip->SetFieldFocus(0);
        QCOMPARE(QApplication::focusWidget(), w.ip->field(0));
        typeKeys(keys);
        QCOMPARE(::shown(*w.ip), shown);
    }

    void tabLeavesTheControlAtItsEnds() {
        Window w;
        QVERIFY(w.active());
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.ip->field(0)); // entering: the first field
        typeKeys("\t\t\t");
        QCOMPARE(QApplication::focusWidget(), w.ip->field(3));
        typeKeys("\t");
        QCOMPARE(QApplication::focusWidget(), w.after);

        w.ip->SetFieldFocus(2);
        // Shift+Tab is sent both as Key_Tab with Shift and as Key_Backtab, and each form must step
        // back one field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.ip->field(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.ip->field(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.before);
    }

    void fieldRange() {
        Window w;
        QVERIFY(w.active());
        w.ip->Clear();
        // As the checks below show, field 0 then refuses values above 100 and raises values below
        // 10 when it is left. Field 1 keeps the 0 to 255 range, and the out-of-range field index 7
        // changes nothing.
        w.ip->SetFieldRange(0, 100, 10);
        w.ip->SetFieldRange(7, 1, 1); // no such field: ignored
        w.ip->SetFieldFocus(0);
        typeKeys("150");
        QCOMPARE(w.ip->field(0)->text(), QStringLiteral("15"));
        w.ip->field(0)->clear();
        typeKeys("5\t");
        QCOMPARE(w.ip->field(0)->text(), QStringLiteral("10")); // raised on leaving
        typeKeys("255");
        QCOMPARE(w.ip->field(1)->text(), QStringLiteral("255"));
    }

    void sizeIsFixed() {
        Window w;
        const QSize size = w.ip->size();
        QCOMPARE(size.width(), 160);
        QVERIFY(size.height() >= 21);
        w.window.resize(900, 700);
        // Lets the layout react to the resize before the size is compared.
        QApplication::processEvents();
        QCOMPARE(w.ip->size(), size);
    }

    void fontChanges() {
        uctIPAddressCtrl ip;
        ip.setFontBold(true);
        ip.setFontItalic(true);
        QVERIFY(ip.FontBold());
        QVERIFY(ip.FontItalic());
        QVERIFY(ip.field(2)->font().bold());
        // A larger font must leave the width at 160 while the height still fits one line of the
        // field font.
        ip.setFontSize(30);
        QCOMPARE(ip.FontSize(), 30.0);
        QCOMPARE(ip.width(), 160);
        QVERIFY(ip.height() >= ip.field(0)->fontMetrics().height());
    }
};

// Returns qExec's result, which is nonzero when any case failed.
int runIPAddressCtrlTests(int argc, char** argv) {
    TestIPAddressCtrl t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_uctIPAddressCtrl.moc"
