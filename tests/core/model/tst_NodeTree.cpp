// The configuration tree as data: keys, case-insensitive child texts, paths, sibling links,
// removal, and trees far wider and deeper than any document.
#include "core/model/NodeHashIndex.h"
#include "core/model/KeyHash.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"

#include <QTest>

using namespace pellor;

namespace {

// Engine
//   RC1
//     G1
//       Temp
//     Pressure
//   RC2
struct SmallTree {
    // Owns the nodes; the raw pointers below come from the shared pointers that add returns, and
    // they stay valid while the tree holds the nodes.
    NodeTree tree;
    TreeNode* root;
    TreeNode* rc1;
    TreeNode* g1;
    TreeNode* temp;
    TreeNode* pressure;
    TreeNode* rc2;

    // Each key is the full backslash path of its node, and each text is the last piece of that
    // path, which makes FullPath match the key until a text changes.
    SmallTree() {
        root = tree.add(nullptr, "Engine", "Engine").get();
        rc1 = tree.add(root, "Engine\\RC1", "RC1").get();
        g1 = tree.add(rc1, "Engine\\RC1\\G1", "G1").get();
        temp = tree.add(g1, "Engine\\RC1\\G1\\Temp", "Temp").get();
        pressure = tree.add(rc1, "Engine\\RC1\\Pressure", "Pressure").get();
        rc2 = tree.add(root, "Engine\\RC2", "RC2").get();
    }
};

} // namespace

class TestNodeTree : public QObject {
    Q_OBJECT

private slots:
    void keysAreUniqueAndCaseSensitive();
    void rekeyFreesTheOldKey();
    void childLookupIgnoresCase_data();
    void childLookupIgnoresCase();
    void renamedChildIsFoundByItsNewText();
    void fullPathJoinsTextsWithBackslashes();
    void siblingLinks();
    void removeDropsTheSubtreeFromEveryIndex();
    void removedKeysAndTextsCanBeAddedAgain();
    void selectionAndVisibility();
    void hundredThousandChildren();
    void hundredThousandLevels();
    void nodeKeptAfterItsTreeIsCleared();
    void takenSubtreeGoesBackWhereItWas();
    void insertRefusesWhatDoesNotFit();
    void reorderTakesOnlyPermutations();
    void hashIndexAgreesWithAPlainList();
    void keyHashOfPiecesIsTheHashOfTheWhole();
};

// Keys must be unique across the whole tree, and their case matters. A refused add returns an
// empty pointer and leaves the counts unchanged.
void TestNodeTree::keysAreUniqueAndCaseSensitive() {
    NodeTree tree;
    auto root = tree.add(nullptr, "Engine", "Engine");
    QVERIFY(root);
    QVERIFY(!tree.add(nullptr, "Engine", "Other"));
    QVERIFY(!tree.add(root.get(), "Engine", "Child"));
    QCOMPARE(tree.Count(), 1);
    QCOMPARE(root->childCount(), 0);

    auto lower = tree.add(nullptr, "engine", "engine");
    QVERIFY(lower);
    QCOMPARE(tree.nodeByKey("engine"), lower.get());
    QCOMPARE(tree.nodeByKey("Engine"), root.get());
    QCOMPARE(tree.nodeByKey("ENGINE"), nullptr);

    // Nodes without a key are not indexed and may be many.
    QVERIFY(tree.add(root.get()));
    QVERIFY(tree.add(root.get()));
    QCOMPARE(tree.Count(), 4);
    QCOMPARE(tree.nodeByKey(QString()), nullptr);

    // A node of another tree is no parent here.
    NodeTree other;
    // A parent from another tree is refused, and nothing is added to this tree.
    QVERIFY(!other.add(root.get(), "X", "X"));
    QCOMPARE(other.Count(), 0);
}

