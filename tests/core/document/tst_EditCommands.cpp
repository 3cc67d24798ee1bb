// The document's edit commands: what each one changes, and that undo and redo give back
// exactly the document (as saved), the counters, the default-controller list and the
// selection of before and after.
#include "DocumentFixtures.h"
#include "NodeObjects.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/DdeString.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/AddNode.h"
#include "core/document/commands/RemoveNodes.h"
#include "core/document/commands/RenameNode.h"
#include "core/document/commands/ReplaceInItems.h"
#include "core/document/commands/SetObjectFields.h"
#include "core/document/commands/SortChildren.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>

using namespace pellor;
using fixtures::controller;
using fixtures::group;
using fixtures::item;

namespace {

// Everything an edit may change, as far as undo has to give it back.
struct Snapshot {
    // Compared with the defaulted == below, so every field must match for undo and redo to count
    // as giving back the document.
    QByteArray saved; // the document as it is saved (keys, texts, order, objects, images,
                      // the selected node)
    qint32 controllers = 0;
    qint32 items = 0;
    // The default-controller list and the index of its chosen entry, which is -1 once the list is
    // empty.
    QStringList defaults;
    int defaultIndex = -1;
    qint32 nodeCount = 0;

    bool operator==(const Snapshot&) const = default;
};

// The sample document: Engine / RC1 (G1 / Temp, Pressure), RC2 (温度).
struct Doc : fixtures::OpenedSample {
    // Keys may hold non-ASCII names such as 温度, so they are decoded as UTF-8.
    TreeNode* node(const char* key) const { return OpenedSample::node(QString::fromUtf8(key)); }
    Snapshot snapshot() const {
        return {saved(), state.controllerCount(), state.itemCount(), doc.defaultControllers(),
                doc.defaultControllerIndex(), doc.nodes().Count()};
    }
    // Counters equal what the tree holds.
    bool countersMatchTree() const {
        // Counts controllers and items in the tree under the root and compares them with the
        // state's counters, which the edits update separately.
        const TreeRules::Counts c = TreeRules::countObjects(*doc.root());
        return c.controllers == state.controllerCount() && c.items == state.itemCount();
    }
};

// Each edit of the table, applied to the sample document.
using Edit = std::function<void(Doc&)>;

// Each helper pushes one command onto the document, which applies it at once and records it for
// undo; a refused command leaves no step.
void addObject(Doc& d, std::shared_ptr<SerialObject> object) {
    d.doc.push(new AddNode(d.doc, std::move(object), QStringLiteral("add")));
}
void removeNode(Doc& d, const char* key) {
    // The node to select afterwards is the one TreeRules::nodeAfterRemoval chooses, as checked in
    // nodeSelectedAfterARemoval.
    TreeNode* n = d.node(key);
    d.doc.push(new RemoveNodes(d.doc, *n, TreeRules::nodeAfterRemoval(n), QStringLiteral("remove")));
}
void renameNode(Doc& d, const char* key, const char* name) {
    d.doc.push(new RenameNode(d.doc, *d.node(key), QString::fromUtf8(name), QStringLiteral("rename")));
}
void setFields(Doc& d, const char* key, std::vector<SetObjectFields::Value> values) {
    d.doc.push(new SetObjectFields(d.doc, *d.node(key), values, QStringLiteral("edit")));
}
void sortNode(Doc& d, const char* key) {
    d.doc.push(new SortChildren(d.doc, *d.node(key), QStringLiteral("sort")));
}

} // namespace

// Registers the std::function type so it can be a QTest data column.
Q_DECLARE_METATYPE(Edit)

class TestEditCommands : public QObject {
    Q_OBJECT

private slots:
    // QSignalSpy and QVariant::value need TreeNode* registered to hold the selection signals'
    // arguments.
    void initTestCase() { qRegisterMetaType<TreeNode*>(); }

