/*
 * Tests the controller details window, which loads a controller's watchdog, trigger and
 * reconnection settings through PrintWorkingCtrlDetailsData. The tests that load a controller
 * first fill the item list with ItemNames. The helper applyDetails turns the window's values into
 * one SetObjectFields step, adds the renewed trigger key to it, and pushes it the way the
 * controller page does. The tests check which members change, and that unchanged values push
 * nothing. They also check that numeric boxes are corrected when a field is left, that OK refuses
 * incomplete settings through the scripted prompter, and which widgets each variant enables.
 */
#include "gui/dialogs/frmCtrlDetails.h"

#include "DialogFixture.h"

#include "core/model/clsPellorController.h"
#include "core/model/clsPellorTriggerItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace pellor;
using fixtures::names;

namespace {
// The four variants differ only in their first value; the second value is false in all of them.
const PageEnabling::Variant kPellor{0, false};
const PageEnabling::Variant kVentor{1, false};
const PageEnabling::Variant kKelvo{2, false};
const PageEnabling::Variant kTovan{3, false};
// Tree path of the sample document's controller, RC1.
const char* const kRc1 = "Engine\\RC1";

// Returns the trigger info at the given position in the controller's first trigger; the tests use
// positions 1 and 2.
std::shared_ptr<clsPellorTriggerInfo> entry(const clsPellorController& ctrl, qint32 position) {
    return TriggerFields::firstOf(ctrl)->Item(Variant(position));
}

// Pushes the window's values as the controller page does, with the trigger's key.
std::vector<std::string_view> applyDetails(fixtures::DialogSession& d, const frmCtrlDetails& window) {
    TreeNode* node = d.node(kRc1);
    const auto* ctrl = TreeRules::controllerOf(node);
    auto* command = new SetObjectFields(d.doc, *node, window.SetWorkingCtrlDetailsData(*ctrl), QStringLiteral("Edit"));
    // The key change goes into the same command, so it is undone together with the field changes
    // (triggerRoundTrip checks that the "pressure" key disappears after one undo).
    window.renewTriggerKey(*command, *ctrl);
    const auto changed = command->changedMembers();
    // When nothing changes, the command is deleted instead of pushed, so the document stays
    // unmodified.
    if (command->changesNothing())
        delete command;
    else
        d.doc.push(command);
    return changed;
}
} // namespace

// This declaration lets a Variant be used as a QTest data column.
Q_DECLARE_METATYPE(pellor::PageEnabling::Variant)

class TestFrmCtrlDetails : public QObject {
    Q_OBJECT

private slots:
    // The sample controller has its trigger on. Because the window gets no item names, it shows
    // the trigger off, and applying the window turns only m_bUseTrigger off.
    void controllerWithoutItemsLosesItsTrigger() {
        fixtures::DialogSession d;
        auto* ctrl = TreeRules::controllerOf(d.node(kRc1));
        QVERIFY(ctrl->m_bUseTrigger);
        frmCtrlDetails window(fixtures::english(), d.prompter, kPellor);
        window.ItemNames();
        window.PrintWorkingCtrlDetailsData(ctrl);
        QVERIFY(!window.chkTrigger->isChecked());
        QCOMPARE(window.cmbTrigger[0]->count(), 0);
        QVERIFY(window.txtTrigger[0]->text().isEmpty());
        QCOMPARE(applyDetails(d, window), names({"m_bUseTrigger"}));
        QVERIFY(!ctrl->m_bUseTrigger);
        QCOMPARE(TriggerFields::firstOf(*ctrl)->m_strName, QStringLiteral("Temp")); // the rest stays
    }

