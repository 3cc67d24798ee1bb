// The problems kept current edit by edit are those a whole check finds, after renames that
// break and mend links, removals and their undo, field changes, and names alike.
#include "DocumentFixtures.h"

#include "core/check/ConfigurationCheck.h"
#include "core/check/ProblemTracker.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/model/clsPellorWorkspace.h"

#include <QTest>
#include <algorithm>
#include <functional>

using namespace pellor;
using fixtures::SampleTree;

namespace {

template <class T> T& objectOf(TreeNode* node) {
    return static_cast<T&>(*node->tag());
}

QStringList lines(std::vector<Problem> problems) {
    std::stable_sort(problems.begin(), problems.end(), [](const Problem& a, const Problem& b) {
        const int c = a.key.compare(b.key, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.key < b.key;
    });
    QStringList out;
    for (const Problem& p : problems)
        out << p.id + u' ' + p.key + u' ' + p.args.join(u'|');
    return out;
}

// Renames as the editor does: the node's text, the names its items carry and the keys of
// its subtree.
void rename(TreeNode* node, const QString& name) {
    node->setText(name);
    std::function<void(TreeNode*, const QString&, const QString&)> rekey =
        [&](TreeNode* n, const QString& ctrl, const QString& group) {
            QString ctrlName = ctrl;
            QString groupName = group;
            if (dynamic_cast<clsPellorController*>(n->tag().get()))
                ctrlName = n->text();
            else if (dynamic_cast<clsPellorGroup*>(n->tag().get()))
                groupName = n->text();
            else if (auto* item = dynamic_cast<clsPellorItem*>(n->tag().get())) {
                item->m_strCtrlName = ctrlName;
                item->m_strItemName = group.isEmpty() ? n->text() : u'[' + group + u']' + n->text();
            }
            QVERIFY(n->setKey(n->parent()->key() + u'\\' + n->text()));
            for (const auto& child : n->children())
                rekey(child.get(), ctrlName, groupName);
        };
    const TreeNode* parent = node->parent();
    const bool inGroup = parent && dynamic_cast<clsPellorGroup*>(parent->tag().get());
    rekey(node, inGroup ? parent->parent()->text() : parent->text(), inGroup ? parent->text() : QString());
}

} // namespace

class TestProblemTracker : public QObject {
    Q_OBJECT

private slots:
    void followsEdits() {
        SampleTree t = fixtures::makeSampleTree();
        ProblemTracker tracker;
        tracker.reset(*t.tree);
        const auto same = [&](const char* step) {
            const QStringList whole = lines(ConfigurationCheck::check(*t.tree));
            const QStringList kept = lines(tracker.problems());
            if (whole != kept)
                qWarning().noquote() << step << "\nwhole:" << whole << "\nkept: " << kept;
            int errors = 0;
            for (const Problem& p : ConfigurationCheck::check(*t.tree))
                errors += p.severity == Problem::Severity::Error;
            return whole == kept && tracker.errorCount() == errors;
        };
        QVERIFY(same("start"));
        QVERIFY(!tracker.problems().empty()); // the sample has its mistakes

        // A rename that breaks the link to the item, and the rename back.
        rename(t.level, QStringLiteral("Level2"));
        tracker.nodeChanged(*t.tree, *t.level);
        QVERIFY(same("item renamed"));
        QVERIFY(lines(tracker.problems()).contains(QStringLiteral("link-missing-item Engine\\RC1\\Pressure RC2\\温度")));
        rename(t.level, QStringLiteral("温度"));
        tracker.nodeChanged(*t.tree, *t.level);
        QVERIFY(same("item renamed back"));

        // The controller renamed: links into it and the default controller follow.
        objectOf<clsPellorWorkspace>(t.root).m_strDefCtrlName = QStringLiteral("RC2");
        tracker.nodeChanged(*t.tree, *t.root);
        QVERIFY(same("default controller RC2"));
        rename(t.rc2, QStringLiteral("RC5"));
        tracker.nodeChanged(*t.tree, *t.rc2);
        QVERIFY(same("controller renamed"));

        // A group renamed: the trigger naming [G1]Temp.
        std::dynamic_pointer_cast<clsPellorTriggerItem>(objectOf<clsPellorController>(t.rc1).m_mapTrigger->item(1))
            ->m_strName = QStringLiteral("[G1]Temp");
        tracker.nodeChanged(*t.tree, *t.rc1);
        QVERIFY(same("trigger names the group member"));
        rename(t.g1, QStringLiteral("G2"));
        tracker.nodeChanged(*t.tree, *t.g1);
        QVERIFY(same("group renamed"));

        // Removed and put back, as delete and its undo do.
        tracker.subtreeAboutToBeRemoved(*t.tree, *t.rc2);
        const int row = t.rc2->siblingIndex();
        auto taken = t.tree->take(t.rc2);
        tracker.subtreeRemoved(*t.tree);
        QVERIFY(same("controller removed"));
        QVERIFY(t.tree->insert(t.root, row, taken));
        tracker.subtreeAdded(*t.tree, *t.rc2);
        QVERIFY(same("controller back"));

        // Fields: a link to nowhere, an alias type, a negative sampling rate.
        objectOf<clsPellorItem>(t.pressure).LinkItem = QStringLiteral("RC9\\X,Pressure");
        tracker.nodeChanged(*t.tree, *t.pressure);
        QVERIFY(same("link changed"));
        objectOf<clsPellorItem>(t.level).m_lType = 1;
        tracker.nodeChanged(*t.tree, *t.level);
        QVERIFY(same("item made an alias"));
        objectOf<clsPellorController>(t.rc2).m_lType = 0;
        objectOf<clsPellorController>(t.rc2).m_lSamplingRate = -1;
        tracker.nodeChanged(*t.tree, *t.rc2);
        QVERIFY(same("controller fields"));

        // A sibling named alike, then removed again.
        auto item = std::make_shared<clsPellorItem>();
        item->Initialize(QStringLiteral("RC1"), QStringLiteral("PRESSURE"));
        auto node = t.tree->add(t.rc1, QStringLiteral("Engine\\RC1\\PRESSURE"), QStringLiteral("PRESSURE"));
        node->setTag(item);
        tracker.subtreeAdded(*t.tree, *node);
        QVERIFY(same("sibling alike added"));
        QVERIFY(tracker.warningCount() >= 1);
        tracker.subtreeAboutToBeRemoved(*t.tree, *node);
        t.tree->remove(node.get());
        tracker.subtreeRemoved(*t.tree);
        QVERIFY(same("sibling alike removed"));
    }