    void undoAndRedoGiveBackTheDocument_data() {
        // Every row edits the sample document. Several rows push more than one command, and the
        // test undoes and redoes all of them.
        QTest::addColumn<Edit>("edit");
        QTest::newRow("add controller") << Edit([](Doc& d) { addObject(d, controller("RC3")); });
        QTest::newRow("add alias controller")
            << Edit([](Doc& d) { addObject(d, controller("RC0", 1)); });
        QTest::newRow("add item to a group")
            << Edit([](Doc& d) { addObject(d, item("RC1", "[G1]Flow", true)); });
        QTest::newRow("add item to a controller")
            << Edit([](Doc& d) { addObject(d, item("RC2", "Level2")); });
        QTest::newRow("add group") << Edit([](Doc& d) { addObject(d, group("RC2", "G2")); });
        QTest::newRow("remove the default controller")
            << Edit([](Doc& d) { removeNode(d, "Engine\\RC1"); });
        QTest::newRow("remove a controller")
            << Edit([](Doc& d) { removeNode(d, "Engine\\RC2"); });
        QTest::newRow("remove a group") << Edit([](Doc& d) { removeNode(d, "Engine\\RC1\\G1"); });
        QTest::newRow("remove an item in a group")
            << Edit([](Doc& d) { removeNode(d, "Engine\\RC1\\G1\\Temp"); });
        QTest::newRow("remove an item") << Edit([](Doc& d) { removeNode(d, "Engine\\RC2\\温度"); });
        // One command removes three items from a group and two controllers, then asks for RC1 to
        // be selected.
        QTest::newRow("remove several items across a group and two controllers") << Edit([](Doc& d) {
            d.doc.push(new RemoveNodes(d.doc,
                                       {d.node("Engine\\RC1\\G1\\Temp"), d.node("Engine\\RC1\\Pressure"),
                                        d.node("Engine\\RC2\\温度")},
                                       d.node("Engine\\RC1"), QStringLiteral("remove 3")));
        });
        // A group and its own item are listed together, with no node to select afterwards.
        QTest::newRow("remove a group and its item together") << Edit([](Doc& d) {
            d.doc.push(new RemoveNodes(d.doc, {d.node("Engine\\RC1\\G1"), d.node("Engine\\RC1\\G1\\Temp")},
                                       nullptr, QStringLiteral("remove 2")));
        });
        QTest::newRow("rename a controller")
            << Edit([](Doc& d) { renameNode(d, "Engine\\RC1", "Line 1"); });
        // Only the letter case changes, which must still count as a change to the document.
        QTest::newRow("rename a controller in other letter case")
            << Edit([](Doc& d) { renameNode(d, "Engine\\RC2", "rc2"); });
        QTest::newRow("rename a group") << Edit([](Doc& d) { renameNode(d, "Engine\\RC1\\G1", "Zone"); });
        QTest::newRow("rename an item in a group")
            << Edit([](Doc& d) { renameNode(d, "Engine\\RC1\\G1\\Temp", "T2"); });
        QTest::newRow("rename an item")
            << Edit([](Doc& d) { renameNode(d, "Engine\\RC1\\Pressure", "P"); });
        // Controller A and its items z and Y are added first so sorting has something to reorder;
        // the row leaves four commands to undo.
        QTest::newRow("sort the root") << Edit([](Doc& d) {
            addObject(d, controller("A"));
            addObject(d, item("A", "z"));
            addObject(d, item("A", "Y"));
            sortNode(d, "Engine");
        });
        // Disabling and linking Temp also changes its image, which undo must restore too.
        QTest::newRow("set item fields, its image with them") << Edit([](Doc& d) {
            setFields(d, "Engine\\RC1\\G1\\Temp",
                      {{"m_bEnabled", false}, {"LinkItem", QStringLiteral("RC2\\温度")},
                       {"m_lAttribute", qint32(2)}, {"m_strDescription", QStringLiteral("x")}});
        });
        QTest::newRow("set controller fields") << Edit([](Doc& d) {
            setFields(d, "Engine\\RC2", {{"m_bEnabled", false}, {"m_lSamplingRate", qint32(50)}});
        });
        QTest::newRow("set workspace fields") << Edit([](Doc& d) {
            setFields(d, "Engine", {{"m_lRetryCnt", qint32(-1)}, {"m_strDefCtrlName", QStringLiteral("RC2")}});
        });
        QTest::newRow("replace in the descriptions of several items") << Edit([](Doc& d) {
            // Each node gets its own new description in one command.
            d.doc.push(new ReplaceInItems(
                d.doc, "m_strDescription",
                {{d.node("Engine\\RC1\\G1\\Temp"), QStringLiteral("窯の温度")},
                 {d.node("Engine\\RC2\\温度"), QStringLiteral("説明")},
                 {d.node("Engine\\RC1\\Pressure"), QStringLiteral("new")}},
                QStringLiteral("Replace in 3 items")));
        });
        QTest::newRow("replace a whole link list, its image with it") << Edit([](Doc& d) {
            // An empty text replaces Pressure's whole link list, and with the link gone its image
            // changes as well.
            d.doc.push(new ReplaceInItems(d.doc, "LinkItem", {{d.node("Engine\\RC1\\Pressure"), QString()}},
                                          QStringLiteral("Replace in 1 items")));
        });
        QTest::newRow("sort a controller") << Edit([](Doc& d) {
            // Flow is added last under RC1, out of order, so the sort has to move it.
            addObject(d, item("RC1", "Flow"));
            sortNode(d, "Engine\\RC1");
        });
    }

