/*
 * Tests the item details dialog end to end. An item from the sample session is printed into the
 * window, controls are changed through fixtures::FormControls (which finds indexed controls such
 * as chkItem_N and txtItem_N by name), and SetWorkingItemDetailsData then returns only the members
 * that differ. The fixture applies that list to the node as one undoable step. The tests also
 * check numeric boxes as each field is left and when OK or the close box is used. Other checks
 * cover which controls are enabled for each variant, item type and attribute, and which
 * calculation choices need an operand.
 */
#include "gui/dialogs/frmItemDetails.h"

#include "DialogFixture.h"
#include "FormControls.h"

#include "core/model/clsPellorItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace pellor;
using fixtures::names;

namespace {
// The four variants differ only in their first value, and all four share false as the second.
const PageEnabling::Variant kPellor{0, false};
const PageEnabling::Variant kVentor{1, false};
const PageEnabling::Variant kKelvo{2, false};
const PageEnabling::Variant kTovan{3, false};
const char* const kTemp = "Engine\\RC1\\G1\\Temp";

// Which of the named controls are enabled: "a b -c".
QString enabledStates(const QWidget& window, const QStringList& controls) {
    QStringList out;
    for (const QString& name : controls) {
        const QWidget* w = window.findChild<QWidget*>(name);
        out << (w && w->isEnabled() ? name : QLatin1Char('-') + name);
    }
    return out.join(QLatin1Char(' '));
}
} // namespace

// Registers Variant with Qt's meta-type system so QTest::addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(pellor::PageEnabling::Variant)

class TestFrmItemDetails : public QObject {
    Q_OBJECT

private slots:
    // m_fMin has more digits than a box shows, and printing then reading back yields no change, so
    // an unedited float is not rewritten. The edits reach four members: check 5 reaches
    // m_bChatEnabled, box 14 reaches m_lChatMax, box 1 reaches m_str2ndItem and cmbCalc reaches
    // m_lCalcIndex. The session stays unmodified until apply runs.
    void roundTripStoresExactlyTheEditedMembers() {
        fixtures::DialogSession d;
        TreeNode* node = d.node(kTemp);
        auto* item = TreeRules::itemOf(node);
        item->m_fMin = 1.23456789f; // more digits than a box shows
        const QByteArray before = d.saved();
        frmItemDetails window(fixtures::english(), kPellor);
        const fixtures::FormControls controls(window);
        window.PrintWorkingItemDetailsData(item);
        QVERIFY(window.SetWorkingItemDetailsData().empty());

        controls.check("chkItem", 5)->setChecked(true);
        controls.box("txtItem", 14)->setText(QStringLiteral("12.5"));
        QVERIFY(window.leaveField(14));
        // Box 14 rounds half to even: 12.5 shows 12, while 13.5 shows 14 in the data rows below.
        QCOMPARE(controls.box("txtItem", 14)->text(), QStringLiteral("12"));
        controls.box("txtItem", 1)->setText(QStringLiteral("  RC2\\Level  "));
        controls.choose("cmbCalc", 1);
        QVERIFY(!d.state.isModified());
        QCOMPARE(d.apply(node, window.SetWorkingItemDetailsData()),
                 names({"m_bChatEnabled", "m_lChatMax", "m_lCalcIndex", "m_str2ndItem"}));
        QVERIFY(item->m_bChatEnabled);
        QCOMPARE(item->m_lChatMax, 12);
        QCOMPARE(item->m_str2ndItem, QStringLiteral("RC2\\Level")); // trimmed
        QCOMPARE(item->m_fMin, 1.23456789f);                        // not rewritten
        QVERIFY(d.state.isModified());
        d.doc.undoStack().undo();
        QCOMPARE(d.saved(), before);
    }

