// The editor's CSV commands with the file dialogs and questions answered from a script and
// the chooser driven while it is shown: export, import with duplicates asked (Shift making
// an answer hold for the rest), the messages of failures, the target controller of a
// selected group or item, and the import as one undo step.
#include "NodeObjects.h"
#include "ScriptedPrompter.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/AddNode.h"
#include "core/model/NodeTree.h"
#include "core/platform/modLocale.h"
#include "gui/dialogs/frmExport.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/editor/CsvActions.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace pellor;

namespace {

// C (A, B, G / X) and an empty D.
struct Csv {
    // Holds the CSV files the tests write and read; the folder is removed with the fixture.
    QTemporaryDir dir;
    ProgramState state;
    // Members are built in declaration order, so state, doc, prompter and locale all exist before
    // actions takes references to them.
    ConfigDocument doc{state};
    ScriptedPrompter prompter;
    // The expected message texts are read back from this same locale, so the tests compare against
    // whatever it loads instead of fixed strings.
    modLocale locale{[] { return 0; }};
    CsvActions actions{doc, prompter, locale};
    // Read by CsvActions through setShiftState, so a test sets it to have Shift held at each
    // duplicate question.
    bool shift = false;
    // Counts how many times the timer found a chooser to drive.
    int choosersShown = 0;
    // What to do with the chooser once it shows; afterwards it is cancelled if still open.
    std::function<void(frmExport&)> inChooser = [](frmExport& f) { f.cmdOK_Click(); };