    void undoAndRedoGiveBackTheDocument() {
        QFETCH(Edit, edit);
        Doc d;
        // A selection and a default controller other than the first are set before the snapshot,
        // so the test sees whether undo restores them.
        d.doc.nodes().setSelectedNode(d.node("Engine\\RC1\\G1\\Temp"));
        d.doc.setDefaultController(QStringLiteral("RC2"));
        d.state.setModified(false);
        const Snapshot before = d.snapshot();

        edit(d);
        const Snapshot after = d.snapshot();
        QVERIFY(after != before);
        QVERIFY(d.state.isModified());
        QVERIFY(d.countersMatchTree());
        // The number of steps comes from the stack, so edits made of several commands are undone
        // completely.
        const int steps = d.doc.undoStack().count();
        QVERIFY(steps >= 1);

        // Two rounds show that undo and redo can be repeated with the same result.
        for (int round = 0; round < 2; ++round) {
            d.state.setModified(false);
            for (int i = 0; i < steps; ++i)
                d.doc.undoStack().undo();
            QCOMPARE(d.snapshot(), before);
            QVERIFY(d.state.isModified()); // undo is an edit like any other
            for (int i = 0; i < steps; ++i)
                d.doc.undoStack().redo();
            QCOMPARE(d.snapshot(), after);
            QVERIFY(d.countersMatchTree());
        }
    }

    void settingFieldsKeepsOnlyRealChanges() {
        Doc d;
        TreeNode* temp = d.node("Engine\\RC1\\G1\\Temp");
        // Temp's item object, used to build values equal to its current ones.
        auto* item = TreeRules::itemOf(temp);
        const qint32 image = temp->image();
        // Values equal to the current ones, a read-only member and an unknown member all drop out,
        // so the command built from them changes nothing.
        SetObjectFields same(d.doc, *temp,
                             {{"m_bEnabled", item->m_bEnabled},
                              {"m_strVarName", item->m_strVarName},
                              {"ClassAttribute", qint16(7)}, // read-only
                              {"NoSuchMember", 1}},
                             QStringLiteral("edit"));
        QVERIFY(same.changesNothing());

        // A value of another type counts by what the member makes of it.
        SetObjectFields some(d.doc, *temp,
                             {{"m_lAttribute", QStringLiteral("%1").arg(item->m_lAttribute)},
                              {"m_bEnabled", !item->m_bEnabled},
                              {"m_lForceChange", QStringLiteral("2")}},
                             QStringLiteral("edit"));
        // m_lAttribute, given as the text of its own value, converts to the same number and drops
        // out. The flipped flag and m_lForceChange 2 remain, in the order given.
        QCOMPARE(some.changedMembers(),
                 (std::vector<std::string_view>{"m_bEnabled", "m_lForceChange"}));

        // fieldsChanged fires once when the command is done and once more when it is undone.
        QSignalSpy told(&d.doc, &ConfigDocument::fieldsChanged);
        setFields(d, "Engine\\RC1\\G1\\Temp", {{"m_bEnabled", false}});
        QCOMPARE(told.count(), 1);
        QVERIFY(temp->image() != image); // a disabled item looks different
        d.doc.undoStack().undo();
        QCOMPARE(told.count(), 2);
        QCOMPARE(temp->image(), image);
        QVERIFY(item->m_bEnabled);
    }