    void onlyBlanksAroundTheOperandChangeNothing() {
        fixtures::DialogSession d;
        auto* item = TreeRules::itemOf(d.node(kTemp));
        item->m_str2ndItem = QStringLiteral("RC2\\Level");
        frmItemDetails window(fixtures::english(), kPellor);
        const fixtures::FormControls controls(window);
        window.PrintWorkingItemDetailsData(item);
        controls.box("txtItem", 1)->setText(QStringLiteral(" RC2\\Level "));
        // The operand is trimmed before it is compared, so blanks alone around an equal value
        // produce no change.
        QVERIFY(window.SetWorkingItemDetailsData().empty());
    }

    void everyFieldReachesItsMember() {
        // A default item printed, every box changed: the item takes every value.
        fixtures::DialogSession d;
        TreeNode* node = d.node(kTemp);
        auto* item = TreeRules::itemOf(node);
        frmItemDetails window(fixtures::english(), kPellor);
        const fixtures::FormControls controls(window);
        window.PrintWorkingItemDetailsData(item);
        for (int i = 0; i < 10; ++i)
            controls.check("chkItem", i)->setChecked(!controls.check("chkItem", i)->isChecked());
        // The 16 texts follow box order 0 to 15. With 10 toggled checks, 16 boxes and 6 lists set
        // to index 3, each of the 32 changes maps to its own member.
        const char* const texts[16] = {"255", "A", "-1.5", "2.5", "64", "blob", "degC", "-10", "10",
                                       "1", "9", "0.5", "1,2,3", "2", "100", "#2"};
        for (int i = 0; i < 16; ++i)
            controls.box("txtItem", i)->setText(QString::fromLatin1(texts[i]));
        for (QComboBox* box : {controls.list("cmbCalc"), controls.list("cmbCalc2"), controls.list("cmbRequestType"), controls.list("cmbRequestTypeW"),
                               controls.list("cmbDataType"), controls.list("cmbLinkProp")})
            box->setCurrentIndex(3);
        const auto changed = d.apply(node, window.SetWorkingItemDetailsData());
        QCOMPARE(changed.size(), size_t(32));
        QCOMPARE(item->m_lMask, 255);
        QCOMPARE(item->m_fDeadBandMin, -1.5f);
        QCOMPARE(item->m_lBLOBSize, 64);
        QCOMPARE(item->m_strEUUnit, QStringLiteral("degC"));
        QCOMPARE(item->m_fAllowedStep, 0.5f);
        QCOMPARE(item->m_strAllowedList, QStringLiteral("1,2,3"));
        QCOMPARE(item->m_lChatMax, 100);
        QCOMPARE(item->m_str3rdItem, QStringLiteral("#2"));
        QCOMPARE(item->m_lLinkProp, 3);
        QCOMPARE(item->m_lRequestTypeW, 3);
        // Printed back, the window holds exactly what the item holds now.
        window.PrintWorkingItemDetailsData(item);
        QVERIFY(window.SetWorkingItemDetailsData().empty());
        QCOMPARE(d.apply(node, window.values()).size(), size_t(0));
    }

