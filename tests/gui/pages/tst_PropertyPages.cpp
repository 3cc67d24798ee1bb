// The property pages on the sample document: what they print, what a write-back stores (and
// that it is one undoable step, only on a real change), the rules that act while editing,
// tab clicks, link mode and drops.
#include "DocumentFixtures.h"
#include "ScriptedPrompter.h"

#include "core/app/ProgramState.h"
#include "core/bulk/CloneItem.h"
#include "core/bulk/ClonePlan.h"
#include "core/document/TreeRules.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/document/DocumentTextLimit.h"
#include "core/platform/modLocale.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/dialogs/frmObjOptSetting.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/dialogs/frmItemDetails.h"
#include "gui/dialogs/frmLinkSetting.h"
#include "gui/dialogs/frmObjOptSetting.h"
#include "gui/dialogs/frmScript.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/PageDialogs.h"
#include "gui/pages/PropertyPages.h"
#include "gui/pages/WorkspacePage.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <limits>

using namespace pellor;

namespace {

// Message numbers looked up through the locale, so a test can compare the text the prompter was
// asked to show.
constexpr int kMsgSamplingRate = 102;
constexpr int kMsgAliasLink = 429;
constexpr int kMsgTextTooLong = 20060;
constexpr int kMsgNotStored = 20061;

// The sample document (Engine / RC1 (G1 / Temp, Pressure), RC2 (温度)) shown on the pages
// as the main window shows it.
struct Pages : fixtures::OpenedSample {
    // Records every message the pages show and replies with answers queued by answerMessage. A
    // test can thus check both the text and what the pages do after the reply.
    ScriptedPrompter prompter;
    modLocale locale{[] { return 0; }};
    // The program variant the pages follow. The constructor sets its number, and the enabling rows
    // switch it.
    ProgramVariant variant;
    QWidget window; // the main window the pages and their pop-ups belong to
    // Created with window as parent, so window deletes it. It is declared after window, so window
    // already exists when this initializer runs.
    QTabWidget& tabs = *new QTabWidget(&window);
    // The last text each pane number received through paneTextChanged. Pane 2 carries the
    // controller's name and pane 3 the item's.
    QMap<int, QString> panes;
    QString treeTip;
    // Mirrors commandsEnabledChanged. Link mode turns it off, and ending link mode turns it on
    // again.
    bool commandsEnabled = true;
    // Declared last, so it is destroyed first, before window deletes the tabs the pages work on.
    std::unique_ptr<PropertyPages> pages;

    // Wires the pages as the main window does. Each selection request, whether from the pages or
    // from the document (as after undo and redo), is answered by showing that node.
    explicit Pages(qint32 variantNumber = ProgramVariant::Pellor) {
        locale.InitLocale(1033);
        variant.number = variantNumber;
        pages = std::make_unique<PropertyPages>(&tabs, doc, prompter, locale, variant);
        pages->setReady(true);
        QObject::connect(pages.get(), &PropertyPages::paneTextChanged,
                         [this](int panel, const QString& text) { panes[panel] = text; });
        QObject::connect(pages.get(), &PropertyPages::treeToolTipChanged,
                         [this](const QString& tip) { treeTip = tip; });
        // Loops the request straight back into showNode, in place of a tree view that selects and
        // reports back. Tab clicks reach their node this way.
        QObject::connect(pages.get(), &PropertyPages::nodeSelectionRequested,
                         [this](TreeNode* n) { pages->showNode(n); });
        QObject::connect(pages.get(), &PropertyPages::commandsEnabledChanged,
                         [this](bool on) { commandsEnabled = on; });
        // Localizes the controls under the tabs with the locale set above, so it must come after
        // InitLocale. The tests compare control texts with GetString.
        LocalizeForm(locale, &tabs);
        pages->fillLists();
        // Filled straight from the document's names after fillLists. Index 1 is then the second
        // name, RC2 in the sample, which the workspace test chooses.
        pages->workspacePage()->cmbDefaultController->addItems(doc.defaultControllers());
        QObject::connect(&doc, &ConfigDocument::selectionRequested,
                         [this](TreeNode* n) { pages->showNode(n); });
        QObject::connect(&doc, &ConfigDocument::severalSelectionRequested,
                         [this](const std::vector<TreeNode*>& nodes, TreeNode* current) {
                             pages->showItems(nodes, current);
                         });
        // Clears the flag after the setup above, so a later isModified reflects only what the test
        // itself did.
        state.setModified(false);
    }
    ControllerPage& ctrl() const { return *pages->controllerPage(); }
    ItemPage& item() const { return *pages->itemPage(); }
    WorkspacePage& ws() const { return *pages->workspacePage(); }
    // Paths use backslashes from the root, for example "Engine\\RC1\\G1\\Temp".
    TreeNode* at(const char* key) const { return node(QString::fromUtf8(key)); }
    // Shows a node as a tree click would. Showing another node writes back the page that was
    // shown, which is how most tests start a write-back.
    void click(const char* key) { pages->showNode(at(key)); }
    clsPellorController* controller(const char* key) const { return TreeRules::controllerOf(at(key)); }
    clsPellorItem* itemAt(const char* key) const { return TreeRules::itemOf(at(key)); }
    clsPellorWorkspace* workspace() const {
        // The root node's tag holds the workspace object; dynamic_cast gives null if it holds
        // anything else.
        return dynamic_cast<clsPellorWorkspace*>(doc.root()->tag().get());
    }
    // The number of commands on the document's undo stack, so one write-back counts as one step.
    int steps() const { return doc.undoStack().count(); }
    QString lastMessage() const {
        // The text of the latest message the prompter was asked to show, or an empty string if
        // there was none.
        return prompter.asked().isEmpty() ? QString() : prompter.asked().last().text;
    }
};

// Sets the text without keyboard input. setText raises textChanged but not textEdited.
void type(QLineEdit* box, const QString& text) {
    box->setText(text);
}

// The text of a line edit, a multi-line box or the script editor.
QString textOf(QWidget* box) {
    // For any widget of another type the text is empty, and setTextOf below does nothing.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* script = qobject_cast<QsciScintilla*>(box))
        return script->text();
    return QString();
}

void setTextOf(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setPlainText(text);
    else if (auto* script = qobject_cast<QsciScintilla*>(box))
        script->setText(text);
}

// Pastes the text at the end of the box, as Ctrl+V does.
void pasteInto(QWidget* box, const QString& text) {
    // The paste goes through the system clipboard, so the box's own paste path runs, together with
    // any length check it makes on pasted text.
    QGuiApplication::clipboard()->setText(text);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        // false moves the cursor without selecting, so the paste appends instead of replacing the
        // selection.
        line->end(false);
        line->paste();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->moveCursor(QTextCursor::End);
        plain->paste();
    } else if (auto* script = qobject_cast<QsciScintilla*>(box)) {
        // Moves the Scintilla caret to the end of the document before the paste.
        script->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        script->paste();
    }
    QCoreApplication::processEvents(); // a multi-line box undoes a refused edit right after it
}

} // namespace