    void theStoredDefaultControllerFollowsTheListWithinEdits() {
        Doc d;
        // Stored and chosen default are both RC2 before the removal.
        d.doc.setStoredDefaultController(QStringLiteral("RC2"));
        d.doc.setDefaultController(QStringLiteral("RC2"));
        removeNode(d, "Engine\\RC2"); // the chosen one goes: the first is chosen and stored
        QCOMPARE(d.doc.defaultController(), QStringLiteral("RC1"));
        QCOMPARE(d.doc.storedDefaultController(), QStringLiteral("RC1"));
        // Undo through the document restores both the choice and the stored name, and no edit is
        // left in progress.
        d.doc.undo();
        QCOMPARE(d.doc.defaultController(), QStringLiteral("RC2"));
        QCOMPARE(d.doc.storedDefaultController(), QStringLiteral("RC2"));
        QVERIFY(!d.doc.isApplyingEdit());
        // Outside edits (reading a document) the stored name is left as it is.
        d.doc.setStoredDefaultController(QStringLiteral("Gone"));
        // Called outside an edit, the rebuild leaves alone a stored name that no controller has.
        d.doc.RefreshDefaultCtrlList(false);
        QCOMPARE(d.doc.storedDefaultController(), QStringLiteral("Gone"));
    }

    void refusedAddLeavesNoHistory() {
        Doc d;
        const Snapshot before = d.snapshot();
        addObject(d, controller("rc1")); // a sibling differs only in letter case
        addObject(d, item("RC9", "I")); // no such controller
        // Neither refused add changes the document or the counters, and neither leaves a step.
        QCOMPARE(d.snapshot(), before);
        QCOMPARE(d.doc.undoStack().count(), 0);
    }

    void undoOfARemovePutsBackTheSameNodes() {
        Doc d;
        // Pointers are taken before the removal, so undo can be checked to bring back the very
        // same nodes and object rather than copies, with RC1 first under the root again.
        TreeNode* rc1 = d.node("Engine\\RC1");
        TreeNode* temp = d.node("Engine\\RC1\\G1\\Temp");
        const SerialObject* object = temp->tag().get();
        removeNode(d, "Engine\\RC1");
        QVERIFY(!d.node("Engine\\RC1\\G1\\Temp"));
        d.doc.undoStack().undo();
        QCOMPARE(d.node("Engine\\RC1"), rc1);
        QCOMPARE(d.node("Engine\\RC1\\G1\\Temp"), temp);
        QCOMPARE(temp->tag().get(), object);
        QCOMPARE(rc1->siblingIndex(), 0);
    }

    void renamingAControllerRekeysEverythingBeneathIt() {
        Doc d;
        d.doc.setDefaultController(QStringLiteral("RC2"));
        renameNode(d, "Engine\\RC1", "Line 1");
        // The node is found under its new key, and its text and both controller name members carry
        // the new name.
        TreeNode* ctrl = d.node("Engine\\Line 1");
        QVERIFY(ctrl);
        QCOMPARE(ctrl->text(), QStringLiteral("Line 1"));
        const auto* c = TreeRules::controllerOf(ctrl);
        QCOMPARE(c->RSQLCtrlName, QStringLiteral("Line 1"));
        QCOMPARE(c->m_strCtrlName, QStringLiteral("Line 1"));
        QVERIFY(!d.node("Engine\\RC1"));
        QVERIFY(!d.node("Engine\\RC1\\G1\\Temp"));
        const char* const keys[] = {"Engine\\Line 1\\G1", "Engine\\Line 1\\G1\\Temp",
                                    "Engine\\Line 1\\Pressure"};
        // Every descendant is rekeyed, each key equal to its path in the tree.
        for (const char* key : keys) {
            TreeNode* n = d.node(key);
            QVERIFY2(n, key);
            QCOMPARE(n->key(), n->FullPath());
        }
        // Group and item objects carry the new controller name too, and the item's full name
        // equals its new key.
        QCOMPARE(TreeRules::groupOf(d.node(keys[0]))->m_strCtrlName, QStringLiteral("Line 1"));
        const auto* temp = TreeRules::itemOf(d.node(keys[1]));
        QCOMPARE(temp->m_strCtrlName, QStringLiteral("Line 1"));
        QCOMPARE(temp->FullName(), QString::fromUtf8(keys[1]));
        QCOMPARE(TreeRules::itemOf(d.node(keys[2]))->m_strCtrlName, QStringLiteral("Line 1"));
        // The default-controller list follows the new name and keeps its choice.
        QCOMPARE(d.doc.defaultControllers(), (QStringList{"Line 1", "RC2"}));
        QCOMPARE(d.doc.defaultController(), QStringLiteral("RC2"));
        // Renaming the chosen controller moves the choice to the first one; undo takes it back.
        renameNode(d, "Engine\\RC2", "Line 2");
        QCOMPARE(d.doc.defaultController(), QStringLiteral("Line 1"));
        d.doc.undoStack().undo();
        QCOMPARE(d.doc.defaultController(), QStringLiteral("RC2"));
    }