void TestNodeTree::rekeyFreesTheOldKey() {
    SmallTree t;
    // setKey refuses a key that another node holds and keeps the old one. A successful rekey frees
    // the old key, so a new node can take it.
    QVERIFY(!t.temp->setKey("Engine\\RC2"));
    QCOMPARE(t.temp->key(), QStringLiteral("Engine\\RC1\\G1\\Temp"));

    QVERIFY(t.temp->setKey("Engine\\RC1\\G1\\Temp2"));
    QCOMPARE(t.tree.nodeByKey("Engine\\RC1\\G1\\Temp2"), t.temp);
    QCOMPARE(t.tree.nodeByKey("Engine\\RC1\\G1\\Temp"), nullptr);
    QVERIFY(t.tree.add(t.g1, "Engine\\RC1\\G1\\Temp", "Temp"));

    // Through the member table, as the serializer sets it.
    QVERIFY(!t.pressure->setProperty("Key", Variant(QStringLiteral("Engine"))));
    QCOMPARE(t.pressure->key(), QStringLiteral("Engine\\RC1\\Pressure"));
}

// Rows for text lookup, which must match the whole text while ignoring case across Unicode: final
// sigma, the Kelvin sign against k, and a letter outside the BMP against its small form. Prefixes
// and longer texts do not match, and among equal texts the first child wins.
void TestNodeTree::childLookupIgnoresCase_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<int>("found"); // position among the children, -1 none

    QTest::newRow("other case") << QStringList{"Temp"} << "TEMP" << 0;
    QTest::newRow("same case") << QStringList{"a", "Temp"} << "Temp" << 1;
    QTest::newRow("first of two") << QStringList{"Temp", "temp"} << "tEmP" << 0;
    QTest::newRow("non-ASCII") << QStringList{"x", "Äpfel"} << "äPFEL" << 1;
    QTest::newRow("final sigma") << QStringList{"ΟΔΟΣ"} << "οδος" << 0;
    QTest::newRow("Kelvin sign") << QStringList{"\u212A1"} << "k1" << 0;
    QTest::newRow("beyond the BMP") << QStringList{"a", "\U00010400x"} << "\U00010428X" << 1;
    QTest::newRow("prefix only") << QStringList{"Temp"} << "Tem" << -1;
    QTest::newRow("longer") << QStringList{"Temp"} << "Temp1" << -1;
    QTest::newRow("no children") << QStringList{} << "Temp" << -1;
}

void TestNodeTree::childLookupIgnoresCase() {
    QFETCH(QStringList, texts);
    QFETCH(QString, lookup);
    QFETCH(int, found);

    NodeTree tree;
    TreeNode* parent = tree.add(nullptr, "P", "P").get();
    NodeTree topLevelTree;
    for (const QString& text : texts) {
        // The same texts become children of P and also top-level nodes, so childByText and
        // topLevelByText are tested on the same cases; empty keys let texts such as "Temp" and
        // "temp" coexist.
        tree.add(parent, QString(), text);
        topLevelTree.add(nullptr, QString(), text);
    }
    TreeNode* child = parent->childByText(lookup);
    TreeNode* top = topLevelTree.topLevelByText(lookup);
    if (found < 0) {
        QCOMPARE(child, nullptr);
        QCOMPARE(top, nullptr);
    } else {
        // found is a position in insertion order, which both children() and topLevel() keep.
        QCOMPARE(child, parent->children()[size_t(found)].get());
        QCOMPARE(top, topLevelTree.topLevel()[size_t(found)].get());
    }
}

void TestNodeTree::renamedChildIsFoundByItsNewText() {
    SmallTree t;
    t.pressure->setText("Level");
    QCOMPARE(t.rc1->childByText("pressure"), nullptr);
    QCOMPARE(t.rc1->childByText("LEVEL"), t.pressure);
    t.rc2->setText("Main");
    QCOMPARE(t.root->childByText("rc2"), nullptr);
    QCOMPARE(t.root->childByText("main"), t.rc2);

    // Of two children with the same text, the one further up is found, also after the
    // upper one is removed.
    auto twin = t.tree.add(t.rc1, QString(), "g1");
    QCOMPARE(t.rc1->childByText("G1"), t.g1);
    t.tree.remove(t.g1);
    QCOMPARE(t.rc1->childByText("G1"), twin.get());
}

void TestNodeTree::fullPathJoinsTextsWithBackslashes() {
    SmallTree t;
    QCOMPARE(t.root->FullPath(), QStringLiteral("Engine"));
    QCOMPARE(t.temp->FullPath(), QStringLiteral("Engine\\RC1\\G1\\Temp"));
    // FullPath is built from the current texts and not from keys: renaming G1 changes the path of
    // Temp, while the key of Temp stays the same.
    t.g1->setText("Group 1");
    QCOMPARE(t.temp->FullPath(), QStringLiteral("Engine\\RC1\\Group 1\\Temp"));
    Variant v;
    QVERIFY(t.pressure->getProperty("FullPath", v));
    QCOMPARE(v.text(), QStringLiteral("Engine\\RC1\\Pressure"));
}

