// Comparing the open configuration with a document on disk: the list of differences, the
// node a double-click shows, and the messages when there is nothing to compare with.
#include "NodeObjects.h"
#include "ScriptedPrompter.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/commands/AddNode.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/modLocale.h"
#include "gui/editor/CompareActions.h"
#include "gui/editor/CompareDock.h"

#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace pellor;

namespace {

// Engine / C (A, B) / D, saved; then A's description changed, D deleted and E added.
struct Compare {
    // dir must come before saved, and doc, prompter, locale and window before actions, because
    // each is used by a later member's initialiser.
    QTemporaryDir dir;
    ProgramState state;
    ConfigDocument doc{state};
    ScriptedPrompter prompter;
    modLocale locale{[] { return 0; }};
    QMainWindow window;
    CompareActions actions{doc, prompter, locale, &window};
    QString saved = dir.filePath(QStringLiteral("saved.plr"));

    // The document is built with AddNode commands and saved, so the file on disk is the baseline
    // for every comparison.
    Compare() {
        locale.InitLocale(1033);
        doc.newDocument(22);
        for (const auto& object : std::initializer_list<std::shared_ptr<SerialObject>>{
                 fixtures::controller("C"), fixtures::item("C", "A"), fixtures::item("C", "B"),
                 fixtures::controller("D")})
            doc.push(new AddNode(doc, object, QString()));
        doc.save(saved);
    }
    // The description is changed directly on A's object, E is added with a command and D is
    // removed from the node tree. Against the saved file that gives one changed, one removed and
    // one added node.
    void edit() {
        static_cast<clsPellorItem&>(*node("Engine\\C\\A")->tag()).m_strDescription =
            QStringLiteral("Line 3");
        doc.push(new AddNode(doc, fixtures::item("C", "E"), QString()));
        doc.nodes().remove(node("Engine\\D"));
    }
    TreeNode* node(const char* key) const { return doc.nodes().nodeByKey(QString::fromUtf8(key)); }
    // Flattens the dock list. Each top-level row is its text, and each child is indented as "field
    // | old | new".
    QStringList rows() const {
        QStringList out;
        QTreeWidget* list = actions.dock()->list();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = list->topLevelItem(i);
            out << row->text(0);
            for (int c = 0; c < row->childCount(); ++c)
                out << QStringLiteral("  %1 | %2 | %3")
                           .arg(row->child(c)->text(0), row->child(c)->text(1), row->child(c)->text(2));
        }
        return out;
    }
};

} // namespace

class TestCompareActions : public QObject {
    Q_OBJECT

private slots:
    // Lets QSignalSpy store TreeNode* arguments and read them back with value<TreeNode*>().
    void initTestCase() { qRegisterMetaType<TreeNode*>(); }

    // With no path given, CompareWithFile asks once for a file to open. The rows come as changed,
    // removed, added, and the summary counts one difference per top-level row, which makes 3 here.
    void listsTheDifferencesWithTheChosenFile() {
        Compare c;
        c.edit();
        c.prompter.answerText(c.saved);
        QVERIFY(c.actions.CompareWithFile());
        QCOMPARE(c.prompter.asked().size(), 1);
        QCOMPARE(c.prompter.asked()[0].kind, QStringLiteral("open"));
        QVERIFY(c.actions.dock()->isVisibleTo(&c.window));
        QCOMPARE(c.rows().join(u'\n'), QStringLiteral("~ Engine\\C\\A (changed)\n"
                                                       "  Description | \"\" | \"Line 3\"\n"
                                                       "- Engine\\D (removed)\n"
                                                       "+ Engine\\C\\E (added)"));
        QVERIFY2(c.actions.dock()->summary()->text().startsWith(u"3 differences from "),
                 qPrintable(c.actions.dock()->summary()->text()));
        QCOMPARE(c.actions.dock()->list()->accessibleName(), QStringLiteral("List of differences"));
    }

    // A double-click shows the node; a removed node shows the nearest node above it.
    void doubleClickShowsTheNode() {
        // Emitting itemActivated stands for the double-click. A field row under A shows A, the
        // removed D shows its parent Engine, and the added E shows E.
        Compare c;
        c.edit();
        QVERIFY(c.actions.CompareWithFile(c.saved));
        QSignalSpy shown(&c.doc, &ConfigDocument::selectionRequested);
        QTreeWidget* list = c.actions.dock()->list();
        const auto activate = [&](QTreeWidgetItem* row) { emit list->itemActivated(row, 0); };
        activate(list->topLevelItem(0)->child(0));
        activate(list->topLevelItem(1));
        activate(list->topLevelItem(2));
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0][0].value<TreeNode*>(), c.node("Engine\\C\\A"));
        QCOMPARE(shown[1][0].value<TreeNode*>(), c.node("Engine"));
        QCOMPARE(shown[2][0].value<TreeNode*>(), c.node("Engine\\C\\E"));
    }

    // Unedited, the comparison lists nothing and says so. After edit() it gives 4 rows: three
    // nodes plus A's field row. No question is asked because the path is given.
    void savedVersion() {
        Compare c;
        QVERIFY(c.actions.CompareWithSaved(c.saved));
        QCOMPARE(c.rows().join(u'\n'), QString());
        QVERIFY2(c.actions.dock()->summary()->text().startsWith(u"No differences from the saved version"),
                 qPrintable(c.actions.dock()->summary()->text()));
        c.edit();
        QVERIFY(c.actions.CompareWithSaved(c.saved));
        QCOMPARE(c.rows().size(), 4);
        QVERIFY(c.prompter.asked().isEmpty());
    }

    // An empty path or a saved file that is gone both give "has not been saved yet". A file that
    // is not a document gives "could not be read".
    void nothingToCompareWith_data() {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("never saved") << true << QString() << QStringLiteral("has not been saved yet");
        QTest::newRow("saved file gone") << true << QStringLiteral("gone.plr") << QStringLiteral("has not been saved yet");
        QTest::newRow("not a document") << false << QStringLiteral("bad.plr") << QStringLiteral("could not be read");
    }

    void nothingToCompareWith() {
        QFETCH(bool, saved);
        QFETCH(QString, path);
        QFETCH(QString, message);
        Compare c;
        const QString file = path.isEmpty() ? QString() : c.dir.filePath(path);
        if (path == u"bad.plr") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // An unclosed element, so the file cannot be read as a document.
            f.write("<INodes><unclosed>");
        }
        // One answer is queued for the single message. The call returns false and the dock stays
        // hidden.
        c.prompter.answerMessage(1);
        QVERIFY(!(saved ? c.actions.CompareWithSaved(file) : c.actions.CompareWithFile(file)));
        QCOMPARE(c.prompter.asked().size(), 1);
        QCOMPARE(c.prompter.asked()[0].kind, QStringLiteral("message"));
        QVERIFY2(c.prompter.asked()[0].text.contains(message), qPrintable(c.prompter.asked()[0].text));
        QVERIFY(!c.actions.dock()->isVisibleTo(&c.window));
    }

    // A null answer cancels the open dialog, so nothing is compared and the dock is not shown.
    void cancelledDialogComparesNothing() {
        Compare c;
        c.prompter.answerText(std::nullopt);
        QVERIFY(!c.actions.CompareWithFile());
        QVERIFY(!c.actions.dock()->isVisibleTo(&c.window));
    }
};

// Runs every slot of this class; returns qExec's failure count.
int runCompareActionsTests(int argc, char** argv) {
    TestCompareActions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CompareActions.moc"