    void renamingAGroupRenamesItsItemsPrefix() {
        Doc d;
        renameNode(d, "Engine\\RC1\\G1", "Zone");
        TreeNode* temp = d.node("Engine\\RC1\\Zone\\Temp");
        QVERIFY(temp);
        // The group object takes the new name, and its item's name prefix changes from [G1] to
        // [Zone].
        QCOMPARE(TreeRules::groupOf(temp->parent())->m_strGrpName, QStringLiteral("Zone"));
        QCOMPARE(TreeRules::itemOf(temp)->m_strItemName, QStringLiteral("[Zone]Temp"));
        // A later rename of the item keeps the group's new name in the prefix.
        renameNode(d, "Engine\\RC1\\Zone\\Temp", "Heat");
        TreeNode* heat = d.node("Engine\\RC1\\Zone\\Heat");
        QVERIFY(heat);
        // Renaming the item keeps the same node object under its new key.
        QCOMPARE(heat, temp);
        QCOMPARE(TreeRules::itemOf(heat)->m_strItemName, QStringLiteral("[Zone]Heat"));
        QCOMPARE(TreeRules::itemOf(heat)->FullName(), heat->key());
        QCOMPARE(heat->text(), QStringLiteral("Heat"));
    }

    void countersAfterRemovals_data() {
        // Rows give the node to remove and both counters expected after the removal.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("controllers");
        QTest::addColumn<int>("items");
        // C holds A and B directly and G with X, Y and Z; D holds one item.
        QTest::newRow("controller with two items and a group of three") << "Engine\\C" << 1 << 1;
        QTest::newRow("group of three") << "Engine\\C\\G" << 2 << 3;
        QTest::newRow("item in a group") << "Engine\\C\\G\\Y" << 2 << 5;
        QTest::newRow("item") << "Engine\\D\\E" << 2 << 5;
        QTest::newRow("controller with one item") << "Engine\\D" << 1 << 5;
    }

    void countersAfterRemovals() {
        QFETCH(QString, key);
        QFETCH(int, controllers);
        QFETCH(int, items);
        ProgramState state;
        ConfigDocument doc(state);
        // newDocument leaves only the root, so the nine adds build exactly the tree the rows
        // describe.
        doc.newDocument(22);
        for (auto& object : std::initializer_list<std::shared_ptr<SerialObject>>{
                 controller("C"), item("C", "A"), item("C", "B"), group("C", "G"),
                 item("C", "[G]X", true), item("C", "[G]Y", true), item("C", "[G]Z", true),
                 controller("D"), item("D", "E")})
            doc.push(new AddNode(doc, object, QString()));
        QCOMPARE(state.controllerCount(), 2);
        QCOMPARE(state.itemCount(), 6);
        // The spy is attached after the adds, so it sees only the removal's signals.
        QSignalSpy counted(&doc, &ConfigDocument::countersChanged);

        TreeNode* n = doc.nodes().nodeByKey(key);
        doc.push(new RemoveNodes(doc, *n, TreeRules::nodeAfterRemoval(n), QString()));
        QCOMPARE(state.controllerCount(), controllers);
        QCOMPARE(state.itemCount(), items);
        QVERIFY(!counted.isEmpty());
        // Undo restores both counters.
        doc.undoStack().undo();
        QCOMPARE(state.controllerCount(), 2);
        QCOMPARE(state.itemCount(), 6);
    }