class TestPropertyPages : public QObject {
    Q_OBJECT

private slots:
    // Showing a node switches the tab: 0 for the root, 1 for a controller, 2 for an item.
    void clickingNodesShowsTheirPages() {
        Pages p;
        p.click("Engine");
        QCOMPARE(p.tabs.currentIndex(), 0);
        // The root shows the first controller and that controller's first item: the first
        // child is a group, so its first member.
        QCOMPARE(p.ctrl().lblCtrl0->text(), QStringLiteral("RC1"));
        QCOMPARE(p.item().lblItem0->text(), QStringLiteral("Temp"));
        // The panes follow what the pages show: pane 2 carries the controller name and pane 3 the
        // item name.
        QCOMPARE(p.panes.value(2), QStringLiteral("RC1"));
        QCOMPARE(p.panes.value(3), QStringLiteral("Temp"));

        p.click("Engine\\RC1\\Pressure");
        QCOMPARE(p.tabs.currentIndex(), 2);
        QCOMPARE(p.item().lblItem0->text(), QStringLiteral("Pressure"));
        QVERIFY(!p.treeTip.isEmpty()); // Pressure is linked
        // The list index is compared with the stored attribute number, so the list's order must
        // match the attribute values.
        QCOMPARE(p.item().cmbAttr->currentIndex(), p.itemAt("Engine\\RC1\\Pressure")->m_lAttribute);

        // A group leaves the pages as they are.
        p.click("Engine\\RC1\\G1");
        QCOMPARE(p.item().lblItem0->text(), QStringLiteral("Pressure"));
        QCOMPARE(p.doc.selectedNode(), p.at("Engine\\RC1\\G1"));

        p.click("Engine\\RC2");
        QCOMPARE(p.tabs.currentIndex(), 1);
        QCOMPARE(p.ctrl().lblCtrl0->text(), QStringLiteral("RC2"));
        QCOMPARE(p.item().lblItem0->text(), QString::fromUtf8("温度"));
        QCOMPARE(p.steps(), 0);
        QVERIFY(!p.state.isModified()); // looking changes nothing
    }

    // The pop-ups the pages own show their texts, not their captions.
    void objectOptionPopupIsLocalised() {
        Pages p;
        frmObjOptSetting* popup = p.pages->objectOptionPopup();
        // The pop-up's texts are locale strings 12500 and 12501, and no '#' may remain in them.
        QCOMPARE(popup->lblObjopt->text(), p.locale.GetString(12500));
        QCOMPARE(popup->cmdOK->text(), p.locale.GetString(12501));
        QVERIFY(!popup->lblObjopt->text().contains(u'#'));
    }

    // All edits on the controller page are stored only when another node is shown. They form one
    // undo command named after the controller.
    void controllerPageEditIsOneUndoableStep() {
        Pages p;
        p.click("Engine\\RC1");
        clsPellorController* rc1 = p.controller("Engine\\RC1");
        // A full copy taken before editing, so every field can be compared after the write-back
        // and after the undo.
        const clsPellorController before = *rc1;
        type(p.ctrl().txtCtrl[1], QStringLiteral("  plc-7  "));
        // The rate takes a decimal: 12.5 is stored as 12, the even neighbour, not 13.
        type(p.ctrl().txtCtrl[4], QStringLiteral("12.5"));
        p.ctrl().cmbCtrlPriority->setCurrentIndex(5);
        p.ctrl().chkCtrl[3]->setChecked(!before.m_bDistribute);
        p.ctrl().cmbProvider->setEditText(QStringLiteral("Other.Provider"));

        p.click("Engine\\RC2");
        QCOMPARE(rc1->m_strMachine, QStringLiteral("plc-7")); // trimmed
        QCOMPARE(rc1->m_lSamplingRate, 12);                  // halves to even
        QCOMPARE(rc1->m_lPriority, 5);
        QCOMPARE(rc1->m_bDistribute, !before.m_bDistribute);
        QCOMPARE(rc1->m_strProvider, QStringLiteral("Other.Provider"));
        QCOMPARE(rc1->m_strDescription, before.m_strDescription); // untouched
        QVERIFY(p.state.isModified());
        QCOMPARE(p.steps(), 1);
        // The undo text is locale string 20021 with the controller's name filled in.
        QCOMPARE(p.doc.undoStack().undoText(), p.locale.GetStringArgs(20021, {"RC1"}));

        p.doc.undo();
        QCOMPARE(rc1->m_strMachine, before.m_strMachine);
        QCOMPARE(rc1->m_lSamplingRate, before.m_lSamplingRate);
        QCOMPARE(rc1->m_strProvider, before.m_strProvider);
        // The node that was edited is shown again, as it was.
        QCOMPARE(p.doc.selectedNode(), p.at("Engine\\RC1"));
        QCOMPARE(p.ctrl().txtCtrl[1]->text(), before.m_strMachine);
        QCOMPARE(p.steps(), 1); // showing it again wrote nothing back
        p.doc.redo();
        QCOMPARE(rc1->m_strMachine, QStringLiteral("plc-7"));
    }

    // Each row gives the text typed over the stored description, and whether a step must result.
    // An empty text means nothing is typed, and "%1" is replaced by the stored text.
    void onlyARealChangeIsStored_data() {
        QTest::addColumn<QString>("description"); // typed over "Line one\r\nLine two"
        QTest::addColumn<bool>("stored");
        QTest::newRow("unchanged") << QString() << false;
        // The stored text plus three spaces is trimmed back to the stored text on write-back, so
        // it is no change.
        QTest::newRow("trailing spaces only") << QStringLiteral("%1   ") << false;
        QTest::newRow("new text") << QStringLiteral("Main line") << true;
    }
    void onlyARealChangeIsStored() {
        QFETCH(QString, description);
        QFETCH(bool, stored);
        Pages p;
        p.click("Engine\\RC1");
        const QString was = p.controller("Engine\\RC1")->m_strDescription;
        // With no text given the box keeps what was printed, and leaving the node must store
        // nothing.
        if (!description.isEmpty())
            type(p.ctrl().txtCtrl[5], description.contains(QLatin1String("%1"))
                                          ? description.arg(was)
                                          : description);
        p.click("Engine\\RC2");
        QCOMPARE(p.steps(), stored ? 1 : 0);
        QCOMPARE(p.state.isModified(), stored);
        QCOMPARE(p.controller("Engine\\RC1")->m_strDescription, stored ? description : was);
    }

