// The bulk edit commands: what they change, that fields left out stay as they are, the value
// rules they are checked by, and that undo gives back the very document (as saved) and redo
// the same one again.
#include "BulkDocument.h"

#include "core/bulk/BulkTexts.h"
#include "core/bulk/CloneItem.h"
#include "core/bulk/ClonePlan.h"
#include "core/bulk/ItemValueRules.h"
#include "core/bulk/SeriesFill.h"
#include "core/bulk/SetItemsFields.h"
#include "core/compare/ObjectFields.h"
#include "core/document/TreeRules.h"
#include "core/model/clsPellorItem.h"

#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace pellor;

// Tests the bulk commands on a fresh BulkDocument. SetItemsFields writes member values over many
// items, SeriesFill turns a pattern into such values, and CloneItem adds copies that ClonePlan has
// already named. Every command goes through the document's push, and the saved bytes are compared
// before and after to check undo and redo exactly. ItemValueRules and BulkTexts are checked
// without a document. The metatype declaration lets Reason serve as a QTest data column.
Q_DECLARE_METATYPE(pellor::ItemValueRules::Reason)

namespace {

// The five items of the fixture in tree order, leaving out controllers and the group; the series
// fill test expects its values in this order.
std::vector<TreeNode*> allItems(const BulkDocument& d) {
    return {d.node("RC1\\G1\\Temp7"), d.node("RC1\\D100"), d.node("RC1\\Line3A"),
            d.node("RC1\\Plain"), d.node("RC2\\Flow")};
}

// Gives the item behind the node with that key; callers pass only keys that name items.
clsPellorItem& itemAt(const BulkDocument& d, const char* key) {
    return *TreeRules::itemOf(d.node(key));
}

} // namespace

// Each slot builds its own BulkDocument, so no test sees another test's edits or undo steps.
class TestBulkCommands : public QObject {
    Q_OBJECT

private slots:
    void bulkEditAndUndo() {
        BulkDocument d;
        const QByteArray before = d.saved();
        // changedItems is read before the push. It counts only items whose value would actually
        // change, so of the five items four are counted.
        auto* edit = new SetItemsFields(d.doc, allItems(d), {{"m_lAttribute", qint32(1)}},
                                        QStringLiteral("Edit 5 items"));
        // Line3A is read only already.
        QCOMPARE(edit->changedItems(), 4);
        d.doc.push(edit);
        // After the push all five hold 1, including Line3A, which was already 1 and was not
        // counted.
        for (TreeNode* n : allItems(d))
            QCOMPARE(TreeRules::itemOf(n)->m_lAttribute, 1);
        // Fields left out are not touched.
        QCOMPARE(itemAt(d, "RC1\\G1\\Temp7").m_strVarName, QStringLiteral("V7"));
        QCOMPARE(itemAt(d, "RC1\\D100").m_strDescription, QStringLiteral("Oven"));
        const QByteArray after = d.saved();
        // The edited bytes are kept so that redo can be checked against them later.
        QVERIFY(after != before);
        // One push is one undo step however many items change, and the step carries the text given
        // to the command.
        QCOMPARE(d.doc.undoStack().count(), 1);
        QCOMPARE(d.doc.undoStack().undoText(), QStringLiteral("Edit 5 items"));
        d.doc.undo();
        // Undo must restore the saved bytes exactly, not only the attribute values.
        QCOMPARE(d.saved(), before);
        d.doc.redo();
        QCOMPARE(d.saved(), after);
    }

    void nothingToChange() {
        BulkDocument d;
        // Each of the five items already has m_bEnabled true, so writing true changes nothing.
        SetItemsFields same(d.doc, allItems(d), {{"m_bEnabled", true}}, QStringLiteral("edit"));
        QVERIFY(same.changesNothing());
        // Nodes that are not items, and items listed twice, count once or not at all.
        SetItemsFields twice(d.doc, {d.node("RC1\\Plain"), d.node("RC1\\Plain"), d.node("RC1\\G1"), d.node("RC1")},
                             {{"m_strEUUnit", QStringLiteral("kPa")}}, QStringLiteral("edit"));
        // Plain listed twice, the group G1 and the controller RC1 together count as a single
        // changed item.
        QCOMPARE(twice.changedItems(), 1);
    }

    void fieldsChangedOncePerItem() {
        BulkDocument d;
        QSignalSpy told(&d.doc, &ConfigDocument::fieldsChanged);
        d.doc.push(new SetItemsFields(d.doc, allItems(d), {{"m_strEUUnit", QStringLiteral("kPa")}},
                                      QStringLiteral("edit")));
        // Five items changed, so five signals: one per item, not one per batch.
        QCOMPARE(told.count(), 5);
    }