void TestNodeTree::siblingLinks() {
    SmallTree t;
    QCOMPARE(t.g1->previous(), nullptr);
    QCOMPARE(t.g1->next(), t.pressure);
    QCOMPARE(t.pressure->previous(), t.g1);
    QCOMPARE(t.pressure->next(), nullptr);
    QCOMPARE(t.rc1->firstChild(), t.g1);
    QCOMPARE(t.rc1->lastChild(), t.pressure);
    QCOMPARE(t.temp->parent(), t.g1);
    QCOMPARE(t.root->parent(), nullptr);
    QCOMPARE(t.temp->firstChild(), nullptr);

    // Top-level nodes are siblings too.
    auto second = t.tree.add(nullptr, "Second", "Second");
    QCOMPARE(t.root->next(), second.get());
    QCOMPARE(second->previous(), t.root);
    QCOMPARE(t.tree.firstNode(), t.root);

    // The previous sibling as a property: its text, or nothing.
    Variant v;
    QVERIFY(t.pressure->getProperty("Previous", v));
    QCOMPARE(v.text(), QStringLiteral("G1"));
    QVERIFY(t.g1->getProperty("Previous", v));
    QVERIFY(v.isObject() && !v.toObject());
}

void TestNodeTree::removeDropsTheSubtreeFromEveryIndex() {
    SmallTree t;
    t.tree.setSelectedNode(t.temp);
    QCOMPARE(t.tree.Count(), 6);

    // Removing RC1 takes its whole subtree: the count drops from 6 to 2, the four keys go, the
    // selection inside the subtree is cleared, and RC2 moves to index 0.
    t.tree.remove(t.rc1);
    QCOMPARE(t.tree.Count(), 2);
    for (const char* key :
         {"Engine\\RC1", "Engine\\RC1\\G1", "Engine\\RC1\\G1\\Temp", "Engine\\RC1\\Pressure"})
        QCOMPARE(t.tree.nodeByKey(key), nullptr);
    QCOMPARE(t.tree.selectedNode(), nullptr);
    QCOMPARE(t.root->childCount(), 1);
    QCOMPARE(t.root->childByText("rc1"), nullptr);
    QCOMPARE(t.rc2->siblingIndex(), 0);
    QCOMPARE(t.rc2->previous(), nullptr);
    QCOMPARE(t.root->firstChild(), t.rc2);

    // Removing a node twice, or a node of no tree, changes nothing.
    auto kept = t.tree.add(t.rc2, "Engine\\RC2\\Level", "Level");
    // After removal the node has no tree and no parent, so a second remove of it must change
    // nothing.
    t.tree.remove(kept.get());
    QCOMPARE(kept->tree(), nullptr);
    QCOMPARE(kept->parent(), nullptr);
    t.tree.remove(kept.get());
    QCOMPARE(t.tree.Count(), 2);
}

void TestNodeTree::removedKeysAndTextsCanBeAddedAgain() {
    SmallTree t;
    t.tree.remove(t.rc1);
    // Keys and texts of a removed subtree can be reused; the re-added RC1 goes after RC2, because
    // add appends.
    auto again = t.tree.add(t.root, "Engine\\RC1", "RC1");
    QVERIFY(again);
    QVERIFY(t.tree.add(again.get(), "Engine\\RC1\\Pressure", "Pressure"));
    QCOMPARE(t.root->lastChild(), again.get());
    QCOMPARE(again->previous(), t.rc2);
    QCOMPARE(t.root->childByText("rc1"), again.get());
    QCOMPARE(t.tree.nodeByKey("Engine\\RC1\\Pressure")->FullPath(),
             QStringLiteral("Engine\\RC1\\Pressure"));
    QCOMPARE(t.tree.Count(), 4);

    // clear empties the count, the first node and the top-level text lookup, and the freed key
    // "Engine" can be added again.
    t.tree.clear();
    QCOMPARE(t.tree.Count(), 0);
    QCOMPARE(t.tree.firstNode(), nullptr);
    QCOMPARE(t.tree.topLevelByText("Engine"), nullptr);
    QVERIFY(t.tree.add(nullptr, "Engine", "Engine"));
}