    void triggerRoundTrip() {
        fixtures::DialogSession d;
        auto* ctrl = TreeRules::controllerOf(d.node(kRc1));
        const QByteArray before = d.saved();
        frmCtrlDetails window(fixtures::english(), d.prompter, kPellor);
        // "TEMP" differs in case from the stored name Temp.
        window.ItemNames({QStringLiteral("TEMP"), QStringLiteral("Pressure")});
        window.PrintWorkingCtrlDetailsData(ctrl);
        QVERIFY(window.chkTrigger->isChecked());
        QCOMPARE(window.cmbTrigger[0]->currentText(), QStringLiteral("TEMP")); // found without regard to case
        QCOMPARE(window.cmbTrigger[1]->currentText(), QStringLiteral(">"));
        QCOMPARE(window.txtTrigger[0]->text(), QStringLiteral("50"));
        QCOMPARE(window.cmbTrigger[2]->currentIndex(), 1);
        QCOMPARE(window.cmbTrigger[3]->currentIndex(), 2);
        // Pushing back exactly what was printed changes nothing, so no step is pushed.
        QVERIFY(applyDetails(d, window).empty());
        QVERIFY(!d.state.isModified());

        // Index 1 selects "Pressure".
        window.cmbTrigger[0]->setCurrentIndex(1);
        window.cmbTrigger[1]->setCurrentIndex(2); // "<"
        window.txtTrigger[0]->setText(QStringLiteral("12.5"));
        window.cmbTrigger[3]->setCurrentIndex(4);
        // This queues the path that the file dialog opened by cmdTrigger[1] will return.
        d.prompter.answerText(QStringLiteral("/opt/bin/alarm"));
        window.cmdTrigger[1]->click();
        window.txtTrigger[4]->setText(QStringLiteral("-v"));
        window.txtReconn[1]->setText(QStringLiteral("0"));
        // leaveField(2) checks txtReconn[1] (0 is txtCount, 1 is txtReconn[0]). The 0 typed there
        // is replaced by the printed 60, so m_lRecInterval is not among the changed members.
        QVERIFY(window.leaveField(2));
        QCOMPARE(window.txtReconn[1]->text(), QStringLiteral("60")); // as printed: not an edit
        // The list is compared in order, and a member name appears once for each change, so a name
        // can repeat.
        QCOMPARE(applyDetails(d, window),
                 names({"m_strName", "m_lCondition", "m_strThreshold", "m_lCondition", "m_strThreshold",
                        "m_lAction", "m_strExeFile", "m_strExeParams"}));
        QCOMPARE(TriggerFields::firstOf(*ctrl)->m_strName, QStringLiteral("Pressure"));
        QCOMPARE(entry(*ctrl, 1)->m_lCondition, 2);
        QCOMPARE(entry(*ctrl, 2)->m_lCondition, 5);
        QCOMPARE(entry(*ctrl, 2)->m_strThreshold, QStringLiteral("12.5"));
        QCOMPARE(entry(*ctrl, 2)->m_strExeFile, QStringLiteral("/opt/bin/alarm"));
        QCOMPARE(entry(*ctrl, 2)->m_strExeParams, QStringLiteral("-v"));
        QCOMPARE(ctrl->m_lRecInterval.toLong(), std::optional<qint32>(60));
        // The trigger map's key follows the new name and is stored in lower case here.
        QCOMPARE(ctrl->m_mapTrigger->item(QStringLiteral("pressure")), ObjectRef(TriggerFields::firstOf(*ctrl)));
        QVERIFY(d.state.isModified());
        QCOMPARE(d.doc.undoStack().count(), 1);
        // One undo reverts the fields and the key together.
        d.doc.undoStack().undo();
        QCOMPARE(d.saved(), before);
        QVERIFY(!ctrl->m_mapTrigger->containsKey(QStringLiteral("pressure")));
    }

    void storedNameNotAmongTheItems() {
        fixtures::DialogSession d;
        auto* ctrl = TreeRules::controllerOf(d.node(kRc1));
        frmCtrlDetails window(fixtures::english(), d.prompter, kPellor);
        window.ItemNames({QStringLiteral("Pressure")});
        window.PrintWorkingCtrlDetailsData(ctrl);
        // -1 means no selection, because the stored name Temp is not in the list.
        QCOMPARE(window.cmbTrigger[0]->currentIndex(), -1);
        // Shown without a name, the trigger is kept as it is until the user edits it.
        QVERIFY(applyDetails(d, window).empty());
        // Once a field is edited, the window's values are written, including the empty name, so
        // both the trigger's name and its map key become empty.
        window.txtTrigger[0]->setText(QStringLiteral("51"));
        applyDetails(d, window);
        QCOMPARE(TriggerFields::firstOf(*ctrl)->m_strName, QString());
        QCOMPARE(entry(*ctrl, 1)->m_strThreshold, QStringLiteral("51"));
        QCOMPARE(ctrl->m_mapTrigger->keyOf(TriggerFields::firstOf(*ctrl).get()), QString());
    }