    // Items removed together come back selected together, the node current before current
    // again; nodes no longer in the tree are left out of such a request.
    void severalRemovedItemsSelectedAgainOnUndo() {
        Doc d;
        TreeNode* temp = d.node("Engine\\RC1\\G1\\Temp");
        TreeNode* pressure = d.node("Engine\\RC1\\Pressure");
        TreeNode* warm = d.node("Engine\\RC2\\温度");
        // Pressure is the current node before the removal.
        d.doc.nodes().setSelectedNode(pressure);
        QSignalSpy several(&d.doc, &ConfigDocument::severalSelectionRequested);
        QSignalSpy one(&d.doc, &ConfigDocument::selectionRequested);
        // The removal sends one single-node request, for RC1 as the node given to select
        // afterwards, and no multi-node one.
        d.doc.push(new RemoveNodes(d.doc, {temp, pressure, warm}, d.node("Engine\\RC1"), QString()));
        QCOMPARE(one.count(), 1);
        QCOMPARE(one.last().at(0).value<TreeNode*>(), d.node("Engine\\RC1"));
        QVERIFY(several.isEmpty());
        // Undo asks for all three nodes in the order given, with the formerly current node as
        // current, and the document's selection follows.
        d.doc.undo();
        QCOMPARE(several.count(), 1);
        QCOMPARE(several.last().at(0).value<std::vector<TreeNode*>>(),
                 (std::vector<TreeNode*>{temp, pressure, warm}));
        QCOMPARE(several.last().at(1).value<TreeNode*>(), pressure);
        QCOMPARE(d.doc.selectedNode(), pressure);

        // Of two asked for, one has gone: it is selected alone.
        d.doc.push(new RemoveNodes(d.doc, *warm, nullptr, QString()));
        one.clear();
        d.doc.requestSelection({temp, warm}, warm);
        // The multi-node count stays at 1 from the undo above; the one new request selects temp
        // alone.
        QCOMPARE(several.count(), 1);
        QCOMPARE(one.count(), 1);
        QCOMPARE(one.last().at(0).value<TreeNode*>(), temp);
    }

    void nodeSelectedAfterARemoval_data() {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("selected");
        // Engine / C1 (G (X, Y), A, B), C2 (Only), C3 (G2)
        QTest::newRow("previous sibling") << "Engine\\C1\\B" << "Engine\\C1\\A";
        QTest::newRow("previous sibling is a group: the parent") << "Engine\\C1\\A" << "Engine\\C1";
        QTest::newRow("next sibling") << "Engine\\C1\\G\\X" << "Engine\\C1\\G\\Y";
        QTest::newRow("item in a group: previous sibling") << "Engine\\C1\\G\\Y" << "Engine\\C1\\G\\X";
        QTest::newRow("only item: its controller") << "Engine\\C2\\Only" << "Engine\\C2";
        QTest::newRow("only group: its controller") << "Engine\\C3\\G2" << "Engine\\C3";
        // Among controllers the same rule holds: C1 takes the next one, C2, and C3 takes the
        // previous one, C2.
        QTest::newRow("first controller: the next") << "Engine\\C1" << "Engine\\C2";
        QTest::newRow("controller: the previous") << "Engine\\C3" << "Engine\\C2";
    }

    void nodeSelectedAfterARemoval() {
        QFETCH(QString, removed);
        QFETCH(QString, selected);
        ProgramState state;
        ConfigDocument doc(state);
        doc.newDocument(22);
        // Added in this order, so C1's children are G, A and B, and G holds X and Y.
        for (auto& object : std::initializer_list<std::shared_ptr<SerialObject>>{
                 controller("C1"), group("C1", "G"), item("C1", "[G]X", true),
                 item("C1", "[G]Y", true), item("C1", "A"), item("C1", "B"), controller("C2"),
                 item("C2", "Only"), controller("C3"), group("C3", "G2")})
            doc.push(new AddNode(doc, object, QString()));
        TreeNode* asked = nullptr;
        // Records the node of the last single-node request so it can be matched with the
        // selection.
        connect(&doc, &ConfigDocument::selectionRequested, this, [&](TreeNode* n) { asked = n; });
        TreeNode* n = doc.nodes().nodeByKey(removed);
        doc.push(new RemoveNodes(doc, *n, TreeRules::nodeAfterRemoval(n), QString()));
        QCOMPARE(doc.selectedNode()->key(), selected);
        QCOMPARE(asked, doc.selectedNode());
        // The only controller goes: the root is selected.
        if (removed == QLatin1String("Engine\\C1")) {
            // After C1 was removed in this row, removing C2 and C3 leaves no controller.
            for (const char* key : {"Engine\\C2", "Engine\\C3"}) {
                TreeNode* c = doc.nodes().nodeByKey(QString::fromLatin1(key));
                doc.push(new RemoveNodes(doc, *c, TreeRules::nodeAfterRemoval(c), QString()));
            }
            QCOMPARE(doc.selectedNode(), doc.root());
            QVERIFY(doc.defaultControllers().isEmpty());
            QCOMPARE(doc.defaultControllerIndex(), -1);
        }
    }

