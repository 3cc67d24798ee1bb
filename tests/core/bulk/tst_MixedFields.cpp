// What the item page shows for several items: common values or "mixed" per kind of field,
// and the strictest availability of the items' controls.
#include "BulkDocument.h"

#include "core/bulk/BulkAvailability.h"
#include "core/bulk/BulkEdit.h"
#include "core/bulk/ItemPageFields.h"
#include "core/bulk/MixedFields.h"
#include "core/bulk/TreeOrder.h"
#include "core/document/TreeRules.h"
#include "core/model/clsPellorItem.h"

#include <QTest>

using namespace pellor;

namespace {

// Tests how several selected items are shown and edited together. MixedFields::compute and
// itemPage give each member either a common value or a mixed flag. BulkAvailability merges each
// item's control states into the strictest. BulkEdit::valuesToWrite picks what the page writes
// back. TreeOrder::sorted puts picked nodes into tree order. Each slot builds its own
// BulkDocument, and itemsOf collects item pointers by key for the calls that take items rather
// than nodes.
std::vector<const clsPellorItem*> itemsOf(const BulkDocument& d, std::initializer_list<const char*> keys) {
    std::vector<const clsPellorItem*> items;
    for (const char* k : keys)
        items.push_back(TreeRules::itemOf(d.node(k)));
    return items;
}

} // namespace

