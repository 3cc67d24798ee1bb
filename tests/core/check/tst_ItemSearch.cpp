// Walking the tree in the order it shows: the items a match finds, and stepping to the
// next and previous one with wrap-around.
#include "NodeObjects.h"

#include "core/check/ItemMatch.h"
#include "core/check/ItemSearch.h"
#include "core/model/NodeTree.h"

#include <QTest>

using namespace pellor;

namespace {

// Engine / RC1 (A "pump", G1 (B "valve", C "pump"), D "pump") / RC2 (E "valve")
struct Tree {
    NodeTree tree;
    // The key is the parent's key, a backslash and the text; the root's key is its text alone.
    // Nodes without a tag, such as Engine and G1, are structural only.
    TreeNode* add(TreeNode* parent, const QString& text, std::shared_ptr<SerialObject> tag = {}) {
        TreeNode* n = tree.add(parent, parent ? parent->key() + u'\\' + text : text, text).get();
        n->setTag(std::move(tag));
        return n;
    }
    // Every item gets "RC" as its controller name whatever its parent; these tests look only at
    // node texts and descriptions.
    TreeNode* item(TreeNode* parent, const char* name, const char* description) {
        auto i = fixtures::item(QStringLiteral("RC"), QString::fromUtf8(name));
        i->m_strDescription = QString::fromUtf8(description);
        return add(parent, QString::fromUtf8(name), i);
    }
    Tree() {
        TreeNode* root = add(nullptr, QStringLiteral("Engine"));
        TreeNode* rc1 = add(root, QStringLiteral("RC1"), fixtures::controller(QStringLiteral("RC1")));
        item(rc1, "A", "pump");
        TreeNode* g1 = add(rc1, QStringLiteral("G1"));
        item(g1, "B", "valve");
        // C's description is capitalised, so finding it checks that matching ignores letter case.
        item(g1, "C", "Pump");
        item(rc1, "D", "pump");
        TreeNode* rc2 = add(root, QStringLiteral("RC2"), fixtures::controller(QStringLiteral("RC2")));
        item(rc2, "E", "valve");
    }
    const TreeNode* at(const char* key) const { return tree.nodeByKey(QString::fromUtf8(key)); }
};

// Joins the node texts with spaces; trimmed() removes the trailing space, and an empty list gives
// an empty string.
QString texts(const std::vector<const TreeNode*>& nodes) {
    QString out;
    for (const TreeNode* n : nodes)
        out += n->text() + u' ';
    return out.trimmed();
}

} // namespace

class TestItemSearch : public QObject {
    Q_OBJECT

private slots:
    void treeOrder() {
        Tree t;
        std::vector<const TreeNode*> forward;
        // following() walks depth-first: a node, then its children in order, then its next
        // sibling, so the loop ends once the last node, E, is passed.
        for (const TreeNode* n = t.tree.firstNode(); n; n = ItemSearch::following(*n))
            forward.push_back(n);
        QCOMPARE(texts(forward), QStringLiteral("Engine RC1 A G1 B C D RC2 E"));
        std::vector<const TreeNode*> backward;
        // preceding() visits the same nodes in exactly the reverse order, ending after the root.
        for (const TreeNode* n = t.at("Engine\\RC2\\E"); n; n = ItemSearch::preceding(*n))
            backward.push_back(n);
        QCOMPARE(texts(backward), QStringLiteral("E RC2 D C B G1 A RC1 Engine"));
        // matching() returns the matches in that same tree order: B and E are valves and drop out,
        // and C matches "PUMP" despite its case.
        QCOMPARE(texts(ItemSearch::matching(t.tree, ItemMatch(QStringLiteral("PUMP"), ItemMatch::Field::Description))),
                 QStringLiteral("A C D"));
    }

    void steps_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("next from the root") << "Engine" << true << "A" << false;
        QTest::newRow("next into a group") << "Engine\\RC1\\A" << true << "C" << false;
        // Nothing after D matches (RC2 and E are not pumps), so the step goes round to A and
        // reports the wrap.
        QTest::newRow("next after the last wraps") << "Engine\\RC1\\D" << true << "A" << true;
        // Starting from a node that does not match itself still finds the next match after it.
        QTest::newRow("next from a non-match") << "Engine\\RC1\\G1\\B" << true << "C" << false;
        QTest::newRow("previous") << "Engine\\RC1\\D" << false << "C" << false;
        QTest::newRow("previous before the first wraps") << "Engine\\RC1\\A" << false << "D" << true;
        // D comes before E in tree order, so going backwards from E reaches D without wrapping.
        QTest::newRow("previous from the end") << "Engine\\RC2\\E" << false << "D" << false;
        // With no selection, forward search starts at the first match and backward search at the
        // last one, neither counting as a wrap.
        QTest::newRow("nothing selected") << "" << true << "A" << false;
        QTest::newRow("nothing selected, backwards") << "" << false << "D" << false;
    }
    void steps() {
        QFETCH(QString, from);
        QFETCH(bool, forward);
        QFETCH(QString, found);
        QFETCH(bool, wrapped);
        Tree t;
        const ItemMatch match(QStringLiteral("pump"), ItemMatch::Field::Description);
        // An empty from means no selection and is passed as a null node.
        const auto step = ItemSearch::step(t.tree, from.isEmpty() ? nullptr : t.tree.nodeByKey(from),
                                           forward, [&](const TreeNode& n) { return match.matches(n); });
        QVERIFY(step.node);
        QCOMPARE(step.node->text(), found);
        QCOMPARE(step.wrapped, wrapped);
    }

    void aSingleMatchIsFoundFromItselfAndNothingFromNothing() {
        Tree t;
        const ItemMatch valve(QStringLiteral("valve"), ItemMatch::Field::Description);
        // Narrows the matches to E alone, so the only match is also the starting node.
        const auto only = [&](const TreeNode& n) { return valve.matches(n) && n.text() == u"E"; };
        const auto step = ItemSearch::step(t.tree, t.at("Engine\\RC2\\E"), true, only);
        // Having found nothing else, the step goes round the whole tree back to E itself, and that
        // counts as a wrap.
        QCOMPARE(step.node, t.at("Engine\\RC2\\E"));
        QVERIFY(step.wrapped);
        // With a predicate that never matches, the step finds no node, whether it starts from a
        // node or from none.
        QVERIFY(!ItemSearch::step(t.tree, t.at("Engine\\RC1"), true, [](const TreeNode&) { return false; }).node);
        QVERIFY(!ItemSearch::step(t.tree, nullptr, false, [](const TreeNode&) { return false; }).node);
    }
};

int runItemSearchTests(int argc, char** argv) {
    TestItemSearch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ItemSearch.moc"