    void sortingTheRootSortsEveryLevelOnce() {
        ProgramState state;
        ConfigDocument doc(state);
        doc.newDocument(22);
        for (auto& object : std::initializer_list<std::shared_ptr<SerialObject>>{
                 controller("b"), item("b", "Zed"), group("b", "grp"), item("b", "alpha"),
                 item("b", "[grp]y", true), item("b", "[grp]X", true), controller("A"),
                 controller("c"), controller("B2")})
            doc.push(new AddNode(doc, object, QString()));
        // One command orders the root's children, each controller's children and each group's
        // children.
        doc.push(new SortChildren(doc, *doc.root(), QString()));
        const auto texts = [](const TreeNode* n) {
            QStringList t;
            for (const auto& c : n->children())
                t << c->text();
            return t;
        };
        // The order ignores letter case: A, b, B2, c at the root; alpha, grp, Zed inside b; X
        // before y inside grp.
        QCOMPARE(texts(doc.root()), (QStringList{"A", "b", "B2", "c"}));
        TreeNode* b = doc.nodes().nodeByKey(QStringLiteral("Engine\\b"));
        QCOMPARE(texts(b), (QStringList{"alpha", "grp", "Zed"}));
        QCOMPARE(texts(b->childByText(QStringLiteral("grp"))), (QStringList{"X", "y"}));
        QVERIFY(!doc.root()->isSorted());
        // Later insertions append at the end; the default-controller list follows the tree
        // when it is next rebuilt.
        doc.push(new AddNode(doc, controller("0"), QString()));
        // Controller 0 goes last, after c, although it would sort first.
        QCOMPARE(texts(doc.root()).last(), QStringLiteral("0"));
        QCOMPARE(doc.defaultControllers(), (QStringList{"A", "b", "B2", "c", "0"}));
        // Sorting what is sorted already adds nothing to the history.
        const int steps = doc.undoStack().count();
        doc.push(new SortChildren(doc, *b, QString()));
        QCOMPARE(doc.undoStack().count(), steps);
    }

