/*
 * Checks ConfigTreeModel as a Qt item model over a shared NodeTree. The tree is built and edited
 * either straight through NodeTree or through ConfigDocument commands on the undo stack, and the
 * model is expected to follow with row inserts, removals, moves and dataChanged. The only reset it
 * should emit is a single one after a bulk change. QAbstractItemModelTester watches most cases for
 * breaches of the model contract while the edits happen. Other cases read the decoration, font and
 * foreground roles, the drag flags and the mime data of item nodes.
 */
#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/AddNode.h"
#include "core/document/commands/RemoveNodes.h"
#include "core/document/commands/RenameNode.h"
#include "core/document/commands/SortChildren.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "gui/editor/ConfigTreeModel.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>

using namespace pellor;

namespace {
// Gives each image index its own solid 16x16 icon, so a decoration can be checked without image
// resources; the hue is index*37 modulo 360, so index 22 gives 814 % 360 = 94.
QIcon iconFor(int index) {
    QPixmap p(16, 16);
    p.fill(QColor::fromHsv((index * 37) % 360, 200, 200));
    return QIcon(p);
}
} // namespace

class TestConfigTreeModel : public QObject {
    Q_OBJECT

private slots:
    void followsAddsRemovesAndChanges() {
        auto nodes = std::make_shared<NodeTree>();
        // The model and the test share one NodeTree; the test changes only the tree and reads
        // every result back from the model.
        ConfigTreeModel model(nodes, iconFor);
        // With QtTest reporting, any contract breach the tester sees in a signal the model emits
        // while the tester lives fails the running test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        // A null parent makes Engine the single top-level row; keys are full backslash paths from
        // the root, while the text is the shown name.
        auto root = nodes->add(nullptr, QStringLiteral("Engine"), QStringLiteral("Engine"), 22, 22);
        auto c1 = nodes->add(root.get(), QStringLiteral("Engine\\C1"), QStringLiteral("C1"), 1, 1);
        auto c2 = nodes->add(root.get(), QStringLiteral("Engine\\C2"), QStringLiteral("C2"), 7, 7);
        nodes->add(c1.get(), QStringLiteral("Engine\\C1\\I1"), QStringLiteral("I1"), 2, 2);
        // Rows are counted per parent: one top row, two children under Engine, and I1 reached as
        // row 0 of C1, which is row 0 of Engine.
        QCOMPARE(model.rowCount(), 1);
        const QModelIndex rootIndex = model.index(0, 0);
        QCOMPARE(model.rowCount(rootIndex), 2);
        QCOMPARE(model.index(1, 0, rootIndex).data().toString(), QStringLiteral("C2"));
        QCOMPARE(model.nodeAt(model.index(0, 0, model.index(0, 0, rootIndex)))->key(),
                 QStringLiteral("Engine\\C1\\I1"));

        // Two separate changes to C2, text then image, are expected to give one dataChanged each,
        // the first one on C2's own index.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        c2->setText(QStringLiteral("C2b"));
        c2->setImage(45);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.first().first().value<QModelIndex>(), model.indexOf(c2.get()));

