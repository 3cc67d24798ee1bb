/*
 * Checks how TreeRules places controllers, groups and items in a document's NodeTree. It covers
 * keys built from the root text and backslash-joined names, case-insensitive refusal of
 * duplicates, the image each node takes from its object's fields, and the climb from any node to
 * its controller. It also checks how ConfigDocument rebuilds its default-controller list and
 * chosen index from the controller nodes as they come and go. Each slot builds its own Fixture,
 * adds objects through the static TreeRules calls, and then looks nodes up again by key.
 */
#include "NodeObjects.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeImages.h"

#include <QSignalSpy>
#include <QTest>

using namespace pellor;
using fixtures::controller;
using fixtures::group;
using fixtures::item;

namespace {

// A new document: only the "Engine" root.
struct Fixture {
    // Declared before doc, so it is constructed first and destroyed last; doc is built from it.
    ProgramState state;
    ConfigDocument doc{state};
    // Initialised after doc because members are built in declaration order, so doc.nodes() already
    // exists here; the pointer is valid only while this Fixture lives.
    NodeTree* nodes = &doc.nodes();
    // Runs after every member is built, so each test starts from a document that holds nothing but
    // the root.
    Fixture() { doc.newDocument(22); }
};

} // namespace

class TestTreeRules : public QObject {
    Q_OBJECT

private slots:
    // A controller's key is the root's key, a backslash and its name, and its node's parent is the
    // document root itself.
    void controllersAreKeyedUnderTheRootAndRefuseCaseInsensitiveDuplicates() {
        Fixture f;
        QVERIFY(TreeRules::AddCtrlList(*f.nodes, controller(QStringLiteral("RC1"))));
        // Differs from "RC1" only in case, so AddCtrlList returns false and the tree keeps one
        // controller.
        QVERIFY(!TreeRules::AddCtrlList(*f.nodes, controller(QStringLiteral("rc1"))));
        TreeNode* node = f.nodes->nodeByKey(QStringLiteral("Engine\\RC1"));
        QVERIFY(node);
        QCOMPARE(node->text(), QStringLiteral("RC1"));
        QCOMPARE(node->parent(), f.doc.root());
        // The default list is rebuilt from the controller nodes before it is read.
        f.doc.RefreshDefaultCtrlList();
        QCOMPARE(f.doc.defaultControllers(), QStringList{QStringLiteral("RC1")});
    }

    // Each row pairs a controller type with the image its node is expected to get when inserted; a
    // type the rules do not handle leaves image 0.
    void insertedControllerImages_data() {
        QTest::addColumn<qint32>("type");
        QTest::addColumn<qint32>("image");
        QTest::newRow("plain") << 0 << 1;
        QTest::newRow("alias") << 1 << 44;
        QTest::newRow("other type: no image") << 5 << 0;
    }
    // One controller named "C" per row, so its key is always "Engine\\C".
    void insertedControllerImages() {
        QFETCH(qint32, type);
        QFETCH(qint32, image);
        Fixture f;
        QVERIFY(TreeRules::AddCtrlList(*f.nodes, controller(QStringLiteral("C"), type)));
        QCOMPARE(f.nodes->nodeByKey(QStringLiteral("Engine\\C"))->image(), image);
    }

    // The same bracketed name becomes two different nodes depending on the member flag, which is
    // why the two items below do not collide.
    void groupMemberLandsUnderItsGroup() {
        Fixture f;
        QVERIFY(TreeRules::AddCtrlList(*f.nodes, controller(QStringLiteral("C1"))));
        auto g = std::make_shared<clsPellorGroup>();
        g->Initialize(QStringLiteral("C1"), QStringLiteral("G1"));
        // G1 gets the key "Engine\\C1\\G1", under which member items are placed.
        QVERIFY(TreeRules::AddGrpList(*f.nodes, g));
        QVERIFY(!TreeRules::AddGrpList(*f.nodes, g)); // same name again

        // As a member, "[G1]Temp" is split: the bracketed part chooses the group node and the rest
        // becomes the node text, giving key "Engine\\C1\\G1\\Temp".
        QVERIFY(TreeRules::AddItemList(*f.nodes, item(QStringLiteral("C1"), QStringLiteral("[G1]Temp"), true)));
        TreeNode* member = f.nodes->nodeByKey(QStringLiteral("Engine\\C1\\G1\\Temp"));
        QVERIFY(member);
        QCOMPARE(member->text(), QStringLiteral("Temp"));
        QCOMPARE(member->parent()->key(), QStringLiteral("Engine\\C1\\G1"));
        // The group node's image is checked through the member's parent, after a member has been
        // added.
        QCOMPARE(member->parent()->image(), 46);

        // Without the member flag the brackets are plain name text, so the node sits directly
        // under the controller with key "Engine\\C1\\[G1]Temp".
        QVERIFY(TreeRules::AddItemList(*f.nodes, item(QStringLiteral("C1"), QStringLiteral("[G1]Temp"), false)));
        TreeNode* direct = f.nodes->nodeByKey(QStringLiteral("Engine\\C1\\[G1]Temp"));
        QVERIFY(direct);
        QCOMPARE(direct->text(), QStringLiteral("[G1]Temp"));
        QCOMPARE(direct->parent()->key(), QStringLiteral("Engine\\C1"));
        // Every item node's key is its item's full name.
        for (TreeNode* n : {member, direct})
            QCOMPARE(n->key(), static_cast<clsPellorItem*>(n->tag().get())->FullName());
    }