    void ddeStrings_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // A DDE string is =Pellor|'controller'!'item name', with the item name including its group
        // prefix as stored.
        const QString a = "=Pellor|'C'!'A'", b = "=Pellor|'C'!'B'", c = "=Pellor|'C'!'[G]C'";
        QTest::newRow("item") << "Engine\\C\\A" << a;
        QTest::newRow("item in a group") << "Engine\\C\\G\\C" << c;
        // A controller joins its items with tabs in tree order: A, then the group's [G]C, then B,
        // which was added after G.
        QTest::newRow("controller: items in tree order") << "Engine\\C" << a + '\t' + c + '\t' + b;
        QTest::newRow("group") << "Engine\\C\\G" << c;
        // A group, a controller or the root with no items below gives an empty string.
        QTest::newRow("empty group") << "Engine\\D\\E" << "";
        QTest::newRow("controller without items") << "Engine\\D" << "";
        QTest::newRow("root") << "Engine" << "";
    }

    void ddeStrings() {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        ProgramState state;
        ConfigDocument doc(state);
        doc.newDocument(22);
        for (auto& object : std::initializer_list<std::shared_ptr<SerialObject>>{
                 controller("C"), item("C", "A"), group("C", "G"), item("C", "[G]C", true),
                 item("C", "B"), controller("D"), group("D", "E")})
            doc.push(new AddNode(doc, object, QString()));
        QCOMPARE(DdeString::MakeDdeString(*doc.nodes().nodeByKey(key)), expected);
    }

    // A few hundred random edits, undone to the start and redone to the end, pass through
    // the very documents each edit left.
    void randomEditsUndoAndRedoThroughTheSameDocuments() {
        ProgramState state;
        ConfigDocument doc(state);
        doc.newDocument(22);
        // Fixed seed, so any failure repeats with the same edits.
        QRandomGenerator random(20261212);
        std::vector<Snapshot> history;
        // Snapshots go through fixtures::serialize instead of saving to a file.
        const auto snap = [&] {
            return Snapshot{fixtures::serialize(doc.nodes()).toUtf8(), state.controllerCount(),
                            state.itemCount(), doc.defaultControllers(),
                            doc.defaultControllerIndex(), doc.nodes().Count()};
        };
        history.push_back(snap());
        // Breadth-first list of every node, root first, rebuilt before each edit.
        const auto nodes = [&] {
            std::vector<TreeNode*> all{doc.root()};
            for (size_t i = 0; i < all.size(); ++i)
                for (const auto& c : all[i]->children())
                    all.push_back(c.get());
            return all;
        };
        int serial = 0;
        // Loops until 300 steps are on the stack; refused or skipped draws do not count.
        while (doc.undoStack().count() < 300) {
            const auto all = nodes();
            TreeNode* n = all[random.bounded(int(all.size()))];
            // Names cycle through 40 numbers and start in lower case one time in four, so adds and
            // renames often meet names or letter cases already present.
            const QString name = (random.bounded(4) == 0 ? QStringLiteral("n%1") : QStringLiteral("N%1"))
                                     .arg(serial++ % 40);
            const int before = doc.undoStack().count();
            // Each draw picks one of six cases: 0 adds a controller, alias or not; 1 and 2 add
            // below n's controller; 3 removes; 4 renames; 5 sorts.
            switch (random.bounded(6)) {
            case 0:
                doc.push(new AddNode(doc, controller(name, random.bounded(2)), QString()));
                break;
            case 1:
            case 2: {
                // n itself if it is a controller, otherwise its parent controller; the root has
                // none, and then nothing is added.
                TreeNode* ctrl = TreeRules::controllerOf(n) ? n : TreeRules::GetParentController(n);
                if (!ctrl)
                    break;
                // Below a group, half the time an item with that group's prefix; otherwise a group
                // one time in three, and a plain item on the controller the rest of the time.
                if (TreeRules::groupOf(n->parent()) && random.bounded(2))
                    doc.push(new AddNode(doc, item(ctrl->text(), '[' + n->parent()->text() + ']' + name, true), QString()));
                else if (random.bounded(3) == 0)
                    doc.push(new AddNode(doc, group(ctrl->text(), name), QString()));
                else
                    doc.push(new AddNode(doc, item(ctrl->text(), name), QString()));
                break;
            }
            case 3:
                // Only a third of these draws remove, and never the root, so the tree tends to
                // grow over the run.
                if (n->parent() && random.bounded(3) == 0)
                    doc.push(new RemoveNodes(doc, *n, TreeRules::nodeAfterRemoval(n), QString()));
                break;
            case 4: {
                if (!n->parent())
                    break;
                bool clash = false;
                // Only an exact clash with a sibling's text is filtered here; a rename the command
                // refuses adds no step and is caught by the step check below.
                for (const auto& s : n->parent()->children())
                    clash = clash || s->text() == name;
                if (!clash)
                    doc.push(new RenameNode(doc, *n, name, QString()));
                break;
            }
            default:
                // Items have no children to sort.
                if (!TreeRules::itemOf(n))
                    doc.push(new SortChildren(doc, *n, QString()));
                break;
            }
            // Only edits that added a step are recorded, so history[i] is the document after i
            // steps.
            if (doc.undoStack().count() > before) {
                history.push_back(snap());
                // After every recorded step, the item counter must match the tree.
                QVERIFY(TreeRules::countObjects(*doc.root()).items == state.itemCount());
            }
        }
        // Starting from the second-last snapshot, each undo must land on the one before it, down
        // to the new document at index 0.
        for (int i = int(history.size()) - 2; i >= 0; --i) {
            doc.undoStack().undo();
            QVERIFY2(snap() == history[size_t(i)], qPrintable(QStringLiteral("undo to %1").arg(i)));
        }
        // Redo then walks forward through the same snapshots to the last one.
        for (size_t i = 1; i < history.size(); ++i) {
            doc.undoStack().redo();
            QVERIFY2(snap() == history[i], qPrintable(QStringLiteral("redo to %1").arg(i)));
        }
    }

    void newAndOpenStartWithAnEmptyHistory() {
        Doc d;
        removeNode(d, "Engine\\RC1");
        QVERIFY(d.doc.undoStack().canUndo());
        // Starting a new document drops the undo history, the counters and every node but the
        // root.
        d.doc.newDocument(22);
        QCOMPARE(d.doc.undoStack().count(), 0);
        QCOMPARE(d.state.controllerCount(), 0);
        QCOMPARE(d.doc.nodes().Count(), 1);
    }
};

int runEditCommandsTests(int argc, char** argv) {
    // Runs every test slot of the class with the program's arguments.
    TestEditCommands t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_EditCommands.moc"
