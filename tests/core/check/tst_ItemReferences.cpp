// What refers to an item: link entries with and without their controller, group members,
// letter case, entries that only begin with the name, and controllers' triggers.
#include "NodeObjects.h"

#include "core/check/ItemReferences.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorTriggerItem.h"

#include <QTest>

using namespace pellor;

namespace {

// Engine
//   RC1 (trigger on "Temp")
//     Temp, Temp2, G1 / [G1]Temp
//   RC2 (trigger on "[G1]Temp" of its own, which does not exist)
//     Flow
struct Tree {
    NodeTree tree;
    TreeNode* rc1;
    TreeNode* rc2;
    TreeNode* temp;
    TreeNode* temp2;
    TreeNode* groupTemp;

    TreeNode* add(TreeNode* parent, const QString& text, std::shared_ptr<SerialObject> tag) {
        TreeNode* n = tree.add(parent, parent ? parent->key() + u'\\' + text : text, text).get();
        n->setTag(std::move(tag));
        return n;
    }
    clsPellorItem& item(TreeNode* n) { return static_cast<clsPellorItem&>(*n->tag()); }
    TreeNode* addItem(TreeNode* parent, const QString& ctrl, const QString& name, const QString& links,
                      bool member = false) {
        auto i = fixtures::item(ctrl, member ? QStringLiteral("[G1]") + name : name, member);
        i->LinkItem = links;
        return add(parent, name, i);
    }
    static void trigger(TreeNode* ctrl, const QString& name) {
        auto& c = static_cast<clsPellorController&>(*ctrl->tag());
        auto t = std::dynamic_pointer_cast<clsPellorTriggerItem>(c.m_mapTrigger->enumerate().front());
        t->m_strName = name;
    }

    Tree() {
        TreeNode* root = tree.add(nullptr, QStringLiteral("Engine"), QStringLiteral("Engine")).get();
        rc1 = add(root, QStringLiteral("RC1"), fixtures::controller(QStringLiteral("RC1")));
        temp = addItem(rc1, QStringLiteral("RC1"), QStringLiteral("Temp"), QString());
        temp2 = addItem(rc1, QStringLiteral("RC1"), QStringLiteral("Temp2"),
                        QStringLiteral("Temp, RC1\\[G1]Temp"));
        TreeNode* g1 = add(rc1, QStringLiteral("G1"), fixtures::group(QStringLiteral("RC1"), QStringLiteral("G1")));
        groupTemp = addItem(g1, QStringLiteral("RC1"), QStringLiteral("Temp"), QStringLiteral("rc1\\TEMP"), true);
        rc2 = add(root, QStringLiteral("RC2"), fixtures::controller(QStringLiteral("RC2")));
        addItem(rc2, QStringLiteral("RC2"), QStringLiteral("Flow"),
                QStringLiteral("RC1\\Temp2,Temp,RC1\\Temp ,RC1\\Temp3"));
        trigger(rc1, QStringLiteral("temp"));
        trigger(rc2, QStringLiteral("[G1]Temp"));
    }
};

QStringList listed(const std::vector<ItemReferences::Reference>& refs) {
    QStringList out;
    for (const auto& r : refs)
        out << QStringLiteral("%1 %2 %3")
                   .arg(r.node->key(),
                        r.kind == ItemReferences::Reference::Kind::Link ? QStringLiteral("link")
                                                                         : QStringLiteral("trigger"),
                        r.entry);
    return out;
}

} // namespace

class TestItemReferences : public QObject {
    Q_OBJECT

private slots:
    void findsLinksAndTriggers() {
        Tree t;
        // "Temp" in RC1: linked from Temp2 (no controller given), from [G1]Temp (other case)
        // and from RC2's Flow (with a trailing space); RC1's trigger watches it. RC2's "Temp"
        // entry names an item of RC2, and "RC1\Temp2" / "RC1\Temp3" are other items.
        QCOMPARE(listed(ItemReferences::to(t.tree, *t.temp)),
                 QStringList({QStringLiteral("Engine\\RC1 trigger temp"),
                              QStringLiteral("Engine\\RC1\\Temp2 link Temp"),
                              QStringLiteral("Engine\\RC1\\G1\\Temp link rc1\\TEMP"),
                              QStringLiteral("Engine\\RC2\\Flow link RC1\\Temp")}));
        // The group member is named with its group; RC2's trigger names an item of RC2.
        QCOMPARE(listed(ItemReferences::to(t.tree, *t.groupTemp)),
                 QStringList({QStringLiteral("Engine\\RC1\\Temp2 link RC1\\[G1]Temp")}));
        QCOMPARE(listed(ItemReferences::to(t.tree, *t.temp2)),
                 QStringList({QStringLiteral("Engine\\RC2\\Flow link RC1\\Temp2")}));
    }

    // Several items at once: every reference to any of them, in tree order, each link entry
    // where it stands in its list; nodes that are not items add nothing.
    void findsReferencesToAnyOfSeveralItems() {
        Tree t;
        QCOMPARE(listed(ItemReferences::toAny(t.tree, {t.temp2, t.rc1, t.temp, t.groupTemp})),
                 QStringList({QStringLiteral("Engine\\RC1 trigger temp"),
                              QStringLiteral("Engine\\RC1\\Temp2 link Temp"),
                              QStringLiteral("Engine\\RC1\\Temp2 link RC1\\[G1]Temp"),
                              QStringLiteral("Engine\\RC1\\G1\\Temp link rc1\\TEMP"),
                              QStringLiteral("Engine\\RC2\\Flow link RC1\\Temp2"),
                              QStringLiteral("Engine\\RC2\\Flow link RC1\\Temp")}));
        // One item alone is what to() finds.
        QCOMPARE(listed(ItemReferences::toAny(t.tree, {t.temp})), listed(ItemReferences::to(t.tree, *t.temp)));
        QVERIFY(ItemReferences::toAny(t.tree, {t.rc1, t.rc2->firstChild()}).empty());
        QVERIFY(ItemReferences::toAny(t.tree, {}).empty());
    }

    void nothingRefersToAControllerOrAnUnlinkedItem() {
        Tree t;
        QVERIFY(ItemReferences::to(t.tree, *t.rc1).empty());
        QVERIFY(ItemReferences::to(t.tree, *t.rc2->firstChild()).empty()); // Flow
    }
};

int runItemReferencesTests(int argc, char** argv) {
    TestItemReferences test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ItemReferences.moc"