void TestNodeTree::selectionAndVisibility() {
    SmallTree t;
    // The tree keeps at most one selected node: selecting Pressure deselects Temp, and deselecting
    // a node that is not selected leaves the selection alone.
    t.temp->setSelected(true);
    QVERIFY(t.temp->isSelected());
    t.pressure->setSelected(true);
    QVERIFY(!t.temp->isSelected());
    QCOMPARE(t.tree.selectedNode(), t.pressure);
    t.temp->setSelected(false); // not selected: no change
    QCOMPARE(t.tree.selectedNode(), t.pressure);
    t.pressure->setSelected(false);
    QCOMPARE(t.tree.selectedNode(), nullptr);

    // A node counts as visible only while all of its ancestors are expanded. setVisible(true)
    // expands the ancestors but not the node itself, and collapsing RC1 hides Temp again.
    QVERIFY(t.root->isVisible());
    QVERIFY(!t.temp->isVisible());
    t.temp->setVisible(true);
    QVERIFY(t.g1->isExpanded() && t.rc1->isExpanded() && t.root->isExpanded());
    QVERIFY(t.temp->isVisible());
    QVERIFY(!t.temp->isExpanded());
    t.rc1->setExpanded(false);
    QVERIFY(!t.temp->isVisible());
}

void TestNodeTree::hundredThousandChildren() {
    constexpr int n = 100000;
    NodeTree tree;
    TreeNode* ctrl = tree.add(nullptr, "Engine\\RC1", "RC1").get();
    // Adds 100000 children under one node, then checks lookups at both ends, a key lookup, and the
    // refusal of a duplicate key.
    for (int i = 0; i < n; ++i)
        QVERIFY(tree.add(ctrl, QStringLiteral("Engine\\RC1\\I%1").arg(i),
                         QStringLiteral("I%1").arg(i)));
    QCOMPARE(tree.Count(), n + 1);
    QCOMPARE(ctrl->childCount(), n);
    QCOMPARE(ctrl->childByText("i99999"), ctrl->lastChild());
    QCOMPARE(ctrl->childByText("I0"), ctrl->firstChild());
    QCOMPARE(tree.nodeByKey("Engine\\RC1\\I54321")->text(), QStringLiteral("I54321"));
    QVERIFY(!tree.add(ctrl, "Engine\\RC1\\I777", "again"));

    TreeNode* middle = ctrl->childByText("I50000");
    // Removing the middle child relinks its neighbours and renumbers later siblings: I99999 falls
    // from index n-1 to n-2.
    tree.remove(middle);
    QCOMPARE(ctrl->childCount(), n - 1);
    QCOMPARE(ctrl->childByText("I50001")->previous()->text(), QStringLiteral("I49999"));
    QCOMPARE(ctrl->childByText("I99999")->siblingIndex(), n - 2);
}

void TestNodeTree::hundredThousandLevels() {
    // Builds chains 100000 levels deep and tears them down three ways: by the tree's destructor at
    // the end of the block, by removing the top node, and by clear.
    constexpr int n = 100000;
    {
        NodeTree tree;
        TreeNode* node = nullptr;
        for (int i = 0; i < n; ++i)
            node = tree.add(node, QStringLiteral("K%1").arg(i), QStringLiteral("N%1").arg(i)).get();
        QCOMPARE(tree.Count(), n);
        QCOMPARE(tree.nodeByKey("K99999"), node);
        QCOMPARE(node->parent()->text(), QStringLiteral("N99998"));
        // destroyed with the tree
    }
    {
        NodeTree tree;
        TreeNode* top = tree.add(nullptr, "top", "top").get();
        TreeNode* node = top;
        for (int i = 0; i < n; ++i)
            node = tree.add(node).get();
        tree.remove(top);
        QCOMPARE(tree.Count(), 0);
    }
    {
        NodeTree tree;
        TreeNode* node = nullptr;
        for (int i = 0; i < n; ++i)
            node = tree.add(node).get();
        tree.clear();
        QCOMPARE(tree.Count(), 0);
    }
}