    // Many nodes changed at once, told in one call: the problems a whole check finds.
    void followsBulkEdits() {
        SampleTree t = fixtures::makeSampleTree();
        ProblemTracker tracker;
        tracker.reset(*t.tree);
        // Links broken on two items of two controllers and a group member made an alias
        // under a controller that is not one.
        objectOf<clsPellorItem>(t.pressure).LinkItem = QStringLiteral("RC9\\X");
        objectOf<clsPellorItem>(t.level).LinkItem = QStringLiteral("RC1\\Gone");
        objectOf<clsPellorItem>(t.temp).m_lType = 1;
        tracker.nodesChanged(*t.tree, {t.pressure, t.level, t.temp});
        QCOMPARE(lines(tracker.problems()), lines(ConfigurationCheck::check(*t.tree)));
        QVERIFY(lines(tracker.problems()).contains(QStringLiteral("link-missing-item Engine\\RC2\\温度 RC1\\Gone")));
        // And mended again.
        objectOf<clsPellorItem>(t.pressure).LinkItem.clear();
        objectOf<clsPellorItem>(t.level).LinkItem.clear();
        objectOf<clsPellorItem>(t.temp).m_lType = 0;
        tracker.nodesChanged(*t.tree, {t.pressure, t.level, t.temp});
        QCOMPARE(lines(tracker.problems()), lines(ConfigurationCheck::check(*t.tree)));
        // The group renamed alike its later sibling Pressure, and back: the problem lands on
        // Pressure, which is not among the nodes told, and leaves it again.
        const int problems = tracker.warningCount() + tracker.errorCount();
        rename(t.g1, QStringLiteral("PRESSURE"));
        tracker.nodesChanged(*t.tree, {t.g1, t.level});
        QCOMPARE(lines(tracker.problems()), lines(ConfigurationCheck::check(*t.tree)));
        QVERIFY(tracker.warningCount() + tracker.errorCount() > problems);
        rename(t.g1, QStringLiteral("G1"));
        tracker.nodesChanged(*t.tree, {t.level, t.g1});
        QCOMPARE(lines(tracker.problems()), lines(ConfigurationCheck::check(*t.tree)));
        QCOMPARE(tracker.warningCount() + tracker.errorCount(), problems);
    }
};

int runProblemTrackerTests(int argc, char** argv) {
    TestProblemTracker test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProblemTracker.moc"