class TestMixedFields : public QObject {
    Q_OBJECT

private slots:
    // One row per kind of field: a text, a check box, a list, a real of the details.
    void mixed_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<QString>("common"); // ObjectFields-style text of the common value
        const QStringList ovens{"RC1\\G1\\Temp7", "RC1\\D100"};
        const QStringList three{"RC1\\G1\\Temp7", "RC1\\D100", "RC1\\Line3A"};
        QTest::newRow("text alike") << "m_strDescription" << ovens << false << "Oven";
        // Temp7 and D100 share Oven, but adding Line3A makes the description mixed.
        QTest::newRow("text differs") << "m_strDescription" << three << true << "";
        // The comparison is case-sensitive: the test sets Flow's variable name to PLAIN, which
        // differs from Plain's only in case, and that counts as mixed.
        QTest::newRow("text differs only in case") << "m_strVarName" << QStringList{"RC1\\Plain", "RC2\\Flow"} << true << "";
        QTest::newRow("check alike") << "m_bEnabled" << three << false << "True";
        // The fixture gives Line3A attribute 1, while the two ovens share 0.
        QTest::newRow("list alike") << "m_lAttribute" << ovens << false << "0";
        QTest::newRow("list differs") << "m_lAttribute" << three << true << "";
        QTest::newRow("real alike") << "m_fMax" << three << false << "0";
        // A single item is never mixed; the common value here is Line3A's empty variable name.
        QTest::newRow("one item is never mixed") << "m_strVarName" << QStringList{"RC1\\Line3A"} << false << "";
    }
    void mixed() {
        QFETCH(QString, member);
        QFETCH(QStringList, keys);
        QFETCH(bool, mixed);
        QFETCH(QString, common);
        BulkDocument d;
        // Only rows that include Flow rename its variable before compute reads the items.
        if (keys.contains(QStringLiteral("RC2\\Flow")))
            TreeRules::itemOf(d.node("RC2\\Flow"))->m_strVarName = QStringLiteral("PLAIN");
        std::vector<const clsPellorItem*> items;
        for (const QString& k : keys)
            items.push_back(TreeRules::itemOf(d.node(k.toUtf8().constData())));
        const QByteArray name = member.toLatin1();
        // One member asked for gives exactly one field back.
        const auto fields = MixedFields::compute(items, {std::string_view(name.constData(), name.size())});
        QCOMPARE(fields.size(), size_t(1));
        QCOMPARE(fields[0].mixed, mixed);
        if (mixed)
            QVERIFY(fields[0].common.isEmpty());
        else
            QCOMPARE(fields[0].common.text(), common);
    }

    void pageFields() {
        BulkDocument d;
        // itemPage computes one field for each member that ItemPageFields::all lists.
        const auto fields = MixedFields::itemPage(itemsOf(d, {"RC1\\G1\\Temp7", "RC1\\D100"}));
        QCOMPARE(fields.size(), ItemPageFields::all().size());
        QStringList mixed;
        for (const auto& f : fields)
            if (f.mixed)
                mixed << QString::fromLatin1(f.member.data(), qsizetype(f.member.size()));
        // Only the variable names differ (V7, D100).
        QCOMPARE(mixed, QStringList{"m_strVarName"});
        // controlOf maps a member to the name of its control on the page; a member with no control
        // gives an empty name.
        QCOMPARE(ItemPageFields::controlOf("m_lAttribute"), QStringLiteral("cmbAttr"));
        QVERIFY(ItemPageFields::controlOf("m_fMax").isEmpty());
    }

    void unknownMembersLeftOut() {
        BulkDocument d;
        // An unknown member name is left out of the result, not reported.
        const auto fields = MixedFields::compute(itemsOf(d, {"RC1\\Plain"}), {"NoSuchMember", "m_strVarName"});
        QCOMPARE(fields.size(), size_t(1));
        QCOMPARE(fields[0].member, std::string_view("m_strVarName"));
        // With no items the field is still returned, with an empty common value.
        QVERIFY(MixedFields::compute({}, {"m_strVarName"}).front().common.isEmpty());
    }

    // Availability follows the strictest item: one row per control and selection.
    void availability_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("enabled");
        const QString plain = "RC1\\Plain", array = "RC1\\D100", readOnly = "RC1\\Line3A",
                      disabledCtrl = "RC2\\Flow";
        // Each row gives the picked items, a control, and whether the merged states enable it.
        QTest::newRow("plain alone: force list") << QStringList{plain} << "cmbForce" << true;
        QTest::newRow("array disables force for all") << QStringList{plain, array} << "cmbForce" << false;
        // The order of the items does not change the result.
        QTest::newRow("array, either order") << QStringList{array, plain} << "cmbForce" << false;
        QTest::newRow("array disables the variable box") << QStringList{plain, array} << "chkItem_1" << false;
        QTest::newRow("read only disables initialise") << QStringList{plain, readOnly} << "chkItem_2" << false;
        QTest::newRow("read only keeps the link box") << QStringList{plain, readOnly} << "txtItem_3" << true;
        QTest::newRow("disabled controller: enabled box") << QStringList{plain, disabledCtrl} << "chkItem_0" << false;
        QTest::newRow("two plain items") << QStringList{plain, "RC1\\G1\\Temp7"} << "chkItem_0" << true;
        QTest::newRow("description box follows its check") << QStringList{plain} << "txtItem_4" << true;
    }
    void availability() {
        QFETCH(QStringList, keys);
        QFETCH(QString, control);
        QFETCH(bool, enabled);
        BulkDocument d;
        std::vector<const TreeNode*> nodes;
        for (const QString& k : keys)
            nodes.push_back(d.node(k.toUtf8().constData()));
        // forItems maps control names to enabled or not; the control asked about must be in the
        // map.
        const ControlStates states = BulkAvailability::forItems({0, false}, nodes);
        QVERIFY(states.contains(control));
        QCOMPARE(states.value(control), enabled);
        // One item is what the single page applies for it.
        if (keys.size() == 1) {
            // For one item the merged result must equal what forItem gives for that item and its
            // controller. The controller is found from the node, which needs the const_cast.
            const ControlStates single = BulkAvailability::forItem(
                {0, false}, *TreeRules::itemOf(nodes[0]),
                TreeRules::controllerOf(TreeRules::GetParentController(const_cast<TreeNode*>(nodes[0]))));
            QCOMPARE(states, single);
        }
    }

    // What a page showing several items writes back: one row per kind of field and state.
    void valuesToWrite_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("pageValue"); // "s:", "b:" or "i:" and the value
        QTest::addColumn<bool>("leftMixed");
        QTest::addColumn<bool>("written");
        // Temp7 and D100: descriptions alike ("Oven"), variable names differ, both enabled.
        QTest::newRow("common text unchanged") << "m_strDescription" << "s:Oven" << false << false;
        QTest::newRow("common text changed") << "m_strDescription" << "s:Kiln" << false << true;
        QTest::newRow("common text emptied") << "m_strDescription" << "s:" << false << true;
        // An empty box left showing mixed writes nothing, while the same empty box typed into on
        // purpose writes the empty text.
        QTest::newRow("mixed text left alone") << "m_strVarName" << "s:" << true << false;
        QTest::newRow("mixed text typed into") << "m_strVarName" << "s:D1" << false << true;
        QTest::newRow("mixed text emptied on purpose") << "m_strVarName" << "s:" << false << true;
        QTest::newRow("check unchanged") << "m_bEnabled" << "b:1" << false << false;
        QTest::newRow("check changed") << "m_bEnabled" << "b:0" << false << true;
        // A partly checked box counts as left mixed, so nothing is written even though its value
        // is false.
        QTest::newRow("partly checked box") << "m_bEnabled" << "b:0" << true << false;
        QTest::newRow("list unchanged") << "m_lAttribute" << "i:0" << false << false;
        QTest::newRow("list chosen") << "m_lAttribute" << "i:1" << false << true;
        // A member the page did not show has no shown value to compare with, so the value given is
        // written.
        QTest::newRow("field the page did not show") << "m_strEUUnit" << "s:kPa" << false << true;
    }
    void valuesToWrite() {
        QFETCH(QString, member);
        QFETCH(QString, pageValue);
        QFETCH(bool, leftMixed);
        QFETCH(bool, written);
        BulkDocument d;
        const auto shown = MixedFields::itemPage(itemsOf(d, {"RC1\\G1\\Temp7", "RC1\\D100"}));
        const QString text = pageValue.mid(2);
        const Variant value = pageValue.startsWith(u"i:") ? Variant(qint32(text.toInt()))
                              : pageValue.startsWith(u"b:") ? Variant(text == u"1")
                                                            : Variant(text);
        const QByteArray name = member.toLatin1();
        const std::string_view m(name.constData(), size_t(name.size()));
        // Another field that is left as shown goes with it and is never written.
        const auto out = BulkEdit::valuesToWrite(
            shown, {{"m_lForceChange", qint32(0)}, {m, value}},
            leftMixed ? std::vector<std::string_view>{m} : std::vector<std::string_view>{});
        // Because the extra member matches what was shown, out holds either nothing or just the
        // member under test.
        QCOMPARE(out.size(), size_t(written ? 1 : 0));
        if (written) {
            QCOMPARE(out.front().member, m);
            // The value written is the page's value unchanged.
            QVERIFY(out.front().value == value);
        }
    }

    // Selections come in the order they were clicked; fills and copies go in tree order.
    void treeOrder_data() {
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QStringList>("sorted");
        const QString temp = "RC1\\G1\\Temp7", group = "RC1\\G1", d100 = "RC1\\D100",
                      plain = "RC1\\Plain", flow = "RC2\\Flow", rc2 = "RC2";
        // Reversed picks come back in tree order: RC1's items by their place, then RC2's.
        QTest::newRow("reversed") << QStringList{flow, plain, d100, temp} << QStringList{temp, d100, plain, flow};
        QTest::newRow("parent before child") << QStringList{temp, group} << QStringList{group, temp};
        // Plain under RC1 comes first, then RC2, then RC2's own Flow.
        QTest::newRow("controller before its items") << QStringList{flow, rc2, plain} << QStringList{plain, rc2, flow};
        // A node picked twice appears once, at its place in the tree.
        QTest::newRow("twice kept once") << QStringList{plain, d100, plain} << QStringList{d100, plain};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void treeOrder() {
        QFETCH(QStringList, picked);
        QFETCH(QStringList, sorted);
        BulkDocument d;
        std::vector<TreeNode*> nodes;
        for (const QString& k : picked)
            nodes.push_back(d.node(k.toUtf8().constData()));
        QStringList got;
        for (TreeNode* n : TreeOrder::sorted(nodes))
            got << n->key().mid(QStringLiteral("Engine\\").size());
        QCOMPARE(got, sorted);
    }

    void strictest() {
        const ControlStates a{{"x", true}, {"y", true}};
        const ControlStates b{{"x", false}, {"z", true}};
        // A control that is false in any map stays false; a control found in only one map keeps
        // that map's value.
        const ControlStates merged = BulkAvailability::strictest({a, b});
        QCOMPARE(merged, (ControlStates{{"x", false}, {"y", true}, {"z", true}}));
        // Merging no maps gives an empty map.
        QVERIFY(BulkAvailability::strictest({}).isEmpty());
    }
};

// Returns this class's failed-test count for main to add up.
int runMixedFieldsTests(int argc, char** argv) {
    TestMixedFields test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MixedFields.moc"
