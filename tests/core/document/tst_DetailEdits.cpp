// What the detail dialogs hand to the document: values of sub-objects (the trigger entries of
// a controller) in one SetObjectFields step with the trigger's collection key, undone exactly,
// and the choice of the values the user edited.
#include "DocumentFixtures.h"

#include "core/document/DetailValues.h"
#include "core/document/TreeRules.h"
#include "core/document/TriggerFields.h"
#include "core/document/commands/SetObjectFields.h"
#include "core/model/ObjectCollection.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorTriggerItem.h"

#include <QTest>
#include <QUndoStack>

using namespace pellor;

namespace {
// Looks the entry up by its position in the trigger item: position 1 is the then entry and
// position 2 the else entry, as the checks in the first test show.
std::shared_ptr<clsPellorTriggerInfo> entry(const std::shared_ptr<clsPellorTriggerItem>& item, qint32 position) {
    return item->Item(Variant(position));
}
} // namespace

class TestDetailEdits : public QObject {
    Q_OBJECT

private slots:
    // Changes a trigger's then and else entries, its name and a controller flag in one pushed
    // command, then proves that undo restores both the saved bytes and the trigger's collection
    // key, and that redo restores the edited state.
    void triggerEditIsOneStepUndoneExactly() {
        fixtures::OpenedSample d;
        TreeNode* rc1 = d.node(QStringLiteral("Engine\\RC1"));
        auto* ctrl = TreeRules::controllerOf(rc1);
        const auto item = TriggerFields::firstOf(*ctrl);
        QVERIFY(item);
        // The saved bytes are the yardstick for "undone exactly": after undo the whole document
        // must serialize to this again.
        const QByteArray before = d.saved();
        // Taken before the rename so that undo can be checked to put back the old key as well as
        // the fields.
        const QString keyBefore = ctrl->m_mapTrigger->keyOf(item.get());

        TriggerFields f = TriggerFields::read(*item);
        QCOMPARE(f.name, QStringLiteral("Temp"));
        QCOMPARE(f.condition, 3);
        f.name = QStringLiteral("[G1]Temp");
        // The else entry is given the complement, so 2 on the then entry shows up as 5 on the else
        // entry below.
        f.condition = 2; // "<"
        f.threshold = QStringLiteral("12.5");
        f.elseAction = 4;
        f.elseFile = QStringLiteral("/opt/alarm");
        // The then values and the else values go into one vector so that a single SetObjectFields
        // covers both entries and the push makes one undo step.
        std::vector<SetObjectFields::Value> values = f.thenValues(item);
        DetailValues::append(values, f.elseValues(item));
        // A value given without an object is applied to the node's own controller, as the later
        // check on ctrl->m_bUseTrigger shows.
        values.push_back({"m_bUseTrigger", false});
        auto* command = new SetObjectFields(d.doc, *rc1, values, QStringLiteral("edit"));
        // The key change rides on the same command, so undo and redo move the collection key
        // together with the field values; the key is stored lower-cased, as "[g1]temp" below
        // shows.
        command->renewKey(ctrl->m_mapTrigger, item, f.name);
        // At least one value differs from the stored one, so the command reports a change and
        // pushing it is meaningful.
        QVERIFY(!command->changesNothing());
        d.doc.push(command);

        QCOMPARE(item->m_strName, QStringLiteral("[G1]Temp"));
        QCOMPARE(entry(item, 1)->m_lCondition, 2);
        QCOMPARE(entry(item, 2)->m_lCondition, 5); // ">=": the else branch
        QCOMPARE(entry(item, 1)->m_strThreshold, QStringLiteral("12.5"));
        QCOMPARE(entry(item, 2)->m_strThreshold, QStringLiteral("12.5"));
        QCOMPARE(entry(item, 2)->m_lAction, 4);
        QCOMPARE(entry(item, 2)->m_strExeFile, QStringLiteral("/opt/alarm"));
        QCOMPARE(entry(item, 1)->m_lAction, 1); // untouched
        QVERIFY(!ctrl->m_bUseTrigger);
        // The lookup by the new name uses the lower-case key, while the stored m_strName keeps the
        // case it was given.
        QCOMPARE(ctrl->m_mapTrigger->item(QStringLiteral("[g1]temp")), ObjectRef(item));
        // A rename changes only the key; the trigger keeps its place in the collection.
        QCOMPARE(ctrl->m_mapTrigger->item(1), ObjectRef(item)); // still the first trigger
        QVERIFY(d.state.isModified());
        // All the field changes and the rename must add up to exactly one entry on the undo stack.
        QCOMPARE(d.doc.undoStack().count(), 1);
        const QByteArray after = d.saved();

        d.doc.undoStack().undo();
        // Undo must give back the document byte for byte, not merely equal field values.
        QCOMPARE(d.saved(), before);
        QCOMPARE(ctrl->m_mapTrigger->keyOf(item.get()), keyBefore);
        d.doc.undoStack().redo();
        // Redo reproduces exactly the bytes saved after the first push.
        QCOMPARE(d.saved(), after);
        QCOMPARE(ctrl->m_mapTrigger->keyOf(item.get()), QStringLiteral("[g1]temp"));
    }