    // Builds C with items A and B and group G holding X, plus an empty controller D, through
    // AddNode commands, then clears the undo stack so that only a test's own steps are counted.
    Csv() {
        locale.InitLocale(1033);
        doc.newDocument(22);
        for (const auto& object : std::initializer_list<std::shared_ptr<SerialObject>>{
                 fixtures::controller("C"), fixtures::item("C", "A"), fixtures::item("C", "B"),
                 fixtures::group("C", "G"), fixtures::item("C", "[G]X", true),
                 fixtures::controller("D")})
            doc.push(new AddNode(doc, object, QString()));
        doc.undoStack().clear();
        actions.setShiftState([this] { return shift; });
        // The C number locale and UTF-8 fix number format and encoding, so exported bytes can be
        // compared exactly.
        actions.setNumberLocale(QLocale::c());
        actions.setCodePage("UTF-8");
    }
    // Keys are full paths from the root, such as Engine\C\G\X for the group member [G]X.
    TreeNode* node(const char* key) const { return doc.nodes().nodeByKey(QString::fromUtf8(key)); }
    void select(const char* key) { doc.nodes().setSelectedNode(node(key)); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    bool write(const char* name, const QByteArray& bytes) const {
        QFile f(path(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    QByteArray read(const char* name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Arranges for the chooser to be driven once the command shows it.
    void driveChooser() {
        // Bound to the actions, so that a chooser that never showed leaves nothing behind.
        QTimer::singleShot(0, &actions, [this] {
            // A null chooser means the command never showed one, so nothing is counted or driven.
            frmExport* chooser = actions.chooser();
            if (!chooser)
                return;
            ++choosersShown;
            inChooser(*chooser);
            // A step that closed the chooser itself, such as a successful OK, passes this check
            // untouched.
            if (chooser->isVisible())
                chooser->reject();
        });
    }
    // Arms the chooser timer before calling the command, so the timer is already pending when the
    // chooser shows.
    bool exportCsv() {
        driveChooser();
        return actions.ExportCsv();
    }
    bool importCsv() {
        driveChooser();
        return actions.ImportCsv();
    }
    // Only the answered message boxes, in the order they were asked; file dialogs have other kinds
    // and are left out.
    QStringList messages() const {
        QStringList texts;
        for (const auto& a : prompter.asked())
            if (a.kind == QLatin1String("message"))
                texts << a.text;
        return texts;
    }
    const ScriptedPrompter::Asked& lastAsked() const { return prompter.asked().last(); }
};

// Styles are sums of MessageStyle flags, the form the code under test is expected to pass to the
// prompter.
constexpr int Info = MessageStyle::OkOnly + MessageStyle::Information;
constexpr int Warn = MessageStyle::OkOnly + MessageStyle::Exclamation;

} // namespace

class TestCsvActions : public QObject {
    Q_OBJECT

private slots:
    void exportWritesTheChosenColumns();
    void exportNeedsASelectedControllerAndAFile();
    void exportOfSeveralSelectedItems();
    void failedExportKeepsTheChooserOpen();
    void importAsksForEachDuplicate_data();
    void importAsksForEachDuplicate();
    void importTargetsTheControllerOfTheSelection_data();
    void importTargetsTheControllerOfTheSelection();
    void importOfAFileThatCannotBeOpened();
    void importOfAnEmptyFile();
    void importIsOneUndoStep();
    void windowAnswersWhileTheRowsAreImported();
};

// Clear leaves Item Name and IsGroupMember checked, and checking row 4 adds Variable Name, which
// gives the three columns seen in the file.
void TestCsvActions::exportWritesTheChosenColumns() {
    Csv t;
    t.select("Engine\\C");
    // Answers are used in the order asked: the save path first, then OK for the closing message.
    t.prompter.answerText(t.path("c.csv"));
    t.prompter.answerMessage(MessageResult::Ok);
    t.inChooser = [](frmExport& f) {
        f.findChild<QPushButton*>("cmdClear")->click();
        f.columnList()->item(4)->setCheckState(Qt::Checked);
        f.cmdOK_Click();
    };
    QSignalSpy counters(&t.doc, &ConfigDocument::countersChanged);
    QVERIFY(t.exportCsv());
    QCOMPARE(t.choosersShown, 1);
    // Each row ends in CRLF, items follow tree order with the group member last, and X is the
    // Variable Name of [G]X, without the group prefix.
    QCOMPARE(t.read("c.csv"), QByteArray("Item Name,IsGroupMember,Variable Name\r\n"
                                         "A,False,A\r\nB,False,B\r\n[G]X,True,X\r\n"));
    QCOMPARE(t.prompter.asked().size(), 2);
    QCOMPARE(t.prompter.asked()[0].kind, QStringLiteral("save"));
    // The save dialog is offered the controller's name plus .csv.
    QCOMPARE(t.prompter.asked()[0].dialog.initialPath, QStringLiteral("C.csv"));
    QCOMPARE(t.lastAsked().text, t.locale.GetString(204));
    QCOMPARE(t.lastAsked().title, t.locale.GetString(205));
    QCOMPARE(t.lastAsked().style, Info);
    // countersChanged fires once, although the export leaves the undo stack empty.
    QCOMPARE(counters.count(), 1);
    QCOMPARE(t.doc.undoStack().count(), 0); // an export changes nothing
}

// With an item selected or nothing selected, the command fails before any prompt; with the
// controller selected and the file dialog cancelled, it fails before the chooser.
void TestCsvActions::exportNeedsASelectedControllerAndAFile() {
    Csv t;
    t.select("Engine\\C\\A");
    QVERIFY(!t.exportCsv());
    t.doc.nodes().setSelectedNode(nullptr);
    QVERIFY(!t.exportCsv());
    QVERIFY(t.prompter.asked().isEmpty());
    t.select("Engine\\C");
    t.prompter.answerText(std::nullopt); // the file dialog cancelled
    QVERIFY(!t.exportCsv());
    QCOMPARE(t.choosersShown, 0);
    QVERIFY(t.prompter.allAnswersUsed());
}

// Several items of one controller selected: the file holds those, in tree order; items of
// two controllers make no file (it would hold one controller's items).
void TestCsvActions::exportOfSeveralSelectedItems() {
    // Multiple selection lives in a ConfigTreeView, so the actions get a view over the document's
    // nodes; D gets item E so that a selection spanning two controllers can be made.
    Csv t;
    t.doc.push(new AddNode(t.doc, fixtures::item("D", "E"), QString()));
    ConfigTreeModel model(t.doc.sharedNodes(), {});
    ConfigTreeView view;
    view.setModel(&model);
    t.actions.setTreeView(&view);
    // The nodes are passed with X first, yet selectedItemsToExport returns them in tree order, A
    // before X.
    view.selectNodes({t.node("Engine\\C\\G\\X"), t.node("Engine\\C\\A")}, t.node("Engine\\C\\A"));
    t.select("Engine\\C\\A");
    QCOMPARE(t.actions.selectedItemsToExport(),
             (std::vector<TreeNode*>{t.node("Engine\\C\\A"), t.node("Engine\\C\\G\\X")}));
    t.prompter.answerText(t.path("two.csv"));
    t.prompter.answerMessage(MessageResult::Ok);
    t.inChooser = [](frmExport& f) {
        // The chooser opens on the controller that holds the selected items.
        QCOMPARE(f.controllerNode()->text(), QStringLiteral("C"));
        f.findChild<QPushButton*>("cmdClear")->click();
        f.cmdOK_Click();
    };
    QVERIFY(t.exportCsv());
    // Only the two selected items are written; B is left out.
    QCOMPARE(t.read("two.csv"), QByteArray("Item Name,IsGroupMember\r\nA,False\r\n[G]X,True\r\n"));
    QCOMPARE(t.prompter.asked()[0].dialog.initialPath, QStringLiteral("C.csv"));

    view.selectNodes({t.node("Engine\\C\\A"), t.node("Engine\\D\\E")}, t.node("Engine\\C\\A"));
    // Items of C and D together give an empty list, so the command fails and no second chooser is
    // shown.
    QVERIFY(t.actions.selectedItemsToExport().empty());
    QVERIFY(!t.exportCsv());
    QCOMPARE(t.choosersShown, 1);
}

// A path inside a folder that does not exist makes the write fail; the chooser must still be
// visible right after OK, and the warning must name that path.
void TestCsvActions::failedExportKeepsTheChooserOpen() {
    Csv t;
    t.select("Engine\\C");
    t.prompter.answerText(t.path("missing folder/c.csv"));
    t.prompter.answerMessage(MessageResult::Ok);
    bool stayedOpen = false;
    t.inChooser = [&](frmExport& f) {
        f.cmdOK_Click();
        stayedOpen = f.isVisible();
    };
    QVERIFY(!t.exportCsv());
    QVERIFY(stayedOpen);
    QVERIFY(t.lastAsked().text.startsWith(t.locale.GetString(206)));
    QVERIFY2(t.lastAsked().text.contains(t.path("missing folder/c.csv")),
             qPrintable(t.lastAsked().text));
    QCOMPARE(t.lastAsked().title, t.locale.GetString(207));
    QCOMPARE(t.lastAsked().style, Warn);
}

// The file holds a and b, whose names match A and B apart from case, so without Shift two
// questions are asked; with Shift the first answer also holds for b, so only one is.
void TestCsvActions::importAsksForEachDuplicate_data() {
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("descriptionOfB");
    QTest::newRow("Yes to each") << false << MessageResult::Yes << 2 << "new";
    QTest::newRow("No to each") << false << MessageResult::No << 2 << "";
    QTest::newRow("Shift and Yes: for all") << true << MessageResult::Yes << 1 << "new";
    QTest::newRow("Shift and No: for all") << true << MessageResult::No << 1 << "";
}

void TestCsvActions::importAsksForEachDuplicate() {
    QFETCH(bool, shift);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QString, descriptionOfB);
    Csv t;
    t.shift = shift;
    // Rows: a and b are duplicates, N is new, and [H]Y brings a new group H with its member Y.
    QVERIFY(t.write("in.csv", "Item Name,IsGroupMember,Description\r\na,False,new\r\n"
                              "N,False,n\r\nb,False,new\r\n[H]Y,True,h\r\n"));
    t.select("Engine\\C");
    t.prompter.answerText(t.path("in.csv"));
    // One answer for each expected question, then OK for the closing message.
    for (int i = 0; i < questions; ++i)
        t.prompter.answerMessage(answer);
    t.prompter.answerMessage(MessageResult::Ok);
    QList<TreeNode*> finished;
    QObject::connect(&t.actions, &CsvActions::importFinished,
                     [&](TreeNode* target) { finished << target; });
    QVERIFY(t.importCsv());
    QVERIFY(t.prompter.allAnswersUsed());
    const QStringList messages = t.messages();
    // One message for each question, plus the closing one.
    QCOMPARE(messages.size(), questions + 1);
    QCOMPARE(messages[0], t.locale.GetStringArgs(208, {"a"}));
    // Entry 0 is the file dialog, so entry 1 is the first question.
    QCOMPARE(t.prompter.asked()[1].title, t.locale.GetString(210));
    QCOMPARE(t.prompter.asked()[1].style, MessageStyle::YesNo + MessageStyle::Information);
    if (questions == 2)
        QCOMPARE(messages[1], t.locale.GetStringArgs(208, {"b"}));
    QCOMPARE(messages.last(), t.locale.GetString(202));
    QCOMPARE(t.lastAsked().title, t.locale.GetString(203));
    // Yes overwrites B's description with new; No leaves it empty, as the fixture set it.
    QCOMPARE(TreeRules::itemOf(t.node("Engine\\C\\B"))->m_strDescription, descriptionOfB);
    QVERIFY(TreeRules::itemOf(t.node("Engine\\C\\N")));
    QVERIFY(TreeRules::groupOf(t.node("Engine\\C\\H")));
    QVERIFY(TreeRules::itemOf(t.node("Engine\\C\\H\\Y")));
    // The three fixture items (A, B, X) plus N and Y make 5; duplicates add none.
    QCOMPARE(t.state.itemCount(), 5);
    QVERIFY(t.state.isModified());
    // importFinished is emitted once, with the controller the rows went into.
    QCOMPARE(finished, QList<TreeNode*>{t.node("Engine\\C")});
}

// The target is the selection's controller for a controller, group, item or group member;
// selecting the root gives no target.
void TestCsvActions::importTargetsTheControllerOfTheSelection_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("target");
    QTest::newRow("controller") << "Engine\\D" << "Engine\\D";
    QTest::newRow("group") << "Engine\\C\\G" << "Engine\\C";
    QTest::newRow("item") << "Engine\\C\\A" << "Engine\\C";
    QTest::newRow("group member") << "Engine\\C\\G\\X" << "Engine\\C";
    QTest::newRow("root") << "Engine" << "";
}

void TestCsvActions::importTargetsTheControllerOfTheSelection() {
    QFETCH(QString, selected);
    QFETCH(QString, target);
    Csv t;
    QVERIFY(t.write("in.csv", "Item Name\r\nNew\r\n"));
    t.doc.nodes().setSelectedNode(t.doc.nodes().nodeByKey(selected));
    // Answers are queued only when there is a target; for the root the command is expected to fail
    // without using any.
    if (!target.isEmpty()) {
        t.prompter.answerText(t.path("in.csv"));
        t.prompter.answerMessage(MessageResult::Ok);
    }
    QCOMPARE(t.importCsv(), !target.isEmpty());
    QVERIFY(t.prompter.allAnswersUsed());
    if (!target.isEmpty()) {
        QVERIFY(TreeRules::itemOf(t.doc.nodes().nodeByKey(target + "\\New")));
        // mid(7) drops the seven characters of Engine and its backslash, which leaves the
        // controller name.
        QCOMPARE(TreeRules::itemOf(t.doc.nodes().nodeByKey(target + "\\New"))->m_strCtrlName,
                 target.mid(7));
    }
}

// A file that cannot be opened stops the command before the chooser, with a single warning.
void TestCsvActions::importOfAFileThatCannotBeOpened() {
    Csv t;
    t.select("Engine\\C");
    t.prompter.answerText(t.path("missing.csv"));
    t.prompter.answerMessage(MessageResult::Ok);
    QVERIFY(!t.importCsv());
    QCOMPARE(t.choosersShown, 0);
    QCOMPARE(t.messages(), QStringList{t.locale.GetString(215)});
    QCOMPARE(t.lastAsked().style, Warn);
}

// Message 221, then 206 with what failed; the chooser stays open until cancelled.
void TestCsvActions::importOfAnEmptyFile() {
    // importFinished still fires once, although nothing was added and the undo stack stays empty.
    Csv t;
    QVERIFY(t.write("empty.csv", ""));
    t.select("Engine\\C");
    t.prompter.answerText(t.path("empty.csv"));
    t.prompter.answerMessage(MessageResult::Ok);
    // Two OKs, one for each of the two messages.
    t.prompter.answerMessage(MessageResult::Ok);
    bool stayedOpen = false;
    t.inChooser = [&](frmExport& f) {
        f.cmdOK_Click();
        stayedOpen = f.isVisible();
    };
    QSignalSpy finished(&t.actions, &CsvActions::importFinished);
    QVERIFY(!t.importCsv());
    QVERIFY(stayedOpen);
    const QStringList messages = t.messages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0], t.locale.GetString(221));
    QVERIFY(messages[1].startsWith(t.locale.GetString(206)));
    QVERIFY(messages[1].endsWith(t.path("empty.csv") + ": the file is empty"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(t.doc.undoStack().count(), 0);
}

// A is a duplicate answered Yes, so its mask becomes 7; N and group H with Y are new. All of it,
// the overwrite included, is one step named after the target controller.
void TestCsvActions::importIsOneUndoStep() {
    Csv t;
    QVERIFY(t.write("in.csv", "Item Name,IsGroupMember,Mask Value\r\nA,False,7\r\nN,False,1\r\n"
                              "[H]Y,True,2\r\n"));
    t.select("Engine\\C\\A");
    t.prompter.answerText(t.path("in.csv"));
    t.prompter.answerMessage(MessageResult::Yes);
    t.prompter.answerMessage(MessageResult::Ok);
    QVERIFY(t.importCsv());
    QCOMPARE(TreeRules::itemOf(t.node("Engine\\C\\A"))->m_lMask, 7);
    QCOMPARE(t.doc.undoStack().count(), 1);
    QCOMPARE(t.doc.undoStack().undoText(), QStringLiteral("Import CSV into C"));
    t.doc.undoStack().undo();
    // Undo sets A's mask back to 0 and removes N, H and Y, which leaves the three fixture items.
    QCOMPARE(TreeRules::itemOf(t.node("Engine\\C\\A"))->m_lMask, 0);
    QVERIFY(!t.node("Engine\\C\\N"));
    QVERIFY(!t.node("Engine\\C\\H"));
    QCOMPARE(t.state.itemCount(), 3);
    t.doc.undoStack().redo();
    QCOMPARE(TreeRules::itemOf(t.node("Engine\\C\\A"))->m_lMask, 7);
    QVERIFY(TreeRules::itemOf(t.node("Engine\\C\\H\\Y")));
    QCOMPARE(t.state.itemCount(), 5);
}

// The window handles its events while the rows are read and applied.
void TestCsvActions::windowAnswersWhileTheRowsAreImported() {
    // The 200 rows make the import long enough that a zero-interval timer can tick while the
    // chooser reports it is running.
    Csv t;
    QByteArray bytes = "Item Name\r\n";
    for (int i = 0; i < 200; ++i)
        bytes += "I" + QByteArray::number(i) + "\r\n";
    QVERIFY(t.write("in.csv", bytes));
    t.select("Engine\\D");
    t.prompter.answerText(t.path("in.csv"));
    t.prompter.answerMessage(MessageResult::Ok);
    int whileRunning = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // A tick counts only while the import runs, so a positive count shows that events were
        // handled in the middle of the import.
        if (t.actions.chooser() && t.actions.chooser()->isRunning())
            ++whileRunning;
    });
    ticker.start(0);
    QVERIFY(t.importCsv());
    QVERIFY(whileRunning > 0);
    // All 200 rows land under D, which started empty.
    QCOMPARE(t.node("Engine\\D")->childCount(), 200);
}

// Runs every private slot of TestCsvActions; each data slot supplies the rows for the test of the
// same name.
int runCsvActionsTests(int argc, char** argv) {
    TestCsvActions t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_CsvActions.moc"