    // An item needs its controller, and a member also needs its group. The count at the end is 3,
    // namely the root, C1 and Temp, so Count includes the root and nothing refused was added.
    void itemsRefuseMissingParentsAndCaseInsensitiveDuplicates() {
        Fixture f;
        // No "Engine\\Nowhere" node exists, so the item has no parent and is refused.
        QVERIFY(!TreeRules::AddItemList(*f.nodes, item(QStringLiteral("Nowhere"), QStringLiteral("I1"))));
        QVERIFY(TreeRules::AddCtrlList(*f.nodes, controller(QStringLiteral("C1"))));
        // C1 exists but has no group "NoGroup", so the member has nowhere to go.
        QVERIFY(
            !TreeRules::AddItemList(*f.nodes, item(QStringLiteral("C1"), QStringLiteral("[NoGroup]I1"), true)));
        QVERIFY(TreeRules::AddItemList(*f.nodes, item(QStringLiteral("C1"), QStringLiteral("Temp"))));
        // "TEMP" matches "Temp" ignoring case and is refused like a duplicate controller.
        QVERIFY(!TreeRules::AddItemList(*f.nodes, item(QStringLiteral("C1"), QStringLiteral("TEMP"))));
        QCOMPARE(f.nodes->Count(), 3);
    }

    // LinkItemImage recomputes the node's image from the item's current fields; each change is
    // followed by a call, and the link text stays set through the later steps.
    void itemImagesFollowTheFields() {
        Fixture f;
        QVERIFY(TreeRules::AddCtrlList(*f.nodes, controller(QStringLiteral("C1"))));
        auto i = item(QStringLiteral("C1"), QStringLiteral("I1"));
        QVERIFY(TreeRules::AddItemList(*f.nodes, i));
        TreeNode* node = f.nodes->nodeByKey(i->FullName());
        // A newly added plain, enabled, unlinked item shows image 2.
        QCOMPARE(node->image(), 2);
        i->LinkItem = QStringLiteral("C2\\X");
        TreeRules::LinkItemImage(*f.nodes, *i);
        QCOMPARE(node->image(), 6);
        i->m_bEnabled = false;
        TreeRules::LinkItemImage(*f.nodes, *i);
        QCOMPARE(node->image(), 9);
        // The computed index is written back into the item as well as the node.
        QCOMPARE(i->m_lImageIndex, 9); // the object stores what the node shows
        i->m_bEnabled = true;
        i->m_lType = 2;
        i->m_lAttribute = 1;
        TreeRules::LinkItemImage(*f.nodes, *i);
        // With type 2 and attribute 1 the selected image is set to the same index as the normal
        // one.
        QCOMPARE(node->image(), 29);
        QCOMPARE(node->selectedImage(), 29);
    }

    // DispTreeImageCtrl is given the enabled flag and the controller type directly, so the result
    // does not depend on the controller object's own fields.
    void disabledAliasControllerShows45() {
        Fixture f;
        QVERIFY(TreeRules::AddCtrlList(*f.nodes, controller(QStringLiteral("C1"), 1)));
        TreeNode* node = f.nodes->nodeByKey(QStringLiteral("Engine\\C1"));
        NodeImages::DispTreeImageCtrl(*node, false, 1);
        QCOMPARE(node->image(), 45);
        QCOMPARE(static_cast<clsPellorController*>(node->tag().get())->m_lImageIndex, 45);
    }