    // Reading a trigger and writing back its unchanged values must yield a command that changes
    // nothing, including the derived else condition.
    void unchangedTriggerChangesNothing() {
        fixtures::OpenedSample d;
        TreeNode* rc1 = d.node(QStringLiteral("Engine\\RC1"));
        const auto item = TriggerFields::firstOf(*TreeRules::controllerOf(rc1));
        const TriggerFields f = TriggerFields::read(*item);
        std::vector<SetObjectFields::Value> values = f.thenValues(item);
        DetailValues::append(values, f.elseValues(item));
        // The command is built on the stack and never pushed; only its changesNothing answer is
        // checked.
        SetObjectFields command(d.doc, *rc1, values, QStringLiteral("edit"));
        // The stored else condition (4) is the complement of the then condition (3).
        QVERIFY(command.changesNothing());
    }

    // A trigger with no entries: the field helpers must still produce sensible, short value lists
    // instead of touching entries that do not exist.
    void triggerWithoutEntries() {
        auto item = std::make_shared<clsPellorTriggerItem>();
        item->Remove(0);
        item->Remove(1);
        // The two Remove calls leave the new item empty, as the count confirms.
        QCOMPARE(item->Count(), 0);
        TriggerFields f;
        f.name = QStringLiteral("x");
        const auto then = f.thenValues(item);
        QCOMPARE(then.size(), size_t(1)); // only the name: there is no entry to set
        // With no else entry there is nothing for the else values to set.
        QVERIFY(f.elseValues(item).empty());
        // A null item gives no values at all, not even the name.
        QVERIFY(f.thenValues(nullptr).empty());
        // Reading an empty item gives the same fields as a default-constructed TriggerFields.
        QCOMPARE(TriggerFields::read(*item), TriggerFields());
    }

    // Collection keys can be set, changed and cleared without moving an entry, and a key already
    // held by another entry is refused.
    void collectionKeysChangeInPlace() {
        ObjectCollection c;
        auto a = std::make_shared<clsPellorTriggerItem>();
        auto b = std::make_shared<clsPellorTriggerItem>();
        // Added with no key, so a is reachable only by position until setKey gives it one.
        QVERIFY(c.add(a));
        QVERIFY(c.add(b, QStringLiteral("B")));
        QVERIFY(c.setKey(a.get(), QStringLiteral("Temp")));
        // Giving a a key leaves it at position 1.
        QCOMPARE(c.item(1), ObjectRef(a));
        // Key lookup ignores case: "TEMP" finds the entry keyed as "Temp".
        QCOMPARE(c.item(QStringLiteral("TEMP")), ObjectRef(a));
        QVERIFY(!c.setKey(a.get(), QStringLiteral("b"))); // used by the other entry
        // The refused change leaves a's key as it was, stored lower-cased.
        QCOMPARE(c.keyOf(a.get()), QStringLiteral("temp"));
        // An entry may take its own key again, even in another case ("B" becomes "b"), because no
        // other entry holds it.
        QVERIFY(c.setKey(b.get(), QStringLiteral("b"))); // its own key again
        // An empty key clears the entry's key, and keyOf then returns an empty string.
        QVERIFY(c.setKey(a.get(), QString()));
        QCOMPARE(c.keyOf(a.get()), QString());
        clsPellorTriggerItem stranger;
        // An object that is not in the collection is refused, and the count stays at the two
        // entries added.
        QVERIFY(!c.setKey(&stranger, QStringLiteral("x")));
        QCOMPARE(c.count(), 2);
    }

    // edited() compares the values now in a dialog with the values it printed and keeps only the
    // ones that differ, pairing values by member name and by target object.
    void editedValues() {
        using V = std::vector<SetObjectFields::Value>;
        auto other = std::make_shared<clsPellorTriggerInfo>();
        // Printed values: two members named "a", the first with no object and the third on other,
        // so the name alone cannot pair them.
        const V printed = {{"a", qint32(1)}, {"b", QStringLiteral("x")}, {"a", qint32(1), other}};
        struct Case {
            const char* name;
            V now;
            std::vector<std::string_view> edited;
        };
        const Case cases[] = {
            {"nothing edited", printed, {}},
            {"one member", {{"a", qint32(2)}, {"b", QStringLiteral("x")}, {"a", qint32(1), other}}, {"a"}},
            {"same name, other object", {{"a", qint32(1)}, {"b", QStringLiteral("x")}, {"a", qint32(3), other}}, {"a"}},
            {"type differs", {{"a", QStringLiteral("1")}}, {"a"}},
            {"not printed", {{"c", false}}, {"c"}},
        };
        for (const Case& c : cases) {
            const V result = DetailValues::edited(c.now, printed);
            std::vector<std::string_view> names;
            for (const auto& v : result)
                names.push_back(v.member);
            QVERIFY2(names == c.edited, c.name);
        }
        // The "a" with value 1 matches its printed twin; only the one on other (3 against 1) is
        // kept, and the check on object proves the pairing used the object.
        const V result = DetailValues::edited({{"a", qint32(1)}, {"a", qint32(3), other}}, printed);
        QCOMPARE(result.size(), size_t(1));
        QCOMPARE(result[0].object, ObjectRef(other));
    }
};

// Returns QTest::qExec's result, which main adds to the failure count.
int runDetailEditsTests(int argc, char** argv) {
    TestDetailEdits test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DetailEdits.moc"