    // The link and the description are trimmed, while the initial data is stored as typed. The
    // node's image follows whether the item has a link.
    void itemPageEditStoresFieldsAndImage() {
        Pages p;
        p.click("Engine\\RC1\\G1\\Temp");
        TreeNode* node = p.at("Engine\\RC1\\G1\\Temp");
        clsPellorItem* temp = p.itemAt("Engine\\RC1\\G1\\Temp");
        QVERIFY(temp->LinkItem.isEmpty());
        const qint32 image = node->image();
        // The spaces around the link path are trimmed on write-back, as the compare after the
        // click shows.
        type(p.item().txtItem[3], QStringLiteral(" RC1\\Pressure "));
        type(p.item().txtItem[4], QStringLiteral("  boiler  "));
        type(p.item().txtItem[5], QStringLiteral(" 42 "));
        p.item().cmbForce->setCurrentIndex(2);
        p.click("Engine\\RC1\\Pressure");
        QCOMPARE(temp->LinkItem, QStringLiteral("RC1\\Pressure"));
        QCOMPARE(temp->m_strDescription, QStringLiteral("boiler"));
        QCOMPARE(temp->m_strInitData, QStringLiteral(" 42 ")); // as typed
        QCOMPARE(temp->m_lForceChange, 2);
        QVERIFY(node->image() != image); // a linked item looks different
        QCOMPARE(p.steps(), 1);
        p.doc.undo();
        QVERIFY(temp->LinkItem.isEmpty());
        QCOMPARE(node->image(), image);
        QCOMPARE(p.item().txtItem[3]->text(), QString()); // reprinted
    }

    // Unlimited retries are stored as -1. Checking the box clears and disables the count, and
    // unchecking it shows 0.
    void workspacePageRetryAndDefaultController() {
        Pages p;
        p.click("Engine");
        clsPellorWorkspace* ws = p.workspace();
        type(p.ws().txtRetry[0], QStringLiteral("5"));
        p.ws().chkRetryCnt->click(); // unlimited
        QVERIFY(p.ws().txtRetry[0]->text().isEmpty());
        QVERIFY(!p.ws().txtRetry[0]->isEnabled());
        p.ws().cmbDefaultController->setCurrentIndex(1);
        type(p.ws().txtFriendly, QStringLiteral("Boiler house"));
        p.click("Engine\\RC1");
        QCOMPARE(ws->m_lRetryCnt, -1);
        QCOMPARE(ws->m_strDefCtrlName, QStringLiteral("RC2"));
        QCOMPARE(ws->m_strFriendlyName, QStringLiteral("Boiler house"));
        QCOMPARE(p.steps(), 1);

        // Unchecking shows 0 for an unlimited count.
        p.click("Engine");
        QVERIFY(p.ws().chkRetryCnt->isChecked());
        p.ws().chkRetryCnt->click();
        QCOMPARE(p.ws().txtRetry[0]->text(), QStringLiteral("0"));
        QVERIFY(p.ws().txtRetry[0]->isEnabled());

        // A stored count of 3 shows 3 with Unlimited unchecked; the stored default
        // controller is chosen even in other letter case.
        ws->m_lRetryCnt = 3;
        ws->m_strDefCtrlName = QStringLiteral("rc1");
        // Records the list index before printing, to show that printing leaves the document's own
        // choice untouched.
        const int listed = p.doc.defaultControllerIndex();
        const int steps = p.steps();
        p.state.setModified(false);
        // Prints straight from the workspace object without a click, so no write-back of the page
        // runs first.
        p.pages->PrintWorkspacePage();
        QVERIFY(!p.ws().chkRetryCnt->isChecked());
        QCOMPARE(p.ws().txtRetry[0]->text(), QStringLiteral("3"));
        QCOMPARE(p.ws().cmbDefaultController->currentText(), QStringLiteral("RC1"));
        // Printing shows; the document, its default-controller list included, stays as it is.
        QCOMPARE(p.doc.defaultControllerIndex(), listed);
        QCOMPARE(p.steps(), steps);
        QVERIFY(!p.state.isModified());
    }

    void lookingAtAnItemNeverChangesIt() {
        Pages p;
        // Texts of several lines hold CR LF, which the text boxes show as LF.
        p.itemAt("Engine\\RC1\\G1\\Temp")->m_strSysObjOption = QStringLiteral("a=1\r\nb=2");
        p.click("Engine\\RC1\\G1\\Temp");
        // Leaving Temp compares the shown LF text with the stored CR LF text. No step may result,
        // so the two must count as equal.
        p.click("Engine\\RC1\\Pressure");
        QCOMPARE(p.steps(), 0);
        QVERIFY(!p.state.isModified());
    }

    // Undo and redo reprint the page, and a printed attribute drives the link box's enabling just
    // as a choice by the user does.
    void undoAndRedoReapplyThePageRules() {
        Pages p;
        p.click("Engine\\RC1\\G1\\Temp");
        p.item().cmbAttr->setCurrentIndex(2); // write only: no links
        p.click("Engine\\RC1\\G1\\Temp"); // written back, shown again
        // isEnabledTo(&p.tabs) ignores whether the tab widget or its parents are disabled, so only
        // the page's own rules count.
        QVERIFY(!p.item().txtItem[3]->isEnabledTo(&p.tabs));
        p.doc.undo();
        QCOMPARE(p.item().cmbAttr->currentIndex(), 0);
        QVERIFY(p.item().txtItem[3]->isEnabledTo(&p.tabs));
        p.doc.redo();
        QVERIFY(!p.item().txtItem[3]->isEnabledTo(&p.tabs));
    }

    void aRetryValueBeyondALongIsNotStored() {
        Pages p;
        p.click("Engine");
        // 3000000000 is above 2147483647, the largest 32-bit signed value. It is not stored, and
        // the box keeps the text as typed.
        type(p.ws().txtRetry[1], QStringLiteral("3000000000"));
        p.click("Engine\\RC1");
        QCOMPARE(p.steps(), 0);
        QCOMPARE(p.ws().txtRetry[1]->text(), QStringLiteral("3000000000"));
    }