    // index is the txtItem box. Box 14 rounds half to even and raises negatives to 0, and box 0
    // reads &H10 as 16. The value 1e40 becomes 0 in box 4 and box 2. Box 8 refuses "12abc", while
    // box 1 is not checked at all.
    void leavingNumericBoxes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // empty: refused
        QTest::newRow("chattering 12.5") << 14 << "12.5" << "12";
        QTest::newRow("chattering 13.5") << 14 << "13.5" << "14";
        QTest::newRow("chattering -3") << 14 << "-3" << "0";
        QTest::newRow("mask &H10") << 0 << "&H10" << "16";
        QTest::newRow("BLOB size overflow") << 4 << "1e40" << "0";
        QTest::newRow("deadband 1e40") << 2 << "1e40" << "0";
        QTest::newRow("allowed minimum -0") << 9 << "-0" << "0";
        QTest::newRow("maximum 12abc") << 8 << "12abc" << "";
        QTest::newRow("BLOB size text") << 4 << "abc" << "";
        QTest::newRow("operand is not checked") << 1 << "12abc" << "12abc";
    }
    void leavingNumericBoxes() {
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        frmItemDetails window(fixtures::english(), kPellor);
        const fixtures::FormControls controls(window);
        controls.box("txtItem", index)->setText(typed);
        // leaveField returns true when the text is accepted or corrected. A refused text stays as
        // typed and is selected whole.
        QCOMPARE(window.leaveField(index), !shown.isEmpty());
        QCOMPARE(controls.box("txtItem", index)->text(), shown.isEmpty() ? typed : shown);
        if (shown.isEmpty())
            QCOMPARE(controls.box("txtItem", index)->selectedText(), typed);
    }

    void calculationChoosesItsOperand() {
        frmItemDetails window(fixtures::english(), kPellor);
        const fixtures::FormControls controls(window);
        // cmbCalc has 31 entries and cmbCalc2 has 28. Some choices disable the operand box (box 1
        // for cmbCalc, box 15 for cmbCalc2) and others enable it; the tooltip repeats the chosen
        // entry's text.
        QCOMPARE(controls.list("cmbCalc")->count(), 31);
        QCOMPARE(controls.list("cmbCalc2")->count(), 28);
        controls.choose("cmbCalc", 21); // ABS
        QVERIFY(!controls.box("txtItem", 1)->isEnabled());
        QCOMPARE(controls.list("cmbCalc")->toolTip(), QStringLiteral("ABS"));
        controls.choose("cmbCalc", 29);
        QVERIFY(controls.box("txtItem", 1)->isEnabled());
        controls.choose("cmbCalc2", 0);
        QVERIFY(!controls.box("txtItem", 15)->isEnabled());
        controls.choose("cmbCalc2", 17);
        QVERIFY(controls.box("txtItem", 15)->isEnabled());
    }

    void enablingPerVariantTypeAndAttribute_data() {
        // expected lists control names, each prefixed with '-' when it must be disabled. The rows
        // check only the named controls, not the whole form.
        QTest::addColumn<PageEnabling::Variant>("variant");
        QTest::addColumn<qint32>("type");
        QTest::addColumn<qint32>("attribute");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Pellor, read only")
            << kPellor << 0 << 1 << "chkItem_2 cmbRequestType -chkItem_6 -cmbRequestTypeW chkItem_3 cmbCalc -txtItem_4 -cmbDataType -txtItem_9";
        QTest::newRow("Pellor, write only")
            << kPellor << 0 << 2 << "-chkItem_3 -chkItem_4 -chkItem_5 -cmbCalc -txtItem_1 -chkItem_2 -cmbRequestType -chkItem_7 -chkItem_8 -chkItem_9 chkItem_6 cmbLinkProp";
        QTest::newRow("Pellor, array")
            << kPellor << 2 << 0 << "-chkItem_0 -chkItem_1 -chkItem_3 -cmbCalc -chkItem_7 -chkItem_8 -chkItem_9 -cmbLinkProp chkItem_2";
        QTest::newRow("Kelvo") << kKelvo << 0 << 0 << "txtItem_9 txtItem_10 txtItem_11 txtItem_12 txtItem_13 -chkItem_4 -cmbDataType -cmbCalc";
        QTest::newRow("Ventor") << kVentor << 0 << 0 << "txtItem_4 txtItem_5 txtItem_6 chkItem_4 cmbDataType txtItem_7 txtItem_8 -txtItem_9 -cmbCalc -chkItem_3";
        QTest::newRow("Tovan") << kTovan << 0 << 0 << "txtItem_4 cmbDataType chkItem_4 -chkItem_9 -cmbLinkProp";
    }
    void enablingPerVariantTypeAndAttribute() {
        QFETCH(PageEnabling::Variant, variant);
        QFETCH(qint32, type);
        QFETCH(qint32, attribute);
        QFETCH(QString, expected);
        fixtures::DialogSession d;
        auto* item = TreeRules::itemOf(d.node(kTemp));
        // These ticks and the nonzero calculation enable the dependent controls by default. A
        // control that appears disabled in expected is therefore turned off by the variant, type
        // or attribute rule, not by an unticked box.
        item->m_bMinMax = true;
        item->m_bChangeType = true;
        item->m_bChangeTypeW = true;
        item->m_lCalcIndex = 1;
        frmItemDetails window(fixtures::english(), variant);
        window.PrintWorkingItemDetailsData(item);
        // The name, type and attribute are set after printing and before show. The title "Item
        // Details [RC1 - Temp]" and the enabling are checked only after show.
        window.CtrlName = QStringLiteral("RC1");
        window.ItemName = QStringLiteral("Temp");
        window.ItemType = type;
        window.ItemAttribute = attribute;
        window.show();
        QCOMPARE(enabledStates(window, expected.split(QLatin1Char(' ')).replaceInStrings(QStringLiteral("-"), QString())), expected);
        QCOMPARE(window.windowTitle(), QStringLiteral("Item Details [RC1 - Temp]"));
        window.hide();
    }

    void attributeRuleReappliesTheDependents() {
        // As the item page does when its attribute changes: everything the attribute governs
        // is enabled, then the request type and calculation rules apply again.
        frmItemDetails window(fixtures::english(), kPellor);
        const fixtures::FormControls controls(window);
        // Attribute 2 with type 0 disables cmbCalc, as the "write only" row also expects.
        window.SetModeEnableItemDetails(0, 2);
        QVERIFY(!controls.list("cmbCalc")->isEnabled());
        window.EnabledControl(true);
        window.chkItem_Click(2);
        window.cmbCalc_Click();
        QVERIFY(controls.list("cmbCalc")->isEnabled());
        QVERIFY(controls.check("chkItem", 2)->isEnabled());
        QVERIFY(!controls.list("cmbRequestType")->isEnabled()); // its box is not ticked
        QVERIFY(!controls.box("txtItem", 1)->isEnabled());     // "(NOP)" takes no operand
    }

    // OK checks box 4 even though no tick governs it: "abc" keeps the window open with the text
    // selected. A ticked check 3 makes box 3 checked as well, so "x" there also blocks closing
    // until the tick is removed.
    void closingRefusesBadNumbers() {
        frmItemDetails window(fixtures::english(), kPellor);
        const fixtures::FormControls controls(window);
        window.open();
        controls.box("txtItem", 4)->setText(QStringLiteral("abc")); // BLOB size: checked although nothing governs it
        controls.click("cmdOK");
        QVERIFY(window.isVisible());
        QCOMPARE(controls.box("txtItem", 4)->selectedText(), QStringLiteral("abc"));
        controls.box("txtItem", 4)->setText(QStringLiteral("8"));
        controls.check("chkItem", 3)->setChecked(true);
        controls.box("txtItem", 3)->setText(QStringLiteral("x"));
        controls.click("cmdOK");
        QVERIFY(window.isVisible());
        controls.check("chkItem", 3)->setChecked(false); // an unticked deadband is not checked
        controls.click("cmdOK");
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    // Unlike OK, the close box corrects bad numbers instead of refusing them: -7 becomes 0 and
    // 1e40 becomes 0, and the window closes.
    void closeBoxPutsNumbersRight() {
        frmItemDetails window(fixtures::english(), kPellor);
        const fixtures::FormControls controls(window);
        window.open();
        controls.box("txtItem", 14)->setText(QStringLiteral("-7"));
        controls.box("txtItem", 9)->setText(QStringLiteral("1e40"));
        window.close();
        QVERIFY(!window.isVisible());
        QCOMPARE(controls.box("txtItem", 14)->text(), QStringLiteral("0"));
        QCOMPARE(controls.box("txtItem", 9)->text(), QStringLiteral("0"));
    }
};

// Returns QTest::qExec's result, which is nonzero when any test fails.
int runItemDetailsTests(int argc, char** argv) {
    TestFrmItemDetails test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmItemDetails.moc"
