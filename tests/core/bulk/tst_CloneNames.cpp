// Clone names: the number at the end, in the middle, none, padding, the step, the limits; the
// plan's refusals (clashes, names the add command refuses) before anything is added.
#include "BulkDocument.h"

#include "core/bulk/CloneNames.h"
#include "core/bulk/ClonePlan.h"

#include <QTest>

using namespace pellor;

// Tests CloneNames::series, which turns one name into the names of a run of copies, and
// ClonePlan::make, which plans copies of a node in the fixture document. series gives an empty
// result when it refuses. make gives a reason, the clashing name and no copies. The clash rows add
// a sibling first and then check that planning alone leaves the saved document unchanged. The
// metatype declaration lets Reason serve as a data column.
Q_DECLARE_METATYPE(pellor::ClonePlan::Reason)

class TestCloneNames : public QObject {
    Q_OBJECT

private slots:
    void series_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("names");
        // The last run of ASCII digits is raised by one step per copy: 7 gives 8, 9, 10, and the
        // name grows a digit when it needs one.
        QTest::newRow("number at the end") << "Temp7" << 3 << 1 << QStringList{"Temp8", "Temp9", "Temp10"};
        QTest::newRow("only the number") << "D100" << 2 << 1 << QStringList{"D101", "D102"};
        // Step 10 from D100 gives 110, 120 and 130.
        QTest::newRow("step") << "D100" << 3 << 10 << QStringList{"D110", "D120", "D130"};
        QTest::newRow("number in the middle") << "Line3A" << 2 << 1 << QStringList{"Line4A", "Line5A"};
        QTest::newRow("last of two numbers") << "R2Pump3Speed" << 2 << 1 << QStringList{"R2Pump4Speed", "R2Pump5Speed"};
        // Zero padding keeps the width: T08 gives T09 and then T10, still two digits.
        QTest::newRow("zeros kept") << "T08" << 3 << 1 << QStringList{"T09", "T10", "T11"};
        QTest::newRow("zeros all the way") << "T000" << 1 << 1 << QStringList{"T001"};
        // A name without digits gets an underscore and a number counted by the step, giving
        // Temp_1, Temp_2, Temp_3, or Temp_5 and Temp_10 with step 5.
        QTest::newRow("no number") << "Temp" << 3 << 1 << QStringList{"Temp_1", "Temp_2", "Temp_3"};
        QTest::newRow("no number with a step") << "Temp" << 2 << 5 << QStringList{"Temp_5", "Temp_10"};
        // Temp_1 already ends in digits, so it counts on to Temp_2 rather than becoming Temp_1_1.
        QTest::newRow("pasted name counts on") << "Temp_1" << 2 << 1 << QStringList{"Temp_2", "Temp_3"};
        // Full-width digits are not ASCII digits, so this name counts as having no number.
        QTest::newRow("full-width digits are not a number") << "温度１" << 1 << 1 << QStringList{"温度１_1"};
        QTest::newRow("empty stays empty") << "" << 2 << 1 << QStringList{"", ""};
        // Eighteen digits is the largest run accepted: …998 plus 1 gives …999.
        QTest::newRow("eighteen digits") << "N999999999999999998" << 1 << 1 << QStringList{"N999999999999999999"};
        // The run is longer than eighteen digits, but its value is only 1, so it is accepted and
        // keeps its width.
        QTest::newRow("leading zeros beyond eighteen") << "N00000000000000000000001" << 1 << 1
                                                       << QStringList{"N00000000000000000000002"};
    }
    void series() {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(int, step);
        QFETCH(QStringList, names);
        QCOMPARE(CloneNames::series(name, count, step), std::optional(names));
    }

    void seriesRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("step");
        // …999 plus 1 would need nineteen digits, so it is refused; a name that already has
        // nineteen digits is refused outright.
        QTest::newRow("past eighteen digits") << "N999999999999999999" << 1 << 1;
        QTest::newRow("nineteen digits") << "N1000000000000000000" << 1 << 1;
        // The count and the step must each be at least 1.
        QTest::newRow("no copies") << "Temp7" << 0 << 1;
        QTest::newRow("step zero") << "Temp7" << 2 << 0;
        QTest::newRow("step down") << "Temp7" << 2 << -1;
    }
    void seriesRefused() {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(int, step);
        QCOMPARE(CloneNames::series(name, count, step), std::nullopt);
    }

    void plan_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("step");
        QTest::addColumn<ClonePlan::Reason>("reason");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("variables");
        using R = ClonePlan::Reason;
        // Accepted plans have reason None and an empty name. Variable names are numbered like item
        // names, so V7 gives V8 and V9.
        QTest::newRow("group member") << "RC1\\G1\\Temp7" << 2 << 1 << R::None << ""
                                      << QStringList{"Temp8", "Temp9"} << QStringList{"V8", "V9"};
        // Line3A has no variable name, so its copies have none either.
        QTest::newRow("empty variable name stays empty") << "RC1\\Line3A" << 2 << 1 << R::None << ""
                                                         << QStringList{"Line4A", "Line5A"} << QStringList{"", ""};
        // Plain's variable name gets the same suffix as the item name.
        QTest::newRow("no number") << "RC1\\Plain" << 2 << 1 << R::None << ""
                                   << QStringList{"Plain_1", "Plain_2"} << QStringList{"Plain_1", "Plain_2"};
        // kMaxCount is the largest count accepted; one more is refused as BadCount.
        QTest::newRow("too many") << "RC1\\Plain" << ClonePlan::kMaxCount + 1 << 1 << R::BadCount << ""
                                  << QStringList{} << QStringList{};
        QTest::newRow("no step") << "RC1\\Plain" << 1 << 0 << R::BadStep << "" << QStringList{} << QStringList{};
        // G1 is a group, not an item, so it cannot be copied.
        QTest::newRow("not an item") << "RC1\\G1" << 1 << 1 << R::NotAnItem << "" << QStringList{} << QStringList{};
    }
    void plan() {
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(int, step);
        QFETCH(ClonePlan::Reason, reason);
        QFETCH(QString, name);
        QFETCH(QStringList, names);
        QFETCH(QStringList, variables);
        BulkDocument d;
        // The key is converted to the UTF-8 char pointer that BulkDocument::node takes.
        const ClonePlan::Result r = ClonePlan::make(*d.node(key.toUtf8().constData()), count, step);
        QCOMPARE(r.reason, reason);
        QCOMPARE(r.name, name);
        QStringList gotNames, gotVariables;
        for (const ClonePlan::Copy& c : r.copies) {
            gotNames << c.name;
            gotVariables << c.variableName;
        }
        QCOMPARE(gotNames, names);
        QCOMPARE(gotVariables, variables);
    }

    // Clashes are found before anything is added, letter case aside, with the first one named.
    void clashes_data() {
        QTest::addColumn<QString>("sibling");
        QTest::addColumn<QString>("clash");
        QTest::newRow("the first copy's name") << "D101" << "D101";
        QTest::newRow("a later copy's name, other case") << "d105" << "D105";
        QTest::newRow("a group of that name") << "D103" << "D103";
    }
    void clashes() {
        QFETCH(QString, sibling);
        QFETCH(QString, clash);
        BulkDocument d;
        // One row adds a group instead of an item, chosen by its data tag, to show that groups
        // clash too.
        if (QTest::currentDataTag() == QByteArray("a group of that name"))
            d.doc.insertNew(fixtures::group(QStringLiteral("RC1"), sibling));
        else
            d.doc.insertNew(fixtures::item(QStringLiteral("RC1"), sibling));
        const QByteArray before = d.saved();
        // Ten copies of D100 run from D101 to D110, so every row's sibling lies in that range.
        // d105 clashes despite its case, and the name reported is the copy's own spelling, D105.
        const ClonePlan::Result r = ClonePlan::make(*d.node("RC1\\D100"), 10, 1);
        QCOMPARE(r.reason, ClonePlan::Reason::NameClash);
        QCOMPARE(r.name, clash);
        QVERIFY(r.copies.empty());
        // Planning alone leaves the document unchanged.
        QCOMPARE(d.saved(), before);
    }
};

// Returns this class's failed-test count for main to add up.
int runCloneNamesTests(int argc, char** argv) {
    TestCloneNames test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CloneNames.moc"
