// Finding items by text: per field, letter case beyond ASCII, Japanese, group members.
#include "core/check/ItemMatch.h"
#include "core/model/clsPellorItem.h"

#include <QTest>

using namespace pellor;

// Registering the enum lets it be a QTest column and a QFETCH target.
Q_DECLARE_METATYPE(pellor::ItemMatch::Field)

namespace {

// The sample is a group member named "[Line3]Temp7". Its description mixes accented Latin, Greek
// capitals ending in Σ, Japanese, and a character outside the BMP, which UTF-16 stores as two code
// units.
clsPellorItem sampleItem() {
    clsPellorItem item;
    item.IsGroupMember = true;
    item.Initialize(QStringLiteral("RC1"), QStringLiteral("[Line3]Temp7"));
    item.m_strVarName = QStringLiteral("D1200");
    item.m_strDescription = QStringLiteral("Étage 2, ΣΊΣΥΦΟΣ, 炉の温度 \U0001F321");
    item.LinkItem = QStringLiteral("RC2\\Level,RC2\\Flow");
    item.m_strEUUnit = QStringLiteral("degC");
    return item;
}

} // namespace

class TestItemMatch : public QObject {
    Q_OBJECT

private slots:
    void matches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ItemMatch::Field>("field");
        QTest::addColumn<bool>("found");
        using F = ItemMatch::Field;
        // Matching finds a substring in either letter case: "d12" lies within D1200.
        QTest::newRow("variable name, other case") << QStringLiteral("d12") << F::VariableName << true;
        QTest::newRow("variable name not in description") << QStringLiteral("D1200") << F::Description << false;
        QTest::newRow("any finds the variable name") << QStringLiteral("d1200") << F::Any << true;
        // The Name field holds the bare name Temp7; the group part is not searched.
        QTest::newRow("name is the bare name") << QStringLiteral("temp7") << F::Name << true;
        QTest::newRow("name is not the group") << QStringLiteral("Line3") << F::Name << false;
        QTest::newRow("accented capital") << QStringLiteral("éTAGE") << F::Description << true;
        // The query's final ς must match the capital Σ in the description.
        QTest::newRow("final sigma") << QStringLiteral("σίσυφος") << F::Description << true;
        QTest::newRow("Japanese") << QStringLiteral("温度") << F::Description << true;
        QTest::newRow("outside the BMP") << QStringLiteral("\U0001F321") << F::Description << true;
        QTest::newRow("longer than the text") << QStringLiteral("degCelsius") << F::EuUnit << false;
        QTest::newRow("link entry") << QStringLiteral("rc2\\fl") << F::LinkItem << true;
        // A link is searched as its whole text, commas included, so the query may span two
        // entries.
        QTest::newRow("across two link entries") << QStringLiteral("Level,RC2") << F::LinkItem << true;
        QTest::newRow("unit") << QStringLiteral("DEGC") << F::EuUnit << true;
        // An empty query matches every item.
        QTest::newRow("empty text finds every item") << QString() << F::Description << true;
        QTest::newRow("nowhere") << QStringLiteral("Line 4") << F::Any << false;
    }

    void matches() {
        QFETCH(QString, text);
        QFETCH(ItemMatch::Field, field);
        QFETCH(bool, found);
        QCOMPARE(ItemMatch(text, field).matches(sampleItem()), found);
    }

    // Lookup ignores case ("variable name" gives VariableName), but "Unit" is not accepted for "EU
    // Unit".
    void fieldNames() {
        QCOMPARE(ItemMatch::fieldNamed(u"variable name"), std::optional(ItemMatch::Field::VariableName));
        QCOMPARE(ItemMatch::fieldNamed(u"EU Unit"), std::optional(ItemMatch::Field::EuUnit));
        QCOMPARE(ItemMatch::fieldNamed(u"Unit"), std::nullopt);
        QCOMPARE(ItemMatch::fieldName(ItemMatch::Field::LinkItem), QStringLiteral("Link Item"));
    }
};

int runItemMatchTests(int argc, char** argv) {
    TestItemMatch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ItemMatch.moc"