    void watchdogAndReconnection() {
        fixtures::DialogSession d;
        TreeNode* node = d.node(kRc1);
        auto* ctrl = TreeRules::controllerOf(node);
        frmCtrlDetails window(fixtures::english(), d.prompter, kPellor);
        window.ItemNames({QStringLiteral("Temp")});
        window.PrintWorkingCtrlDetailsData(ctrl);
        // The action list holds two entries.
        QCOMPARE(window.cmbAction->count(), 2);
        // The count box follows chkWatch: it is disabled while chkWatch is unchecked and enabled
        // once it is checked.
        QVERIFY(!window.txtCount->isEnabled());
        window.chkWatch->setChecked(true);
        QVERIFY(window.txtCount->isEnabled());
        window.txtCount->setText(QStringLiteral("5"));
        window.cmbAction->setCurrentIndex(1);
        window.chkReconn->setChecked(true);
        window.txtReconn[0]->setText(QStringLiteral("-2"));
        // An out-of-range reconnection count of -2 is replaced by 10.
        QVERIFY(window.leaveField(1));
        QCOMPARE(window.txtReconn[0]->text(), QStringLiteral("10"));
        window.txtReconn[0]->setText(QStringLiteral("4"));
        // m_lRecInterval is missing from the list because its value is unchanged.
        QCOMPARE(applyDetails(d, window), names({"m_bWDT", "m_lWDTCount", "m_lWDTAction", "m_bAutoReconn", "m_lRecCount"}));
        QVERIFY(ctrl->m_bWDT);
        QCOMPARE(ctrl->m_lWDTCount, 5);
        QCOMPARE(ctrl->m_lRecCount, 4);
        QVERIFY(ctrl->m_bAutoReconn);
    }