// A caller may keep a node it was given after the tree lets go of it.
void TestNodeTree::nodeKeptAfterItsTreeIsCleared() {
    // The caller's shared pointer outlives the tree. After clear the node keeps its tag and text
    // but reports no tree and no parent.
    std::shared_ptr<TreeNode> item;
    {
        SmallTree t;
        item = t.tree.add(t.rc1, "Engine\\RC1\\Kept", "Kept");
        item->setTag(std::make_shared<clsPellorItem>());
        t.tree.clear();
        QCOMPARE(item->tree(), nullptr);
    }
    QVERIFY(item->tag());
    QCOMPARE(item->text(), QStringLiteral("Kept"));
    // Its parent was released with the tree; the node must not point at it any more.
    QCOMPARE(item->parent(), nullptr);
}

// The flat index against a plain list under inserts and removals, with hashes crowded into a
// few slots (and onto the last slot, so runs wrap around the table's end).
void TestNodeTree::hashIndexAgreesWithAPlainList() {
    NodeHashIndex index;
    std::vector<std::pair<size_t, TreeNode*>> expected;
    std::vector<char> storage(4000);
    // Addresses inside storage serve as distinct node pointers, and the test compares them only by
    // identity.
    auto nodeAt = [&](size_t i) { return reinterpret_cast<TreeNode*>(&storage[i]); };
    quint32 seed = 12345;
    // A fixed seed makes every run repeat the same sequence of operations; the shift drops the low
    // bits of each step.
    auto random = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int step = 0; step < 6000; ++step) {
        if (expected.empty() || random() % 3 != 0) {
            const size_t i = random() % storage.size();
            // A quarter of the hashes are the largest size_t, and the rest fall among 61 values,
            // so many entries collide. The same pair may be inserted twice, and then the plain
            // list keeps both copies.
            const size_t hash = random() % 4 == 0 ? size_t(-1) : size_t(random() % 61);
            index.insert(hash, nodeAt(i));
            expected.emplace_back(hash, nodeAt(i));
        } else {
            const size_t at = random() % expected.size();
            // Removes one occurrence of a pair that is known to be present, so remove must report
            // success, and the list drops the same entry.
            QVERIFY(index.remove(expected[at].first, expected[at].second));
            expected.erase(expected.begin() + qsizetype(at));
        }
        // Every 499 steps (step 0 included), the size and every stored pair are checked against
        // the plain list.
        if (step % 499 == 0) {
            QCOMPARE(index.size(), expected.size());
            for (const auto& [hash, node] : expected) {
                TreeNode* const wanted = node;
                QCOMPARE(index.find(hash, [&](TreeNode* n) { return n == wanted; }), wanted);
            }
            // An address outside storage is never inserted, so find must return nullptr even
            // though hash 5 may be crowded.
            char outside = 0;
            TreeNode* const absent = reinterpret_cast<TreeNode*>(&outside);
            QCOMPARE(index.find(5, [&](TreeNode* n) { return n == absent; }), nullptr);
        }
    }
    // Removing a pair that was never inserted must report failure.
    QVERIFY(!index.remove(3, nullptr));
}

