// Replacing text in one field of many items: occurrences letter case aside (accented,
// Greek, Japanese, beyond the BMP), what a plan changes and which values it refuses.
#include "NodeObjects.h"

#include "core/check/ItemReplace.h"
#include "core/document/DocumentTextLimit.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"

#include <QTest>

using namespace pellor;
using F = ItemReplace::Field;
using R = ItemReplace::Refusal;

// Registers the field and refusal enums with QMetaType so that QTest::addColumn and QFETCH can
// carry them as data columns.
Q_DECLARE_METATYPE(pellor::ItemMatch::Field)
Q_DECLARE_METATYPE(pellor::ItemReplace::Refusal)

namespace {

// Engine / RC1 / A, B, C with the given descriptions (and variable names "VA", "VB", "VC").
struct Items {
    // Owns every node; the pointers in nodes stay valid only as long as this tree lives.
    NodeTree tree;
    // Holds the controller first, then the items A, B, C in the order of the descriptions given.
    std::vector<TreeNode*> nodes;

    // One item per description: with three descriptions the items are A, B and C, keyed
    // "Engine\\RC1\\A" and so on, with variable names "VA", "VB" and "VC".
    explicit Items(const QStringList& descriptions) {
        TreeNode* root = tree.add(nullptr, QStringLiteral("Engine"), QStringLiteral("Engine")).get();
        TreeNode* ctrl = tree.add(root, QStringLiteral("Engine\\RC1"), QStringLiteral("RC1")).get();
        ctrl->setTag(fixtures::controller(QStringLiteral("RC1")));
        for (int i = 0; i < descriptions.size(); ++i) {
            const QString name(QChar(u'A' + i));
            auto item = fixtures::item(QStringLiteral("RC1"), name);
            item->m_strDescription = descriptions[i];
            item->m_strVarName = u'V' + name;
            TreeNode* n = tree.add(ctrl, ctrl->key() + u'\\' + name, name).get();
            n->setTag(item);
            nodes.push_back(n);
        }
        // The controller goes in front, so each plan also has to skip a node that is not an item.
        nodes.insert(nodes.begin(), ctrl); // not an item: left out of every plan
    }
};

} // namespace