    // On focus-out a number box is cleaned: the sign and any letters are dropped, halves round to
    // the even neighbour, and an empty box becomes 0.
    void typedNumbersOnLeavingTheirBoxes() {
        Pages p;
        // Shown so that setFocus gives the boxes real keyboard focus.
        p.window.show();
        p.click("Engine\\RC1");
        QLineEdit* rate = p.ctrl().txtCtrl[4];
        const auto leave = [&](QLineEdit* box, const QString& text) {
            box->setFocus();
            type(box, text);
            // The focus-out event is sent by hand, so the result does not depend on the window
            // system moving focus.
            QFocusEvent out(QEvent::FocusOut);
            QCoreApplication::sendEvent(box, &out);
            QCoreApplication::processEvents();
        };
        // "-300" loses its sign and shows 300.
        leave(rate, QStringLiteral("-300"));
        QCOMPARE(rate->text(), QStringLiteral("300"));
        // 13.5 lies between 13 and 14 and rounds to the even 14.
        leave(rate, QStringLiteral("13.5"));
        QCOMPARE(rate->text(), QStringLiteral("14"));
        leave(rate, QString());
        QCOMPARE(rate->text(), QStringLiteral("0"));
        // Escape in the machine box brings back the stored machine.
        const QString machine = p.controller("Engine\\RC1")->m_strMachine;
        type(p.ctrl().txtCtrl[1], QStringLiteral("typo"));
        // A disabled widget gets no key events, so the box is enabled before Escape is sent.
        p.ctrl().txtCtrl[1]->setEnabled(true);
        QTest::keyClick(p.ctrl().txtCtrl[1], Qt::Key_Escape);
        QCOMPARE(p.ctrl().txtCtrl[1]->text(), machine);

        p.click("Engine");
        // "-7abc" loses its sign and its letters and keeps 7.
        leave(p.ws().txtRetry[1], QStringLiteral("-7abc"));
        QCOMPARE(p.ws().txtRetry[1]->text(), QStringLiteral("7"));
    }

    // A rate that is not a number stops the write-back. A message is shown, the selection and the
    // tab stay on RC1, and nothing typed is lost.
    void anUnacceptableSamplingRateKeepsTheUserOnItsController() {
        Pages p;
        p.click("Engine\\RC1");
        type(p.ctrl().txtCtrl[4], QStringLiteral("12abc"));
        type(p.ctrl().txtCtrl[1], QStringLiteral("kept"));
        // Queues reply 1 for the message the failed write-back shows.
        p.prompter.answerMessage(1);
        p.click("Engine\\RC2");
        QCOMPARE(p.lastMessage(), p.locale.GetString(kMsgSamplingRate));
        QCOMPARE(p.doc.selectedNode(), p.at("Engine\\RC1"));
        QCOMPARE(p.tabs.currentIndex(), 1);
        QCOMPARE(p.ctrl().txtCtrl[4]->text(), QStringLiteral("12abc")); // nothing typed is lost
        QCOMPARE(p.ctrl().txtCtrl[1]->text(), QStringLiteral("kept"));
        QCOMPARE(p.steps(), 0);
        // A tab click is refused the same way, without a message.
        const int asked = p.prompter.asked().size();
        // The tab change is refused while the rate is invalid. The index stays 1 and no further
        // message is asked.
        p.tabs.setCurrentIndex(0);
        QCOMPARE(p.tabs.currentIndex(), 1);
        QCOMPARE(p.prompter.asked().size(), asked);

        // Once the rate is valid, the same click stores both the rate and the machine typed before
        // the refusal.
        type(p.ctrl().txtCtrl[4], QStringLiteral("250"));
        p.click("Engine\\RC2");
        QCOMPARE(p.controller("Engine\\RC1")->m_lSamplingRate, 250);
        QCOMPARE(p.controller("Engine\\RC1")->m_strMachine, QStringLiteral("kept"));
    }

    // A tab click selects the node that tab stands for: the shown item's controller, that
    // controller's first item, or the root.
    void tabClicksShowTheirNodes() {
        Pages p;
        p.click("Engine\\RC1\\Pressure");
        p.tabs.setCurrentIndex(1);
        QCOMPARE(p.doc.selectedNode(), p.at("Engine\\RC1"));
        QCOMPARE(p.tabs.currentIndex(), 1);
        p.tabs.setCurrentIndex(2);
        // The item page shows the controller's first item since the controller was shown.
        QCOMPARE(p.doc.selectedNode(), p.at("Engine\\RC1\\G1\\Temp"));
        p.tabs.setCurrentIndex(0);
        QCOMPARE(p.doc.selectedNode(), p.doc.root());
        // With the root shown, the workspace tab is enabled and the item tab is not.
        QVERIFY(p.tabs.widget(0)->isEnabled());
        QVERIFY(!p.tabs.widget(2)->isEnabled());
    }

    void shownNodeGoneOrRenamedIsNotWrittenBack() {
        Pages p;
        p.click("Engine\\RC1\\Pressure");
        // This edit belongs to a node that then leaves the document's node list. Leaving it must
        // store no step.
        type(p.item().txtItem[4], QStringLiteral("edited"));
        // The node goes without a write-back (as an import replacing it might).
        p.doc.nodes().remove(p.at("Engine\\RC1\\Pressure"));
        p.click("Engine\\RC2");
        QCOMPARE(p.steps(), 0);
    }

