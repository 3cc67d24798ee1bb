// The Problems dock follows the document: a rename that breaks a link shows the problem at
// once, its undo clears it, a delete and its undo likewise; double-click shows the node.
#include "NodeObjects.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/bulk/SetItemsFields.h"
#include "core/document/commands/AddNode.h"
#include "core/document/commands/RemoveNodes.h"
#include "core/document/commands/RenameNode.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/modLocale.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ProblemWatcher.h"
#include "gui/editor/ProblemsDock.h"

#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using namespace pellor;

namespace {

// Engine / C (A, B linking to C\A).
struct Watched {
    ProgramState state;
    ConfigDocument doc{state};
    modLocale locale{[] { return 0; }};
    QMainWindow window;
    ConfigTreeModel model{doc.sharedNodes(), [](int) { return QIcon(); }};
    ProblemWatcher watcher{doc, model, locale, &window};

    Watched() {
        locale.InitLocale(1033);
        doc.newDocument(22);
        watcher.setListAlwaysMade(true);
        auto b = fixtures::item("C", "B");
        b->LinkItem = QStringLiteral("C\\A");
        for (const auto& object : std::initializer_list<std::shared_ptr<SerialObject>>{
                 fixtures::controller("C"), fixtures::item("C", "A"), b})
            doc.push(new AddNode(doc, object, QString()));
        watcher.refreshNow();
    }
    TreeNode* node(const char* key) const { return doc.nodes().nodeByKey(QString::fromUtf8(key)); }
    // The rows of the list once the change is over: node and message.
    QStringList rows() {
        watcher.refreshNow();
        QStringList out;
        QTreeWidget* list = watcher.dock()->list();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(1) + QStringLiteral(": ") + list->topLevelItem(i)->text(2);
        return out;
    }
};

const QString kBroken = QStringLiteral("Engine\\C\\B: Link item C\\A names no item.");

} // namespace

class TestProblemWatcher : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<TreeNode*>(); }

    void renameBreaksALinkAndUndoMendsIt() {
        Watched w;
        QCOMPARE(w.rows(), QStringList());
        w.doc.push(new RenameNode(w.doc, *w.node("Engine\\C\\A"), QStringLiteral("A2"), QStringLiteral("A2")));
        QCOMPARE(w.rows(), QStringList{kBroken});
        QCOMPARE(w.watcher.dock()->summary()->text(), QStringLiteral("1 errors, 0 warnings"));
        w.doc.undo();
        QCOMPARE(w.rows(), QStringList());
        w.doc.redo();
        QCOMPARE(w.rows(), QStringList{kBroken});
    }

    void deleteAndUndo() {
        Watched w;
        QSignalSpy counts(&w.watcher, &ProblemWatcher::countsChanged);
        TreeNode* a = w.node("Engine\\C\\A");
        w.doc.push(new RemoveNodes(w.doc, *a, w.node("Engine\\C\\B"), QStringLiteral("A")));
        QCOMPARE(w.rows(), QStringList{kBroken});
        QVERIFY(!counts.isEmpty());
        QCOMPARE(counts.last()[0].toInt(), 1);
        w.doc.undo();
        QCOMPARE(w.rows(), QStringList());
        QCOMPARE(counts.last()[0].toInt(), 0);
    }

    // A field edit: the link typed anew is checked.
    void fieldEdit() {
        Watched w;
        TreeNode* b = w.node("Engine\\C\\B");
        static_cast<clsPellorItem&>(*b->tag()).LinkItem = QStringLiteral("C\\B");
        emit w.doc.fieldsChanged(b);
        QCOMPARE(w.rows(), QStringList{QStringLiteral("Engine\\C\\B: Link item C\\B is the item itself.")});
    }

    // One step that writes the fields of several items (a bulk edit): every item is checked
    // once the step is over, and its undo and redo likewise.
    void bulkEditOfSeveralItems() {
        Watched w;
        const std::vector<TreeNode*> items{w.node("Engine\\C\\A"), w.node("Engine\\C\\B")};
        w.doc.push(new SetItemsFields(w.doc, items, {{"LinkItem", QStringLiteral("C\\Z")}}, QString()));
        const QStringList broken{QStringLiteral("Engine\\C\\A: Link item C\\Z names no item."),
                                 QStringLiteral("Engine\\C\\B: Link item C\\Z names no item.")};
        QCOMPARE(w.rows(), broken);
        QCOMPARE(w.watcher.tracker().errorCount(), 2);
        w.doc.undo();
        QCOMPARE(w.watcher.tracker().errorCount(), 0); // asked before the refresh runs
        QCOMPARE(w.rows(), QStringList());
        w.doc.redo();
        QCOMPARE(w.rows(), broken);
        // Values of their own: B links to itself, A to B.
        w.doc.push(new SetItemsFields(
            w.doc,
            {{items[0], {{"LinkItem", QStringLiteral("C\\B")}}}, {items[1], {{"LinkItem", QStringLiteral("C\\B")}}}},
            QString()));
        QCOMPARE(w.rows(), QStringList{QStringLiteral("Engine\\C\\B: Link item C\\B is the item itself.")});
    }

    void doubleClickShowsTheNode() {
        Watched w;
        w.doc.push(new RenameNode(w.doc, *w.node("Engine\\C\\A"), QStringLiteral("A2"), QStringLiteral("A2")));
        QCOMPARE(w.rows().size(), 1);
        QSignalSpy shown(&w.doc, &ConfigDocument::selectionRequested);
        QTreeWidget* list = w.watcher.dock()->list();
        emit list->itemActivated(list->topLevelItem(0), 1);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0][0].value<TreeNode*>(), w.node("Engine\\C\\B"));
    }
};

int runProblemWatcherTests(int argc, char** argv) {
    TestProblemWatcher test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProblemWatcher.moc"