        // Removing C1 also takes its child I1; C2 moves up to row 0 and keeps its changed text.
        nodes->remove(c1.get());
        QCOMPARE(model.rowCount(rootIndex), 1);
        QCOMPARE(model.index(0, 0, rootIndex).data().toString(), QStringLiteral("C2b"));
        nodes->clear();
        QCOMPARE(model.rowCount(), 0);
    }

    // Between beginBulkChange and endBulkChange the 1001 adds (root plus 1000 children) must emit
    // no rowsInserted and exactly one modelReset.
    void bulkChangeResetsOnce() {
        auto nodes = std::make_shared<NodeTree>();
        ConfigTreeModel model(nodes, iconFor);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        nodes->beginBulkChange();
        auto root = nodes->add(nullptr, QStringLiteral("Engine"), QStringLiteral("Engine"));
        for (int i = 0; i < 1000; ++i)
            nodes->add(root.get(), QStringLiteral("Engine\\C%1").arg(i),
                       QStringLiteral("C%1").arg(i));
        nodes->endBulkChange();

        QCOMPARE(inserted.count(), 0);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(model.index(0, 0)), 1000);
        // Afterwards the model follows single changes again.
        nodes->add(root.get(), QStringLiteral("Engine\\X"), QStringLiteral("X"));
        QCOMPARE(inserted.count(), 1);
    }

    // No tester here: the roles are read straight from the model, and a shown view must give the
    // root row a real on-screen rectangle.
    void showsTextImageAndBoldInAView() {
        auto nodes = std::make_shared<NodeTree>();
        ConfigTreeModel model(nodes, iconFor);
        auto root = nodes->add(nullptr, QStringLiteral("Engine"), QStringLiteral("Engine"), 22, 22);
        root->setBold(true);
        const QModelIndex i = model.index(0, 0);
        QVERIFY(!model.data(i, Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(model.data(i, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model.data(i, Qt::ForegroundRole).isValid()); // system colour: left to the view
        root->setForeColor(0x0000FF);                          // red in the stored byte order
        QCOMPARE(model.data(i, Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
        QTreeView view;
        view.setModel(&model);
        view.show();
        QVERIFY(view.visualRect(i).isValid());
    }

    // Edits and their undo move rows; none of them resets the view, so what the user has
    // expanded and selected stays.
    void editsKeepTheViewsExpansionAndSelection() {
        // Here a ConfigDocument owns the tree, and every edit is a command on its undo stack, as
        // the editor makes them.
        ProgramState state;
        ConfigDocument doc(state);
        doc.newDocument(22);
        ConfigTreeModel model(doc.sharedNodes(), iconFor);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Controllers are added out of order, C3, C1, C2, each with items b then a, so
        // SortChildren on the root has rows to move.
        for (const char* c : {"C3", "C1", "C2"}) {
            auto ctrl = std::make_shared<clsPellorController>();
            ctrl->Initialize(QString::fromLatin1(c));
            doc.push(new AddNode(doc, ctrl, QString()));
            for (const char* i : {"b", "a"}) {
                auto item = std::make_shared<clsPellorItem>();
                item->Initialize(QString::fromLatin1(c), QString::fromLatin1(i));
                doc.push(new AddNode(doc, item, QString()));
            }
        }
        QTreeView view;
        view.setModel(&model);
        view.show();
        // Nodes are looked up by key on each use, because the rename below changes which key names
        // C1.
        const auto node = [&](const char* key) {
            return doc.nodes().nodeByKey(QString::fromLatin1(key));
        };
        // Expansion and the current index are set before the spy starts, so any reset during the
        // edits shows both in the count and as lost view state.
        view.expand(model.indexOf(doc.root()));
        view.expand(model.indexOf(node("Engine\\C1")));
        view.setCurrentIndex(model.indexOf(node("Engine\\C1\\a")));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        // The last check reads rows through this pointer, so it relies on undoing the removal
        // bringing back this same node object.
        TreeNode* c3 = node("Engine\\C3");
        doc.push(new RemoveNodes(doc, *c3, TreeRules::nodeAfterRemoval(c3), QString()));
        doc.undoStack().undo();
        doc.undoStack().redo();
        doc.undoStack().undo();
        // Renaming C1 to C0 and then sorting the root moves C0 to the front; the sort is undone
        // and redone to check moves in both directions.
        doc.push(new RenameNode(doc, *node("Engine\\C1"), QStringLiteral("C0"), QString()));
        doc.push(new SortChildren(doc, *doc.root(), QString()));
        doc.undoStack().undo();
        doc.undoStack().redo();

        // Everything above must have been done without a reset: C0 is first and still expanded,
        // the current index is still on its item a, and the restored C3 holds its two items.
        QCOMPARE(reset.count(), 0);
        TreeNode* c0 = node("Engine\\C0");
        QCOMPARE(c0->siblingIndex(), 0);
        QVERIFY(view.isExpanded(model.indexOf(c0)));
        QCOMPARE(model.nodeAt(view.currentIndex()), node("Engine\\C0\\a"));
        QCOMPARE(model.indexOf(c0).data().toString(), QStringLiteral("C0"));
        QCOMPARE(model.rowCount(model.indexOf(c3)), 2);
    }

    // Items are dragged out of the tree as their reference text; nothing else is dragged.
    void itemsDragTheirReference() {
        // The nodes are built with the TreeRules list helpers instead of commands; the group
        // member [G]Temp lands under G, and its key drops the bracket prefix.
        ProgramState state;
        ConfigDocument doc(state);
        doc.newDocument(22);
        ConfigTreeModel model(doc.sharedNodes(), iconFor);
        auto ctrl = std::make_shared<clsPellorController>();
        ctrl->Initialize(QStringLiteral("C1"));
        TreeRules::AddCtrlList(doc.nodes(), ctrl);
        auto group = std::make_shared<clsPellorGroup>();
        group->Initialize(QStringLiteral("C1"), QStringLiteral("G"));
        TreeRules::AddGrpList(doc.nodes(), group);
        auto item = std::make_shared<clsPellorItem>();
        item->IsGroupMember = true;
        item->Initialize(QStringLiteral("C1"), QStringLiteral("[G]Temp"));
        TreeRules::AddItemList(doc.nodes(), item);
        const auto index = [&](const char* key) {
            return model.indexOf(doc.nodes().nodeByKey(QString::fromLatin1(key)));
        };
        // Only the item can be dragged; its group and controller cannot.
        QVERIFY(model.flags(index("Engine\\C1\\G\\Temp")) & Qt::ItemIsDragEnabled);
        QVERIFY(!(model.flags(index("Engine\\C1\\G")) & Qt::ItemIsDragEnabled));
        QVERIFY(!(model.flags(index("Engine\\C1")) & Qt::ItemIsDragEnabled));
        std::unique_ptr<QMimeData> data(model.mimeData({index("Engine\\C1\\G\\Temp")}));
        QVERIFY(data);
        // The mime text is the controller name, a backslash and the item's full name with the
        // group prefix, not the tree key.
        QCOMPARE(data->text(), QStringLiteral("C1\\[G]Temp"));
        // For a controller, mimeData returns no object at all.
        QVERIFY(!model.mimeData({index("Engine\\C1")}));
    }
};

// Runs every private slot of TestConfigTreeModel as a test and returns QTest's result, which is
// zero when all pass.
int runConfigTreeModelTests(int argc, char** argv) {
    TestConfigTreeModel t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ConfigTreeModel.moc"