    // Each row gives a variant number, a node path, a control's object name, and whether that
    // control is enabled for that node.
    void enablingByVariantAndType_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("alias controller has no connection") << 0 << "Engine\\RC2" << "txtCtrl_2" << false;
        QTest::newRow("plain controller has one") << 0 << "Engine\\RC1" << "txtCtrl_2" << true;
        QTest::newRow("Ventor: no sampling rate") << 1 << "Engine\\RC1" << "txtCtrl_4" << false;
        QTest::newRow("array item links when read only") << 0 << "Engine\\RC1\\Pressure" << "txtItem_3" << true;
        QTest::newRow("array item has no Force to change") << 0 << "Engine\\RC1\\Pressure" << "cmbForce" << false;
        QTest::newRow("Ventor: no engine variable box") << 1 << "Engine\\RC1\\G1\\Temp" << "chkItem_1" << false;
        QTest::newRow("Kelvo: never initialised") << 2 << "Engine\\RC1\\G1\\Temp" << "chkItem_2" << false;
        QTest::newRow("Pellor: initialised") << 0 << "Engine\\RC1\\G1\\Temp" << "chkItem_2" << true;
        QTest::newRow("Kelvo: friendly name") << 2 << "Engine" << "txtFriendly" << true;
        QTest::newRow("Pellor: no friendly name") << 0 << "Engine" << "txtFriendly" << false;
        QTest::newRow("Tovan: no history") << 3 << "Engine" << "chkHistory" << false;
    }
    void enablingByVariantAndType() {
        QFETCH(int, variant);
        QFETCH(QString, key);
        QFETCH(QString, control);
        QFETCH(bool, enabled);
        // The variant is set before the pages are built, so the enabling rules see it on the first
        // showNode.
        Pages p(variant);
        p.pages->showNode(p.node(key));
        // Controls are looked up by object name anywhere under the tab widget, so one table covers
        // all three pages.
        QWidget* w = p.tabs.findChild<QWidget*>(control);
        QVERIFY(w);
        QCOMPARE(w->isEnabledTo(&p.tabs), enabled);
    }

    // Enabling follows the boxes as they change, with no write-back in between.
    void dependentControlsFollowTheirBoxes() {
        Pages p;
        p.click("Engine\\RC1\\G1\\Temp");
        ItemPage& page = p.item();
        page.chkItem[1]->setChecked(true);
        // With the engine variable box checked, list entry 2 enables the object box. Unchecking
        // the variable box disables both text boxes.
        page.cmbItem->setCurrentIndex(2);
        QVERIFY(page.txtItem[2]->isEnabled());
        page.chkItem[1]->setChecked(false);
        QVERIFY(!page.txtItem[1]->isEnabled());
        QVERIFY(!page.txtItem[2]->isEnabled());
        page.chkItem[6]->setChecked(false);
        QVERIFY(!page.txtItem[4]->isEnabled());
        // Choosing the first class with the engine variable used drops the object options.
        page.chkItem[1]->setChecked(true);
        type(page.txtItem[2], QStringLiteral("Obj"));
        // The option is set on the object and the page is reprinted, so the option is part of what
        // the page shows before the class is changed.
        p.itemAt("Engine\\RC1\\G1\\Temp")->m_strSysObjOption = QStringLiteral("opt");
        p.pages->PrintItemPage(p.at("Engine\\RC1\\G1\\Temp"));
        page.chkItem[1]->setChecked(true);
        page.cmbItem->setCurrentIndex(0);
        // setCurrentIndex does not raise activated, which Qt raises only for a user's choice, so
        // the signal is emitted by hand to run the page's reaction.
        emit page.cmbItem->activated(0);
        QVERIFY(page.txtItem[2]->text().isEmpty());
        p.click("Engine\\RC1");
        // Leaving for the controller writes the item back, and the cleared option is stored.
        QVERIFY(p.itemAt("Engine\\RC1\\G1\\Temp")->m_strSysObjOption.isEmpty());
        // The controller's auto-history box decides the item's.
        p.ctrl().chkCtrl[2]->setChecked(false);
        // The item page's boxes follow the controller page's boxes at once, across pages.
        QVERIFY(!page.chkItem[3]->isEnabled());
        p.ctrl().chkCtrl[0]->setChecked(false);
        QVERIFY(!page.chkItem[0]->isEnabled());
    }

    // A group member is named as [group]name for the details dialog. The root gives the items of
    // its first controller, here RC1.
    void itemNamesForTheControllerDetails() {
        Pages p;
        p.click("Engine\\RC1");
        QCOMPARE(p.pages->itemNamesForDetails(), (QStringList{"[G1]Temp", "Pressure"}));
        p.click("Engine");
        QCOMPARE(p.pages->itemNamesForDetails(), (QStringList{"[G1]Temp", "Pressure"}));
        QCOMPARE(p.pages->FindNodeByPath(QStringLiteral("Engine\\RC1\\G1\\Temp")),
                 p.at("Engine\\RC1\\G1\\Temp"));
        // Path lookup is case-sensitive: the lower-case path finds nothing.
        QVERIFY(!p.pages->FindNodeByPath(QStringLiteral("engine\\rc1")));
        QCOMPARE(p.pages->FindItemObject(QStringLiteral("RC1"), QStringLiteral("[G1]Temp"), true),
                 p.itemAt("Engine\\RC1\\G1\\Temp"));
        QVERIFY(!p.pages->FindControllerObject(QStringLiteral("RC9")));
    }

    // The dialog runs its own modal loop, and singleShot(0) runs once that loop is spinning. Edits
    // made in the dialog and on the page it came from are stored together as one step.
    void detailDialogEditsAreStoredWithTheirPage() {
        Pages p;
        p.click("Engine\\RC1\\G1\\Temp");
        // The dialog is modal: it is edited and closed once it shows.
        QTimer::singleShot(0, [&] {
            p.pages->dialogs().itemDetails()->txtItem[6]->setText(QStringLiteral("degC"));
            // Hiding ends the modal loop, so editItemDetails returns and stores the edit.
            p.pages->dialogs().itemDetails()->hide();
        });
        // Typed before the dialog opens, so this page edit joins the dialog's step.
        type(p.item().txtItem[4], QStringLiteral("boiler"));
        p.pages->editItemDetails();
        clsPellorItem* temp = p.itemAt("Engine\\RC1\\G1\\Temp");
        QCOMPARE(temp->m_strEUUnit, QStringLiteral("degC"));
        QCOMPARE(temp->m_strDescription, QStringLiteral("boiler"));
        QCOMPARE(p.steps(), 1); // the page and its dialog: one step
        p.doc.undo();
        QVERIFY(temp->m_strEUUnit.isEmpty());
        // Shown again after the undo, the dialog does not store its old edit a second time.
        p.click("Engine\\RC1");
        QCOMPARE(p.steps(), 1);
        // A new push would clear the redo, so an available redo proves nothing was stored again.
        QVERIFY(p.doc.undoStack().canRedo());

        // The same modal pattern for the script editor: the text is set and the editor hidden once
        // it shows.
        QTimer::singleShot(0, [&] {
            p.pages->dialogs().script()->setScriptText(QStringLiteral("Sub Main\r\nEnd Sub"));
            p.pages->dialogs().script()->hide();
        });
        p.pages->editScript(Qt::NoModifier);
        // The script is stored with its CR LF line breaks as given.
        QCOMPARE(p.controller("Engine\\RC1")->m_strScript, QStringLiteral("Sub Main\r\nEnd Sub"));
    }

    // In link mode, tree clicks add link targets to the pop-up instead of moving the pages, while
    // commands and the tabs are disabled. OK stores the link on the item link mode began on, as
    // one step.
    void linkModeEndToEnd() {
        Pages p;
        p.click("Engine\\RC1\\G1\\Temp");
        p.pages->startLinkMode();
        frmLinkSetting* popup = p.pages->linkPopup();
        QVERIFY(popup);
        QVERIFY(!p.commandsEnabled);
        QVERIFY(!p.tabs.isEnabled());
        p.click("Engine\\RC1\\Pressure");
        p.click("Engine\\RC1\\Pressure"); // once only
        p.click("Engine\\RC1\\G1\\Temp"); // itself: ignored
        p.click("Engine\\RC1");           // not an item
        // Only the one accepted target is listed, written as controller\\item.
        QCOMPARE(popup->txtCreateLink->toPlainText(), QStringLiteral("RC1\\Pressure"));
        // The pages keep showing the link target.
        QCOMPARE(p.item().lblItem0->text(), QStringLiteral("Temp"));
        // An alias item is refused with the alert.
        p.itemAt("Engine\\RC2\\温度")->m_lType = 1;
        p.click("Engine\\RC2\\温度");
        QCOMPARE(popup->lblAlert->text(), p.locale.GetString(kMsgAliasLink));
        QCOMPARE(popup->txtCreateLink->toPlainText(), QStringLiteral("RC1\\Pressure"));
        // Runs the events posted by the OK click before the state is checked.
        popup->cmdOK->click();
        QCoreApplication::processEvents();

        QVERIFY(!p.pages->isLinkMode());
        QVERIFY(p.commandsEnabled);
        QVERIFY(p.tabs.isEnabled());
        // The selection returns to the item link mode started from.
        QCOMPARE(p.doc.selectedNode(), p.at("Engine\\RC1\\G1\\Temp"));
        QCOMPARE(p.itemAt("Engine\\RC1\\G1\\Temp")->LinkItem, QStringLiteral("RC1\\Pressure"));
        QCOMPARE(p.item().txtItem[3]->text(), QStringLiteral("RC1\\Pressure"));
        QCOMPARE(p.steps(), 1);
        p.doc.undo();
        QVERIFY(p.itemAt("Engine\\RC1\\G1\\Temp")->LinkItem.isEmpty());
    }

    // Cancel ends link mode and stores nothing, even after a target was collected.
    void cancellingLinkModeChangesNothing() {
        Pages p;
        p.click("Engine\\RC1\\G1\\Temp");
        p.pages->startLinkMode();
        p.click("Engine\\RC1\\Pressure");
        p.pages->linkPopup()->cmdCancel->click();
        QCoreApplication::processEvents();
        QVERIFY(!p.pages->isLinkMode());
        QVERIFY(p.itemAt("Engine\\RC1\\G1\\Temp")->LinkItem.isEmpty());
        QCOMPARE(p.steps(), 0);
    }

    // A reference dropped on the link box is appended with a comma between entries, and one
    // trailing newline is dropped.
    void dropsOnTheItemPage() {
        Pages p;
        p.click("Engine\\RC1\\G1\\Temp");
        QLineEdit* link = p.item().txtItem[3];
        p.pages->dropReference(true, QStringLiteral("RC1\\Pressure"));
        QCOMPARE(link->text(), QStringLiteral("RC1\\Pressure"));
        p.pages->dropReference(true, QString::fromUtf8("RC2\\温度\n"));
        QCOMPARE(link->text(), QString::fromUtf8("RC1\\Pressure,RC2\\温度"));
        // A repeat, Temp's own path in another case, a line break inside, a comma, and blank text
        // each leave the box unchanged.
        for (const char* ignored : {"RC1\\Pressure", "rc1\\[g1]temp", "a\nb", "x,y", "  "})
            p.pages->dropReference(true, QString::fromUtf8(ignored));
        QCOMPARE(link->text(), QString::fromUtf8("RC1\\Pressure,RC2\\温度"));
        // An alias item is no link: the user is told.
        p.itemAt("Engine\\RC2\\温度")->m_lType = 1;
        link->clear();
        // Queues the reply for the alias message that the next drop shows.
        p.prompter.answerMessage(1);
        p.pages->dropReference(true, QString::fromUtf8("RC2\\温度"));
        QCOMPARE(p.lastMessage(), p.locale.GetString(kMsgAliasLink));
        QVERIFY(link->text().isEmpty());
        // The variable name takes a reference only on an alias item.
        const QString variable = p.item().txtItem[1]->text();
        // false aims the drop at the variable name box. On an item that is not an alias, the box
        // keeps its text.
        p.pages->dropReference(false, QStringLiteral("RC1\\Pressure"));
        QCOMPARE(p.item().txtItem[1]->text(), variable);
        // 温度 was made an alias above, so its variable box takes the dropped path.
        p.click("Engine\\RC2\\温度");
        p.pages->dropReference(false, QStringLiteral("RC1\\Pressure"));
        QCOMPARE(p.item().txtItem[1]->text(), QStringLiteral("RC1\\Pressure"));
    }

    // No text box of the pages, pop-ups and detail dialogs takes a text longer than a
    // document can store (the reader's limit): such a paste is not taken and the user is told;
    // a text longer than Qt's default of 32767 characters still is.
    void textBoxesTakeNothingADocumentCannotHold_data() {
        // Each row names a window or frame and a text box inside it, both found by object name
        // under the main window at run time.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::newRow("controller description") << "picFrame_1" << "txtCtrl_5";
        QTest::newRow("item option") << "picFrame_2" << "txtItem_6";
        QTest::newRow("workspace host") << "picFrame_0" << "txtQuarnEngine";
        QTest::newRow("object option pop-up") << "frmObjOptSetting" << "txtObjectOption";
        QTest::newRow("item details") << "frmItemDetails" << "txtItem_1";
        QTest::newRow("controller details") << "frmCtrlDetails" << "txtTrigger_0";
        QTest::newRow("history database") << "frmPellorHistory" << "txtADOConn_1";
        QTest::newRow("script editor") << "frmScript" << "edrixScript";
    }
    void textBoxesTakeNothingADocumentCannotHold() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        Pages p;
        p.click("Engine\\RC1\\Pressure");
        auto* owner = p.window.findChild<QWidget*>(window);
        QVERIFY2(owner, qPrintable(window));
        auto* target = owner->findChild<QWidget*>(box);
        QVERIFY2(target, qPrintable(box));
        // Starting from known text makes the expected result "start" plus the pasted text.
        setTextOf(target, QStringLiteral("start"));
        const QString limit = QString::number(DocumentTextLimit::kMaxBytes);

        // 40000 characters is more than 32767 but within the document limit, so the paste must be
        // taken whole and without a message.
        const QString longer(40000, QLatin1Char('w'));
        pasteInto(target, longer);
        QCOMPARE(textOf(target), QStringLiteral("start") + longer);
        QVERIFY(p.prompter.asked().isEmpty());

        setTextOf(target, QStringLiteral("start"));
        p.prompter.answerMessage(MessageResult::Ok);
        // kMaxBytes ASCII characters plus the five of "start" exceed the limit. The paste is
        // refused whole, and the box keeps "start".
        pasteInto(target, QString(DocumentTextLimit::kMaxBytes, QLatin1Char('x')));
        QCOMPARE(textOf(target), QStringLiteral("start"));
        QCOMPARE(p.prompter.asked().size(), 1);
        // The message is locale string 20060 with the limit in bytes filled in.
        QCOMPARE(p.lastMessage(), p.locale.GetStringArgs(kMsgTextTooLong, {limit}));
    }

    // A text that reaches a box past its limit (a drop, the link pop-up) is not stored: the
    // document stays one that can be read again.
    void writeBackRefusesTextsADocumentCannotHold() {
        Pages p;
        p.click("Engine\\RC1\\Pressure");
        clsPellorItem* item = p.itemAt("Engine\\RC1\\Pressure");
        const QString link = item->LinkItem;
        const int steps = p.steps();
        // setText skips the paste check, so only the write-back check can stop this text.
        // kMaxBytes + 1 ASCII characters are one byte past the limit.
        p.item().txtItem[3]->setText(QString(DocumentTextLimit::kMaxBytes + 1, QLatin1Char('l')));
        p.item().txtItem[6]->setText(QStringLiteral("changed"));
        p.prompter.answerMessage(MessageResult::Ok);
        // The whole write-back is refused, including the valid option change on the same page.
        p.pages->WriteBackItemPage();
        QCOMPARE(p.lastMessage(), p.locale.GetStringArgs(kMsgNotStored, {QStringLiteral("Pressure"),
                                                                          QString::number(DocumentTextLimit::kMaxBytes)}));
        QCOMPARE(p.steps(), steps);
        QCOMPARE(item->LinkItem, link);
        QVERIFY(item->m_strOption != QStringLiteral("changed"));
        // Confirms that the queued Ok reply was used by the message.
        QVERIFY(p.prompter.allAnswersUsed());
    }

    // The object option pop-up shows its captions in the user's language, names its controls
    // and is a window screen readers see (a pop-up-menu window is not on the accessibility bus).
    void objectOptionPopUpIsLocalisedAndAccessible() {
        Pages p;
        auto* popup = p.window.findChild<frmObjOptSetting*>();
        QVERIFY(popup);
        QCOMPARE(popup->lblObjopt->text(), p.locale.GetString(12500));
        QCOMPARE(popup->cmdOK->text(), p.locale.GetString(12501));
        QVERIFY(!popup->cmdOK->text().contains(u'#'));
        QCOMPARE(popup->txtObjectOption->accessibleName(), AccessibleNames::fromCaption(p.locale.GetString(12500)));
        QCOMPARE(popup->cmdOK->accessibleName(), AccessibleNames::fromCaption(p.locale.GetString(12501)));
        QCOMPARE(popup->accessibleName(), AccessibleNames::fromCaption(p.locale.GetString(12500)));
        popup->show();
        // Screen readers reach top-level windows as children of the application's accessible
        // interface. The shown pop-up is looked for among them.
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(application);
        bool onTheBus = false;
        for (int i = 0; i < application->childCount(); ++i)
            onTheBus = onTheBus || application->child(i)->object() == popup;
        popup->hide();
        QVERIFY(onTheBus);
        QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    // ---- Several items at once ----

    // Three items of two controllers (one in a group): the fields they share show their
    // value, the others their mixed state; the controls are those every item allows.
    void severalItemsShowCommonValuesOrMixedStates() {
        Pages p;
        clsPellorItem* temp = p.itemAt("Engine\\RC1\\G1\\Temp");
        clsPellorItem* pressure = p.itemAt("Engine\\RC1\\Pressure");
        clsPellorItem* warm = p.itemAt("Engine\\RC2\\温度");
        for (clsPellorItem* item : {temp, pressure, warm}) {
            // All three items share the name, the history flag and the attribute. The description,
            // the on-change event and the force differ below, to produce mixed states.
            item->m_strVarName = QStringLiteral("V");
            item->m_bUseHistory = true;
            item->m_lAttribute = 1;
        }
        temp->m_strDescription = QStringLiteral("first");
        pressure->m_strDescription = QStringLiteral("second");
        // The negation and the 0/1 swap make the values differ whatever the sample stored.
        warm->m_bOnChangeEvent = !temp->m_bOnChangeEvent;
        pressure->m_lForceChange = temp->m_lForceChange == 0 ? 1 : 0;
        p.click("Engine\\RC1\\Pressure");
        // The items are passed out of tree order with 温度 as current. shownItems comes back in tree
        // order, and the selection stays on the current one.
        p.pages->showItems({p.at("Engine\\RC2\\温度"), p.at("Engine\\RC1\\G1\\Temp"),
                            p.at("Engine\\RC1\\Pressure")},
                           p.at("Engine\\RC2\\温度"));
        QVERIFY(p.pages->showsSeveral());
        QCOMPARE(p.pages->shownItems(), (std::vector<TreeNode*>{p.at("Engine\\RC1\\G1\\Temp"),
                                                                 p.at("Engine\\RC1\\Pressure"),
                                                                 p.at("Engine\\RC2\\温度")}));
        ItemPage& page = p.item();
        QCOMPARE(page.txtItem[1]->text(), QStringLiteral("V"));
        // A shared value is shown as text with no placeholder.
        QCOMPARE(page.txtItem[1]->placeholderText(), QString());
        QCOMPARE(page.txtItem[4]->text(), QString());
        // A mixed text box is left empty, with locale string 20443 as placeholder, which tells it
        // apart from a shared empty value.
        QCOMPARE(page.txtItem[4]->placeholderText(), p.locale.GetString(20443));
        QCOMPARE(page.chkItem[3]->checkState(), Qt::Checked);
        // A mixed flag shows as partially checked, and a mixed list shows index -1, no entry.
        QCOMPARE(page.chkItem[4]->checkState(), Qt::PartiallyChecked);
        QCOMPARE(page.cmbAttr->currentIndex(), 1);
        QCOMPARE(page.cmbForce->currentIndex(), -1);
        // Pane 3 shows the count in string 20442 instead of a name.
        QCOMPARE(p.panes.value(3), p.locale.GetStringArgs(20442, {"3"}));
        QCOMPARE(p.tabs.currentIndex(), 2);
        QVERIFY(!page.cmdDetails->isEnabled());
        QCOMPARE(p.doc.selectedNode(), p.at("Engine\\RC2\\温度"));
        // Nothing changed: writing the page back stores nothing.
        p.pages->WriteBackItemPage();
        QCOMPARE(p.steps(), 0);
        // One node again: its page as before, without mixed states.
        p.click("Engine\\RC1\\Pressure");
        QVERIFY(!p.pages->showsSeveral());
        QCOMPARE(page.txtItem[4]->text(), QStringLiteral("second"));
        QCOMPARE(page.txtItem[4]->placeholderText(), QString());
        // The box is no longer tristate once one item is shown, so the user cannot pick the
        // partial state.
        QVERIFY(!page.chkItem[4]->isTristate());
        QCOMPARE(page.cmbForce->currentIndex(), pressure->m_lForceChange);
        QCOMPARE(p.panes.value(3), QStringLiteral("Pressure"));
        QVERIFY(page.cmdDetails->isEnabled());
    }

    // A field changed on the page goes to every item shown, as one step; the fields left
    // mixed stay as each item had them; one undo gives back the very same document.
    void severalItemsChangedFieldWrittenToAllAndUndone() {
        Pages p;
        const char* keys[] = {"Engine\\RC1\\G1\\Temp", "Engine\\RC1\\Pressure", "Engine\\RC2\\温度"};
        p.itemAt(keys[0])->m_strDescription = QStringLiteral("first");
        p.itemAt(keys[1])->m_strDescription = QStringLiteral("second");
        p.pages->showItems({p.at(keys[0]), p.at(keys[1]), p.at(keys[2])}, p.at(keys[0]));
        // A snapshot of the document as saved() gives it, compared after the two undos.
        const QByteArray described = p.saved();
        ItemPage& page = p.item();
        // Chooses 2, or 1 when 2 is shown already, so the choice is always a change, even from a
        // mixed -1.
        const int attribute = page.cmbAttr->currentIndex() == 2 ? 1 : 2;
        page.cmbAttr->setCurrentIndex(attribute);
        page.chkItem[5]->setChecked(true);
        p.pages->WriteBackItemPage();
        QCOMPARE(p.steps(), 1);
        // The undo text is string 20410 with the number of items filled in.
        QCOMPARE(p.doc.undoStack().undoText(), p.locale.GetStringArgs(20410, {"3"}));
        for (const char* key : keys) {
            QCOMPARE(p.itemAt(key)->m_lAttribute, attribute);
            QVERIFY(p.itemAt(key)->m_bDeactivate);
        }
        QCOMPARE(p.itemAt(keys[0])->m_strDescription, QStringLiteral("first"));
        QCOMPARE(p.itemAt(keys[1])->m_strDescription, QStringLiteral("second"));
        // The page shows what was stored; writing it back again adds nothing.
        QCOMPARE(page.cmbAttr->currentIndex(), attribute);
        p.pages->WriteBackItemPage();
        QCOMPARE(p.steps(), 1);
        // A text typed into a mixed box goes to all of them.
        page.txtItem[4]->setText(QStringLiteral("  same  "));
        // Text typed into a mixed box is trimmed and given to every shown item, as a second step.
        p.pages->WriteBackItemPage();
        QCOMPARE(p.steps(), 2);
        for (const char* key : keys)
            QCOMPARE(p.itemAt(key)->m_strDescription, QStringLiteral("same"));
        p.doc.undo();
        p.doc.undo();
        // One undo per step brings the snapshot back byte for byte.
        QCOMPARE(p.saved(), described);
        // Undo selects the items edited again, the node current then current again.
        QVERIFY(p.pages->showsSeveral());
        QCOMPARE(p.pages->shownItems(), (std::vector<TreeNode*>{p.at(keys[0]), p.at(keys[1]), p.at(keys[2])}));
        QCOMPARE(p.doc.selectedNode(), p.at(keys[0]));
        QCOMPARE(page.txtItem[4]->text(), QString());
        QCOMPARE(page.txtItem[4]->placeholderText(), p.locale.GetString(20443));
        QVERIFY(page.cmbAttr->currentIndex() != attribute);
        p.doc.redo();
        p.doc.redo();
        // QTRY_COMPARE keeps processing events until the text matches or its timeout passes.
        QTRY_COMPARE(page.txtItem[4]->text(), QStringLiteral("same"));
        for (const char* key : keys)
            QCOMPARE(p.itemAt(key)->m_lAttribute, attribute);
    }

    // Copies of one item allow on the page exactly what the item alone allows, whether the
    // item sits in a group or directly under its controller.
    void severalCopiesOfAnItemEnableWhatOneEnables() {
        // Each path gets a fresh fixture: one item directly under a controller and one inside a
        // group.
        for (const char* key : {"Engine\\RC1\\Pressure", "Engine\\RC1\\G1\\Temp"}) {
            Pages p;
            TreeNode* original = p.at(key);
            // Plans three copies of the item. The plan must be accepted before the clone command
            // is built from it.
            const ClonePlan::Result plan = ClonePlan::make(*original, 3, 1);
            QVERIFY(plan.accepted());
            auto* clone = new CloneItem(p.doc, *original, plan.copies, QStringLiteral("Clone"));
            // After the push, clone->nodes() holds the new nodes, three as checked below.
            p.doc.push(clone);
            std::vector<TreeNode*> copies;
            for (const auto& node : clone->nodes())
                copies.push_back(node.get());
            QCOMPARE(copies.size(), size_t(3));
            const auto enabling = [&p] {
                QMap<QString, bool> states;
                // Maps each named control of the item page to its enabled state, leaving out Qt's
                // internal children whose names start with qt_.
                for (QWidget* w : p.item().findChildren<QWidget*>())
                    if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
                        states.insert(w->objectName(), w->isEnabled());
                return states;
            };
            // The middle copy shown alone gives the reference states.
            p.pages->showNode(copies[1]);
            QMap<QString, bool> one = enabling();
            QVERIFY2(one.value(QStringLiteral("txtItem_4")), key);
            p.pages->showItems(copies, copies[0]);
            QVERIFY(p.pages->showsSeveral());
            QMap<QString, bool> several = enabling();
            // The buttons that open a window for one item are off while several are shown.
            for (const char* single : {"cmdDetails", "cmdReferObjOpt", "cmdReferLink"})
                one.insert(QString::fromLatin1(single), false);
            QStringList differ;
            for (auto it = one.cbegin(); it != one.cend(); ++it)
                if (several.value(it.key()) != it.value())
                    differ << it.key() + (it.value() ? QLatin1Char('+') : QLatin1Char('-'));
            // Each difference is reported as the control's name followed by + if enabled for one
            // item, or - if disabled.
            QVERIFY2(differ.isEmpty(), qPrintable(QString::fromUtf8(key) + u' ' + differ.join(u' ')));
        }
    }

    // A value no item can take is refused with a message, and nothing is stored.
    void severalItemsRefuseAValueTooLong() {
        Pages p;
        p.pages->showItems({p.at("Engine\\RC1\\G1\\Temp"), p.at("Engine\\RC1\\Pressure")}, nullptr);
        const QByteArray before = p.saved();
        // The box's own maximum length is lifted so the overlong text reaches the write-back
        // check. That check must show string 20444 and store nothing.
        p.item().txtItem[4]->setMaxLength(std::numeric_limits<int>::max());
        p.item().txtItem[4]->setText(QString(DocumentTextLimit::kMaxBytes + 1, QLatin1Char('x')));
        p.prompter.answerMessage(MessageResult::Ok);
        p.pages->WriteBackItemPage();
        QCOMPARE(p.steps(), 0);
        QCOMPARE(p.lastMessage(), p.locale.GetString(20444));
        QCOMPARE(p.saved(), before);
    }
};

// Returns QTest's result so that main can add up failures across the classes.
int runPropertyPagesTests(int argc, char** argv) {
    TestPropertyPages t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_PropertyPages.moc"