    // GetParentController returns the controller node for the controller itself, for a member two
    // levels down, and for a direct child.
    void parentControllerOfItems() {
        Fixture f;
        QVERIFY(TreeRules::AddCtrlList(*f.nodes, controller(QStringLiteral("C1"))));
        auto g = std::make_shared<clsPellorGroup>();
        g->Initialize(QStringLiteral("C1"), QStringLiteral("G"));
        QVERIFY(TreeRules::AddGrpList(*f.nodes, g));
        QVERIFY(TreeRules::AddItemList(*f.nodes, item(QStringLiteral("C1"), QStringLiteral("[G]A"), true)));
        QVERIFY(TreeRules::AddItemList(*f.nodes, item(QStringLiteral("C1"), QStringLiteral("B"))));
        TreeNode* ctrl = f.nodes->nodeByKey(QStringLiteral("Engine\\C1"));
        QCOMPARE(TreeRules::GetParentController(ctrl), ctrl);
        QCOMPARE(TreeRules::GetParentController(f.nodes->nodeByKey(QStringLiteral("Engine\\C1\\G\\A"))),
                 ctrl);
        QCOMPARE(TreeRules::GetParentController(f.nodes->nodeByKey(QStringLiteral("Engine\\C1\\B"))),
                 ctrl);
        // MakeItemKey builds the same key the tree uses: with the member flag, "C1" and "[G]A"
        // give "Engine\\C1\\G\\A".
        QCOMPARE(TreeRules::MakeItemKey(QStringLiteral("C1"), QStringLiteral("[G]A"), true),
                 QStringLiteral("Engine\\C1\\G\\A"));
    }

    // RefreshDefaultCtrlList keeps the chosen controller by name and moves the index to where that
    // name now stands. For example, after A is removed from A, B, C, D with C chosen at 2, C is
    // found at 1.
    void defaultControllerMovesToTheFirstWhenItsNodeGoes() {
        Fixture f;
        for (const char* name : {"A", "B", "C", "D"})
            QVERIFY(TreeRules::AddCtrlList(*f.nodes, controller(QString::fromLatin1(name))));
        // First rebuild with four controllers and nothing chosen yet gives index 0.
        f.doc.RefreshDefaultCtrlList();
        QCOMPARE(f.doc.defaultControllerIndex(), 0);
        f.doc.setDefaultControllerIndex(2);
        f.doc.RefreshDefaultCtrlList();
        QCOMPARE(f.doc.defaultControllerIndex(), 2); // still "C"

        // The choice follows its name, not its position.
        f.nodes->remove(f.nodes->nodeByKey(QStringLiteral("Engine\\A")));
        f.doc.RefreshDefaultCtrlList();
        QCOMPARE(f.doc.defaultControllers(),
                 (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
        QCOMPARE(f.doc.defaultControllerIndex(), 1);

        // When the chosen controller goes, the first one becomes the choice.
        f.nodes->remove(f.nodes->nodeByKey(QStringLiteral("Engine\\C")));
        f.doc.RefreshDefaultCtrlList();
        QCOMPARE(f.doc.defaultControllers(),
                 (QStringList{QStringLiteral("B"), QStringLiteral("D")}));
        // C is gone, so the choice falls back to the first remaining name, B, at 0.
        QCOMPARE(f.doc.defaultControllerIndex(), 0);

        f.nodes->remove(f.nodes->nodeByKey(QStringLiteral("Engine\\B")));
        f.nodes->remove(f.nodes->nodeByKey(QStringLiteral("Engine\\D")));
        // The spy is created after the last removals, so it counts only signals from the rebuild
        // that empties the list.
        QSignalSpy changed(&f.doc, &ConfigDocument::defaultControllersChanged);
        f.doc.RefreshDefaultCtrlList();
        QVERIFY(f.doc.defaultControllers().isEmpty());
        // An empty list gives index -1, and that rebuild emits defaultControllersChanged exactly
        // once.
        QCOMPARE(f.doc.defaultControllerIndex(), -1);
        QCOMPARE(changed.count(), 1);
    }

    // ClearLists removes the root too, so Count is 0 and a later AddCtrlList fails for want of a
    // root.
    void clearListsEmptiesTreeAndList() {
        Fixture f;
        QVERIFY(TreeRules::AddCtrlList(*f.nodes, controller(QStringLiteral("A"))));
        f.doc.ClearLists();
        QCOMPARE(f.nodes->Count(), 0);
        QVERIFY(f.doc.defaultControllers().isEmpty());
        QVERIFY(!TreeRules::AddCtrlList(*f.nodes, controller(QStringLiteral("B")))); // no root any more
    }
};

// Runs every slot of the class and returns the QTest::qExec result, which is 0 when all passed.
int runTreeRulesTests(int argc, char** argv) {
    TestTreeRules t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_TreeRules.moc"