class TestItemReplace : public QObject {
    Q_OBJECT

private slots:
    void replacesEveryOccurrence_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("occurrences");
        QTest::newRow("one, other case") << "Line 3 pump" << "LINE 3" << "Line 4" << "Line 4 pump" << 1;
        QTest::newRow("several, left to right") << "aXbxcX" << "x" << "--" << "a--b--c--" << 3;
        // Matches are taken left to right and never overlap: "aaaa" matches "aa" at 0 and at 2,
        // giving "bb" and a count of 2, not 3.
        QTest::newRow("never overlapping") << "aaaa" << "aa" << "b" << "bb" << 2;
        // The search resumes after the inserted text, so a replacement that contains the find text
        // still counts 1 and does not loop.
        QTest::newRow("replacement holds the text") << "ab" << "a" << "aa" << "aab" << 1;
        QTest::newRow("to nothing") << "Line 3 pump" << " pump" << "" << "Line 3" << 1;
        QTest::newRow("accented capital") << "Étage 2" << "éTAGE" << "Floor" << "Floor 2" << 1;
        // The row expects the lower-case find text, which ends in the final-sigma form ς, to match
        // the all-capital text ending in Σ, so the whole word is found once.
        QTest::newRow("final sigma") << "ΣΊΣΥΦΟΣ" << "σίσυφος" << "S" << "S" << 1;
        QTest::newRow("Japanese") << "炉の温度、炉の圧力" << "炉" << "窯" << "窯の温度、窯の圧力" << 2;
        // A character outside the BMP is held in UTF-16 as a surrogate pair; the row expects each
        // pair to be replaced whole and counted once.
        QTest::newRow("beyond the BMP") << "a\U0001F321b\U0001F321" << "\U0001F321" << "T" << "aTbT" << 2;
        QTest::newRow("not found") << "Line 3" << "Line 4" << "x" << "Line 3" << 0;
        // An empty find text matches nothing: the text comes back unchanged and the count is 0.
        QTest::newRow("empty find") << "Line 3" << "" << "x" << "Line 3" << 0;
        QTest::newRow("longer than the text") << "ab" << "abc" << "x" << "ab" << 0;
    }
    void replacesEveryOccurrence() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(QString, result);
        QFETCH(int, occurrences);
        // Starts at -1 so that a call which never writes the count fails the compare, even on rows
        // that expect 0.
        int counted = -1;
        QCOMPARE(ItemReplace::replaced(text, find, with, &counted), result);
        QCOMPARE(counted, occurrences);
    }

    void checksTheNewValue_data() {
        QTest::addColumn<ItemMatch::Field>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<ItemReplace::Refusal>("refusal");
        // Made of ASCII only, so its UTF-8 size is exactly kMaxBytes bytes, the largest value the
        // check accepts.
        const QString longest(DocumentTextLimit::kMaxBytes, u'x');
        QTest::newRow("plain") << F::Description << "Line 4" << R::None;
        QTest::newRow("empty description") << F::Description << "" << R::None;
        // A variable name of one space is refused as empty, so blank-only names count as empty,
        // while an empty description passes.
        QTest::newRow("empty variable name") << F::VariableName << " " << R::EmptyVariable;
        QTest::newRow("line break") << F::LinkItem << "RC1\\A\nRC1\\B" << R::LineBreak;
        QTest::newRow("at the limit") << F::Description << longest << R::None;
        QTest::newRow("one byte over") << F::EuUnit << longest + u'x' << R::TooLong;
        // Each 炉 takes 3 bytes in UTF-8, so kMaxBytes / 3 + 1 of them exceed kMaxBytes bytes even
        // though the QString length is only about a third of that: the limit is measured in UTF-8
        // bytes, not in characters.
        QTest::newRow("over in UTF-8 only") << F::Description << QString(DocumentTextLimit::kMaxBytes / 3 + 1, u'炉') << R::TooLong;
    }
    void checksTheNewValue() {
        QFETCH(ItemMatch::Field, field);
        QFETCH(QString, value);
        QFETCH(ItemReplace::Refusal, refusal);
        QCOMPARE(ItemReplace::check(field, value), refusal);
    }

    void planListsWhatChanges() {
        Items items({QStringLiteral("Line 3 pump"), QStringLiteral("valve"), QStringLiteral("line 3, LINE 3")});
        const auto plan = ItemReplace::plan(items.nodes, F::Description, QStringLiteral("line 3"),
                                            QStringLiteral("Line 4"));
        QVERIFY(!plan.refused());
        QCOMPARE(plan.changes.size(), size_t(2));
        QCOMPARE(plan.changes[0].node->text(), QStringLiteral("A"));
        QCOMPARE(plan.changes[0].after, QStringLiteral("Line 4 pump"));
        QCOMPARE(plan.changes[1].node->text(), QStringLiteral("C"));
        QCOMPARE(plan.changes[1].before, QStringLiteral("line 3, LINE 3"));
        QCOMPARE(plan.changes[1].after, QStringLiteral("Line 4, Line 4"));
        QCOMPARE(plan.changes[1].occurrences, 2);
        // Replacing a text by itself changes nothing.
        QVERIFY(ItemReplace::plan(items.nodes, F::Description, QStringLiteral("valve"),
                                  QStringLiteral("valve")).changes.empty());
    }

    void planNamesTheFirstRefusedItem() {
        Items items({QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")});
        // Variable names "VA", "VB", "VC": taking "V" out of "VB" alone leaves "B".
        auto plan = ItemReplace::plan(items.nodes, F::VariableName, QStringLiteral("vb"), QString());
        QCOMPARE(plan.refusal, R::EmptyVariable);
        QCOMPARE(plan.refusedNode->text(), QStringLiteral("B"));
        // kMaxBytes + 1 ASCII characters are one byte over the limit.
        const QString huge(DocumentTextLimit::kMaxBytes + 1, u'y');
        // "X" matches the "x" description of all three items; since every replacement is too long,
        // the refused node named is A, the first in tree order.
        plan = ItemReplace::plan(items.nodes, F::Description, QStringLiteral("X"), huge);
        QCOMPARE(plan.refusal, R::TooLong);
        QCOMPARE(plan.refusedNode->text(), QStringLiteral("A"));
    }

    void namesAreNotReplacedHere() {
        Items items({QStringLiteral("A")});
        // Name and Any are fields that can be searched but not replaced.
        QVERIFY(!ItemReplace::replaceable(F::Name));
        QVERIFY(!ItemReplace::replaceable(F::Any));
        // Item A has both the name and the description "A", yet a plan on Name still changes
        // nothing.
        QVERIFY(ItemReplace::plan(items.nodes, F::Name, QStringLiteral("A"), QStringLiteral("B")).changes.empty());
        for (F f : {F::Description, F::VariableName, F::EuUnit, F::LinkItem})
            QVERIFY(ItemReplace::replaceable(f));
    }
};

// Returns QTest::qExec's result, which is 0 only when every test function of the class passes.
int runItemReplaceTests(int argc, char** argv) {
    TestItemReplace test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ItemReplace.moc"