    // The "which" column selects the box: 0 is txtCount, 1 is txtReconn[0], 2 is txtReconn[1]. An
    // empty "shown" means leaveField refuses the value and the text stays as typed. The counter
    // keeps 4, but 0 and 7 become 3; "&H10" is read as hexadecimal, so 0x10 gives 16.
    void numericBoxes_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("counter 0") << 0 << "0" << "3";
        QTest::newRow("counter 7") << 0 << "7" << "3";
        QTest::newRow("counter 4") << 0 << "4" << "4";
        QTest::newRow("counter text") << 0 << "12abc" << "";
        QTest::newRow("count -2") << 1 << "-2" << "10";
        QTest::newRow("interval 0") << 2 << "0" << "60";
        QTest::newRow("interval &H10") << 2 << "&H10" << "16";
    }
    void numericBoxes() {
        QFETCH(int, which);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        fixtures::DialogSession d;
        frmCtrlDetails window(fixtures::english(), d.prompter, kPellor);
        QLineEdit* box = which == 0 ? window.txtCount : window.txtReconn[which - 1];
        box->setText(typed);
        // leaveField returns true whenever the value is accepted, including when it is corrected.
        QCOMPARE(window.leaveField(which), !shown.isEmpty());
        QCOMPARE(box->text(), shown.isEmpty() ? typed : shown);
    }

    void closingNeedsCompleteSettings() {
        fixtures::DialogSession d;
        frmCtrlDetails window(fixtures::english(), d.prompter, kPellor);
        window.ItemNames({QStringLiteral("Temp")});
        // No controller is loaded, so every field starts from the window's own state.
        window.PrintWorkingCtrlDetailsData(nullptr);
        window.open();
        window.chkWatch->setChecked(true);
        // A count of 9 is out of range, so OK shows message 182 and the window stays open.
        window.txtCount->setText(QStringLiteral("9"));
        d.prompter.answerMessage(MessageResult::Ok);
        window.cmdOK->click();
        QVERIFY(window.isVisible());
        QCOMPARE(d.prompter.asked().last().text, fixtures::english().GetString(182));
        window.txtCount->setText(QStringLiteral("2"));
        window.chkTrigger->setChecked(true); // no item, no operator
        d.prompter.answerMessage(MessageResult::Ok);
        window.cmdOK->click();
        QVERIFY(window.isVisible());
        // Selecting an item alone is still refused; the operator is needed as well.
        window.cmbTrigger[0]->setCurrentIndex(0);
        d.prompter.answerMessage(MessageResult::Ok);
        window.cmdOK->click();
        QVERIFY(window.isVisible());
        window.cmbTrigger[1]->setCurrentIndex(0);
        // This last click queues no answer: it passes, and allAnswersUsed confirms that each
        // queued OK was taken by one refusal.
        window.cmdOK->click();
        QVERIFY(!window.isVisible());
        QVERIFY(d.prompter.allAnswersUsed());
        // The title is built from string 169 with an empty name, because CtrlName is never set in
        // this test.
        QCOMPARE(window.windowTitle(), fixtures::english().GetStringArgs(169, {QString()}));
    }

    void fileDialog() {
        fixtures::DialogSession d;
        frmCtrlDetails window(fixtures::english(), d.prompter, kPellor);
        window.txtTrigger[1]->setText(QStringLiteral("/old"));
        // A nullopt answer stands for the user cancelling the dialog.
        d.prompter.answerText(std::nullopt);
        // Button 0 fills txtTrigger[1].
        window.cmdTrigger_Click(0);
        QCOMPARE(window.txtTrigger[1]->text(), QString()); // cancelled: emptied
        const auto& asked = d.prompter.asked().last();
        QCOMPARE(asked.kind, QStringLiteral("open"));
        QCOMPARE(asked.dialog.title, fixtures::english().GetString(171));
        QCOMPARE(asked.dialog.filter, fixtures::english().GetString(170));
    }

    void tabOrderFollowsTheLayout() {
        fixtures::DialogSession d;
        frmCtrlDetails window(fixtures::english(), d.prompter, kPellor);
        QStringList seen;
        QWidget* w = window.chkWatch;
        // Walks the focus chain once around from chkWatch and keeps the named widgets that take
        // Tab focus; only the first 19 are compared.
        do {
            if (!w->objectName().isEmpty() && (w->focusPolicy() & Qt::TabFocus))
                seen << w->objectName();
            w = w->nextInFocusChain();
        } while (w != window.chkWatch);
        QCOMPARE(seen.mid(0, 19), (QStringList{"chkWatch", "txtCount", "cmbAction", "chkTrigger", "cmbTrigger_0",
                                               "cmbTrigger_1", "txtTrigger_0", "cmbTrigger_2", "txtTrigger_1",
                                               "cmdTrigger_0", "txtTrigger_2", "cmbTrigger_3", "txtTrigger_3",
                                               "cmdTrigger_1", "txtTrigger_4", "chkReconn", "txtReconn_0",
                                               "txtReconn_1", "cmdOK"}));
    }

    void enablingPerVariant_data() {
        QTest::addColumn<PageEnabling::Variant>("variant");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        const QStringList watchAndTrigger = {"chkWatch", "txtCount", "cmbAction", "chkTrigger", "cmbTrigger_0",
                                             "cmbTrigger_3", "txtTrigger_0"};
        const QStringList reconn = {"chkReconn", "txtReconn_0", "txtReconn_1"};
        // Entry 1 has action 0 and entry 2 has action 4 (set below), so in the Pellor row the
        // second entry's file widgets are enabled and the first entry's are disabled.
        QTest::newRow("Pellor: the Else file only")
            << kPellor << (watchAndTrigger + reconn + QStringList{"txtTrigger_3", "cmdTrigger_1", "txtTrigger_4"})
            << QStringList{"txtTrigger_1", "cmdTrigger_0", "txtTrigger_2"};
        QTest::newRow("Tovan: reconnection only") << kTovan << reconn << watchAndTrigger;
        QTest::newRow("Ventor: nothing") << kVentor << QStringList() << (watchAndTrigger + reconn);
        QTest::newRow("Kelvo: nothing") << kKelvo << QStringList() << (watchAndTrigger + reconn);
    }
    void enablingPerVariant() {
        QFETCH(PageEnabling::Variant, variant);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        fixtures::DialogSession d;
        auto* ctrl = TreeRules::controllerOf(d.node(kRc1));
        // The watchdog, reconnection and both actions are switched on, so that the variant alone
        // decides which widgets end up disabled.
        ctrl->m_bWDT = true;
        ctrl->m_bAutoReconn = true;
        entry(*ctrl, 1)->m_lAction = 0;
        entry(*ctrl, 2)->m_lAction = 4;
        frmCtrlDetails window(fixtures::english(), d.prompter, variant);
        window.ItemNames({QStringLiteral("Temp")});
        window.PrintWorkingCtrlDetailsData(ctrl);
        // CtrlName is set after loading, and the title checked below still carries it once the
        // window is shown.
        window.CtrlName = QStringLiteral("RC1");
        window.show();
        for (const QString& name : enabled)
            QVERIFY2(window.findChild<QWidget*>(name)->isEnabled(), qPrintable(name));
        for (const QString& name : disabled)
            QVERIFY2(!window.findChild<QWidget*>(name)->isEnabled(), qPrintable(name));
        QCOMPARE(window.windowTitle(), QStringLiteral("Controller Details [RC1]"));
        window.hide();
    }
};

// Called from the shared main of the dialogs executable.
int runCtrlDetailsTests(int argc, char** argv) {
    TestFrmCtrlDetails test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmCtrlDetails.moc"