int runNodeTreeTests(int argc, char** argv) {
    TestNodeTree test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_NodeTree.moc"

// Imports hash a key as its controller's prefix plus the item's name, ahead of the lookup that
// hashes the whole key: both must agree, split anywhere; keys differing in case differ.
void TestNodeTree::keyHashOfPiecesIsTheHashOfTheWhole() {
    // The keys include non-ASCII text, a character outside the BMP (a surrogate pair, which one
    // cut splits) and the empty string.
    const QString keys[] = {QStringLiteral("PLC1\\Temp7"), QStringLiteral("Linie 3\\Température"),
                            QStringLiteral("制御\\温度𠀋"), QString()};
    // Every cut from 0 to size is tried, including the empty pieces at either end, so adding a
    // piece of zero length must leave the hash unchanged.
    for (const QString& key : keys)
        for (qsizetype cut = 0; cut <= key.size(); ++cut)
            QCOMPARE(KeyHash().add(QStringView(key).left(cut)).add(QStringView(key).mid(cut)).value(),
                     KeyHash::of(key));
    QVERIFY(KeyHash::of(u"PLC1\\Temp7") != KeyHash::of(u"PLC1\\TEMP7"));
}

void TestNodeTree::takenSubtreeGoesBackWhereItWas() {
    SmallTree t;
    t.tree.setSelectedNode(t.temp);
    // take detaches G1 like remove does (count, key index, text lookup, selection and sibling
    // indexes), but it hands the subtree back with its internal links intact.
    std::shared_ptr<TreeNode> taken = t.tree.take(t.g1);
    QCOMPARE(taken.get(), t.g1);
    QCOMPARE(t.tree.Count(), 4);
    QVERIFY(!t.tree.nodeByKey("Engine\\RC1\\G1\\Temp"));
    QVERIFY(!t.rc1->childByText("g1"));
    QCOMPARE(t.tree.selectedNode(), nullptr);
    QCOMPARE(t.pressure->siblingIndex(), 0);
    // The subtree stays whole while it is out of the tree.
    QCOMPARE(t.temp->parent(), t.g1);
    QCOMPARE(t.g1->tree(), nullptr);
    QCOMPARE(t.temp->tree(), nullptr);

    // Inserting at row 0 puts G1 back in front of Pressure and restores the key index, the text
    // lookup, the tree pointer of every node and the paths.
    QVERIFY(t.tree.insert(t.rc1, 0, taken));
    QCOMPARE(t.tree.Count(), 6);
    QCOMPARE(t.rc1->firstChild(), t.g1);
    QCOMPARE(t.pressure->siblingIndex(), 1);
    QCOMPARE(t.tree.nodeByKey("Engine\\RC1\\G1\\Temp"), t.temp);
    QCOMPARE(t.rc1->childByText("G1"), t.g1);
    QCOMPARE(t.temp->tree(), &t.tree);
    QCOMPARE(t.temp->FullPath(), QStringLiteral("Engine\\RC1\\G1\\Temp"));
}

void TestNodeTree::insertRefusesWhatDoesNotFit() {
    SmallTree t;
    std::shared_ptr<TreeNode> taken = t.tree.take(t.rc2);
    // A node that is still in the tree is refused.
    QVERIFY(!t.tree.insert(t.root, 0, t.rc1->shared_from_this())); // still in the tree
    t.tree.add(t.root, "Engine\\RC2", "Other");
    // A node whose key is now held by another node is refused, and it stays outside the tree.
    QVERIFY(!t.tree.insert(t.root, 5, taken)); // its key is taken meanwhile
    QCOMPARE(taken->tree(), nullptr);
    t.tree.remove(t.tree.nodeByKey("Engine\\RC2"));
    // Once the clashing node is gone, a row past the end appends.
    QVERIFY(t.tree.insert(t.root, 5, taken)); // a row past the end appends
    QCOMPARE(t.root->lastChild(), t.rc2);
}

void TestNodeTree::reorderTakesOnlyPermutations() {
    SmallTree t;
    auto* rc3 = t.tree.add(t.root, "Engine\\RC3", "RC3").get();
    using Orders = std::vector<NodeTree::ChildOrder>;
    // Each order must list exactly the parent's current children, each once. Any failed call
    // leaves the order untouched, which the next line checks.
    QVERIFY(!t.tree.reorder(Orders{{t.root, {t.rc2, t.rc1}}}));          // one missing
    QVERIFY(!t.tree.reorder(Orders{{t.root, {t.rc2, t.rc2, t.rc1}}}));   // one twice
    QVERIFY(!t.tree.reorder(Orders{{t.root, {t.rc2, t.g1, t.rc1}}}));    // not a child
    QCOMPARE(t.root->firstChild(), t.rc1);
    // One successful call can reorder several parents at once; the text lookup still finds G1
    // after it moves.
    QVERIFY(t.tree.reorder(Orders{{t.root, {rc3, t.rc1, t.rc2}}, {t.rc1, {t.pressure, t.g1}}}));
    QCOMPARE(t.root->firstChild(), rc3);
    QCOMPARE(t.rc2->siblingIndex(), 2);
    QCOMPARE(t.rc1->previous(), rc3);
    QCOMPARE(t.rc1->firstChild(), t.pressure);
    QCOMPARE(t.rc1->childByText("g1"), t.g1);
}