    void seriesFillAndUndo() {
        BulkDocument d;
        const QByteArray before = d.saved();
        // D{100+2} gives start 100 and step 2; parse gives an empty result for a pattern it
        // refuses, which is why it is checked before being dereferenced.
        const auto pattern = SeriesPattern::parse(u"D{100+2}");
        QVERIFY(pattern);
        const auto items = allItems(d);
        // The plan checks the pattern's values against the items before anything is written;
        // values then turns the accepted plan into per-item member values for SetItemsFields.
        const SeriesFill::Plan plan = SeriesFill::plan(*pattern, SeriesFill::Field::VariableName, items);
        QVERIFY(plan.accepted());
        d.doc.push(new SetItemsFields(d.doc, SeriesFill::values(plan, SeriesFill::Field::VariableName, items),
                                      QStringLiteral("Fill Series in 5 items")));
        QStringList names;
        for (TreeNode* n : items)
            names << TreeRules::itemOf(n)->m_strVarName;
        // Traced: the fifth item gets 100 + 4 × 2 = 108.
        QCOMPARE(names, (QStringList{"D100", "D102", "D104", "D106", "D108"}));
        d.doc.undo();
        QCOMPARE(d.saved(), before);
    }

    void cloneAndUndo() {
        BulkDocument d;
        const QByteArray before = d.saved();
        // The count kept in the program state is checked too, so that adding copies and undoing
        // them keep it in step with the tree.
        const qint32 itemsBefore = d.state.itemCount();
        TreeNode* original = d.node("RC1\\D100");
        // Three copies numbered upward by 1 from D100: D101, D102 and D103.
        const ClonePlan::Result plan = ClonePlan::make(*original, 3, 1);
        QVERIFY(plan.accepted());
        auto* clone = new CloneItem(d.doc, *original, plan.copies, QStringLiteral("Clone D100 ×3"));
        std::vector<TreeNode*> selected;
        // The lambda records every node the command asks to have selected.
        QObject::connect(&d.doc, &ConfigDocument::selectionRequested,
                         [&selected](TreeNode* n) { selected.push_back(n); });
        d.doc.push(clone);
        // The first copy is selected.
        QCOMPARE(selected, std::vector<TreeNode*>{d.node("RC1\\D101")});
        QCOMPARE(clone->added(), 3);
        // The copies are placed straight after the original, before Line3A, in rising order.
        QCOMPARE(d.childTexts("RC1"),
                 (QStringList{"G1", "D100", "D101", "D102", "D103", "Line3A", "Plain"}));
        QCOMPARE(d.state.itemCount(), itemsBefore + 3);
        // A copy holds every field of the original but its names.
        const clsPellorItem& copy = itemAt(d, "RC1\\D102");
        QCOMPARE(copy.m_strItemName, QStringLiteral("D102"));
        QCOMPARE(copy.m_strVarName, QStringLiteral("D102"));
        // copyOf gives a full copy of D100. Once both names are set to the clone's, every field
        // must print the same text as in the clone, field by field in ObjectFields order.
        auto same = CloneItem::copyOf(itemAt(d, "RC1\\D100"));
        same->m_strItemName = copy.m_strItemName;
        same->m_strVarName = copy.m_strVarName;
        const auto a = ObjectFields::of(*same), b = ObjectFields::of(copy);
        QCOMPARE(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].name, b[i].name);
            QCOMPARE(ObjectFields::valueText(a[i].value), ObjectFields::valueText(b[i].value));
        }
        QCOMPARE(copy.m_lType, 2); // the array type comes along
        QCOMPARE(copy.m_strDescription, QStringLiteral("Oven"));
        const QByteArray after = d.saved();
        d.doc.undo();
        QCOMPARE(d.saved(), before);
        QCOMPARE(d.state.itemCount(), itemsBefore);
        // After undo the copies are gone from the key lookup as well as from the saved text.
        QCOMPARE(d.node("RC1\\D101"), nullptr);
        d.doc.redo();
        QCOMPARE(d.saved(), after);
    }

    void cloneGroupMember() {
        BulkDocument d;
        TreeNode* original = d.node("RC1\\G1\\Temp7");
        // Count 2 and step 5 from Temp7 give Temp12 and Temp17; the variable name V7 is renumbered
        // the same way, giving V12.
        d.doc.push(new CloneItem(d.doc, *original, ClonePlan::make(*original, 2, 5).copies,
                                 QStringLiteral("clone")));
        // Copies of a group member stay inside G1.
        QCOMPARE(d.childTexts("RC1\\G1"), (QStringList{"Temp7", "Temp12", "Temp17"}));
        const clsPellorItem& copy = itemAt(d, "RC1\\G1\\Temp12");
        QCOMPARE(copy.m_strItemName, QStringLiteral("[G1]Temp12"));
        QVERIFY(copy.IsGroupMember);
        QCOMPARE(copy.m_strVarName, QStringLiteral("V12"));
    }

    // Many copies (the view is reset once around them) come and go just as a few do.
    void cloneMany() {
        BulkDocument d;
        const QByteArray before = d.saved();
        TreeNode* original = d.node("RC1\\Plain");
        d.doc.push(new CloneItem(d.doc, *original, ClonePlan::make(*original, 300, 1).copies,
                                 QStringLiteral("clone")));
        // RC1 has four children before (G1, D100, Line3A, Plain) plus 300 copies; Plain has no
        // number, so the last copy is Plain_300.
        QCOMPARE(d.node("RC1")->childCount(), 4 + 300);
        QCOMPARE(d.node("RC1")->children().back()->text(), QStringLiteral("Plain_300"));
        const QByteArray after = d.saved();
        d.doc.undo();
        QCOMPARE(d.saved(), before);
        d.doc.redo();
        QCOMPARE(d.saved(), after);
    }

    // A copy the tree refuses after all (a sibling came in since the plan): nothing is added
    // and the stack records no step.
    void cloneRefusedByTheTree() {
        BulkDocument d;
        TreeNode* original = d.node("RC1\\Plain");
        // The plan is made first, and only then is Plain_3 added, so the third copy clashes only
        // when the command runs.
        const auto copies = ClonePlan::make(*original, 3, 1).copies;
        d.doc.insertNew(fixtures::item(QStringLiteral("RC1"), QStringLiteral("Plain_3")));
        const QByteArray before = d.saved();
        d.doc.push(new CloneItem(d.doc, *original, copies, QStringLiteral("clone")));
        // Not even the first two copies remain: the document is exactly as before.
        QCOMPARE(d.saved(), before);
        // A command that was refused leaves no step on the stack, so there is nothing to undo.
        QCOMPARE(d.doc.undoStack().count(), 0);
    }

    // Each step undone in turn gives back the document of before it.
    void editFillCloneUndoAll() {
        BulkDocument d;
        // QTemporaryDir removes the folder and both files when the test ends.
        QTemporaryDir dir;
        const QString before = dir.filePath(QStringLiteral("before.plr"));
        const QString after = dir.filePath(QStringLiteral("after.plr"));
        // This first save writes the reference file that the final save is compared with byte for
        // byte.
        QVERIFY(d.doc.save(before));
        const QByteArray original = d.saved();
        const auto items = allItems(d);
        d.doc.push(new SetItemsFields(d.doc, items, {{"m_lAttribute", qint32(1)}}, QStringLiteral("edit")));
        const QByteArray edited = d.saved();
        const auto plan = SeriesFill::plan(*SeriesPattern::parse(u"D{100}"), SeriesFill::Field::VariableName, items);
        d.doc.push(new SetItemsFields(d.doc, SeriesFill::values(plan, SeriesFill::Field::VariableName, items),
                                      QStringLiteral("fill")));
        const QByteArray filled = d.saved();
        TreeNode* one = d.node("RC1\\Line3A");
        d.doc.push(new CloneItem(d.doc, *one, ClonePlan::make(*one, 10, 1).copies, QStringLiteral("clone")));
        QCOMPARE(d.doc.undoStack().count(), 3);
        // Ten copies from Line3A with step 1: the tenth is Line13A, and its variable name counts
        // on from D102 by 10 to D112.
        QCOMPARE(itemAt(d, "RC1\\Line13A").m_strVarName, QStringLiteral("D112")); // Line3A got D102
        d.doc.undo();
        QCOMPARE(d.saved(), filled);
        d.doc.undo();
        QCOMPARE(d.saved(), edited);
        d.doc.undo();
        QCOMPARE(d.saved(), original);
        // Saved again, the file is the file of before, byte for byte.
        QVERIFY(d.doc.save(after));
        QCOMPARE(fixtures::readAll(after), fixtures::readAll(before));
    }

    void valueRules_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("text"); // "b:", "i:", "s:" prefixes choose the variant
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<ItemValueRules::Reason>("reason");
        using R = ItemValueRules::Reason;
        // Each row gives a member, a value with its type prefix, whether check accepts it, and the
        // reason expected when it refuses.
        QTest::newRow("attribute read only") << "m_lAttribute" << "i:1" << true << R::UnknownMember;
        QTest::newRow("attribute past the list") << "m_lAttribute" << "i:3" << false << R::OutOfRange;
        QTest::newRow("class below the list") << "m_lSystemType" << "i:-1" << false << R::OutOfRange;
        QTest::newRow("initialise type last entry") << "m_lInitDataType" << "i:11" << true << R::UnknownMember;
        QTest::newRow("negative mask") << "m_lMask" << "i:-5" << false << R::OutOfRange;
        QTest::newRow("large mask") << "m_lMask" << "i:2147483647" << true << R::UnknownMember;
        QTest::newRow("description as text") << "m_strDescription" << "s:Oven" << true << R::UnknownMember;
        QTest::newRow("text to a check") << "m_bEnabled" << "s:maybe" << false << R::WrongType;
        QTest::newRow("check") << "m_bEnabled" << "b:1" << true << R::UnknownMember;
        QTest::newRow("text to a number") << "m_lAttribute" << "s:one" << false << R::WrongType;
        // FullName is refused with the same reason as a member that does not exist at all.
        QTest::newRow("read-only member") << "FullName" << "s:x" << false << R::UnknownMember;
        QTest::newRow("no such member") << "m_strNothing" << "s:x" << false << R::UnknownMember;
    }
    void valueRules() {
        QFETCH(QString, member);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(ItemValueRules::Reason, reason);
        // mid(2) drops the two-character prefix. "i:" parses as qint32, "b:" is true only for "1",
        // and anything else stays text.
        const QString value = text.mid(2);
        Variant v = text.startsWith(u"i:") ? Variant(qint32(value.toInt()))
                    : text.startsWith(u"b:") ? Variant(value == u"1")
                                             : Variant(value);
        const QByteArray name = member.toLatin1();
        // check takes member and value pairs; the string_view points into name, which outlives the
        // call.
        const auto fault = ItemValueRules::check({{std::string_view(name.constData(), name.size()), v}});
        QCOMPARE(!fault.has_value(), accepted);
        // The reason is compared only when check returns a fault.
        if (fault)
            QCOMPARE(fault->reason, reason);
    }

    void tooLongText() {
        // 4 × 1024 × 1024 + 1 characters of text, refused as TooLong.
        const QString huge(4 * 1024 * 1024 + 1, u'x');
        const auto fault = ItemValueRules::check({{"m_strVarName", QStringLiteral("ok")}, {"m_strDescription", huge}});
        QVERIFY(fault);
        // A valid first pair does not hide a later fault; the fault names the member that broke
        // the rule.
        QCOMPARE(fault->member, std::string_view("m_strDescription"));
        QCOMPARE(fault->reason, ItemValueRules::Reason::TooLong);
    }

    // Every refusal has a text of its own; "no refusal" has none.
    void refusalTexts() {
        // The set keeps only distinct message ids: 7 + 5 + 3 refusals must give 15 ids, none of
        // them 0.
        QSet<int> ids;
        using E = SeriesPattern::Error;
        for (E e : {E::NoField, E::SecondField, E::Unclosed, E::StrayBrace, E::BadField,
                    E::NumberTooLarge, E::WidthTooLarge})
            ids.insert(BulkTexts::patternError(e));
        using R = SeriesFill::Reason;
        for (R r : {R::OutOfRange, R::TooLong, R::LineBreak, R::BadLink, R::SelfLink})
            ids.insert(BulkTexts::fillRefusal(r));
        using C = ClonePlan::Reason;
        for (C c : {C::NameClash, C::NumberTooLarge, C::NotAnItem})
            ids.insert(BulkTexts::cloneRefusal(c));
        QCOMPARE(ids.size(), 15);
        QVERIFY(!ids.contains(0));
        QCOMPARE(BulkTexts::patternError(E::None), 0);
        QCOMPARE(BulkTexts::fillRefusal(R::None), 0);
        QCOMPARE(BulkTexts::cloneRefusal(C::None), 0);
        // The add command's own message tells a refused name.
        QCOMPARE(BulkTexts::cloneRefusal(C::NameRefused), 0);
        // BadCount and BadStep share one text, which is why neither is in the distinct count.
        QCOMPARE(BulkTexts::cloneRefusal(C::BadCount), BulkTexts::cloneRefusal(C::BadStep));
    }
};

// Returns the number of tests in this class that failed, which main adds to its total.
int runBulkCommandsTests(int argc, char** argv) {
    TestBulkCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_BulkCommands.moc"
