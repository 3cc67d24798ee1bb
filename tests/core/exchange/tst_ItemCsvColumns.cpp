// The CSV column table of an item: names and members of the columns, the values written,
// and the conversions of field texts on import, in a locale given by the test.
#include "core/model/ItemCsvColumns.h"
#include "core/model/MemberInfo.h"
#include "core/model/clsPellorItem.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace pellor;

// Each private slot runs as a QTest case in declaration order; a slot ending in _data fills the
// rows that QTest feeds to the slot of the same name without that suffix.
class TestItemCsvColumns : public QObject {
    Q_OBJECT

private slots:
    void namesAndMembers_data();
    void namesAndMembers();
    void everyWritableItemMemberButThreeIsAColumn();
    void deactivateIsAlwaysEmptyAndIgnored();
    void outsideTheTable();
    void namesMatchExactly();
    void conversions_data();
    void conversions();
    void realsRoundTrip_data();
    void realsRoundTrip();
    void columnsForNames_data();
    void columnsForNames();
};

// Each row ties a column index to its header text, the name of the member the column maps to
// (empty when it maps to none) and its kind, carried and compared as an int.
void TestItemCsvColumns::namesAndMembers_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("kind");
    using K = ItemCsvColumns::Kind;
    QTest::newRow("0") << 0 << "Item Name" << "m_strItemName" << int(K::Text);
    QTest::newRow("1") << 1 << "IsGroupMember" << "IsGroupMember" << int(K::Boolean);
    QTest::newRow("6") << 6 << "Variable Class" << "m_lSystemType" << int(K::Integer);
    QTest::newRow("12") << 12 << "Link Item" << "LinkItem" << int(K::Text);
    // Column 18 has a header but no member and kind None; deactivateIsAlwaysEmptyAndIgnored checks
    // how such a column behaves on export and import.
    QTest::newRow("18") << 18 << "Deactivate" << "" << int(K::None);
    QTest::newRow("22, spelt as in files") << 22 << "Deadbnad Min Value" << "m_fDeadBandMin"
                                           << int(K::Real);
    QTest::newRow("38") << 38 << "Request Enabled (Write)" << "m_bChangeTypeW" << int(K::Boolean);
    QTest::newRow("42") << 42 << "Allowed Step Value" << "m_fAllowedStep" << int(K::Real);
    QTest::newRow("51") << 51 << "Item Type" << "m_lType" << int(K::Integer);
    QTest::newRow("52") << 52 << "Link Property" << "m_lLinkProp" << int(K::Integer);
}

// Checks both directions for every row: name(index) must give the header and indexOf(header) the
// index, so the two lookups stay inverse; member() is compared through its name.
void TestItemCsvColumns::namesAndMembers() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, member);
    QFETCH(int, kind);
    QCOMPARE(ItemCsvColumns::name(index), name);
    QCOMPARE(ItemCsvColumns::indexOf(name), index);
    const MemberInfo* m = ItemCsvColumns::member(index);
    // A null member becomes an empty QString here, which is what the Deactivate row expects.
    QCOMPARE(m ? QString::fromLatin1(m->name) : QString(), member);
    QCOMPARE(int(ItemCsvColumns::kind(index)), kind);
}

// The columns carry every member a user sets, once each; the image index, the names of the
// controller and the deactivation flag are the only members left out.
void TestItemCsvColumns::everyWritableItemMemberButThreeIsAColumn() {
    // 53 headers mean valid indices 0 to 52; the loop below walks ItemCsvColumns::Count, and
    // outsideTheTable treats 53 as the first index past the end.
    QCOMPARE(ItemCsvColumns::names().size(), 53);
    QSet<QString> carried;
    for (int i = 0; i < ItemCsvColumns::Count; ++i)
        if (const MemberInfo* m = ItemCsvColumns::member(i)) {
            // A member reached by two columns fails here, with the member's name as the message.
            QVERIFY2(!carried.contains(QString::fromLatin1(m->name)), m->name);
            carried << QString::fromLatin1(m->name);
        }
    QSet<QString> left;
    // Only writable properties of the item class count; read-only members and other member kinds
    // are never expected to have a column.
    for (const MemberInfo& m : clsPellorItem::staticClassInfo().members())
        if (m.kind == MemberKind::Property && !m.readOnly &&
            !carried.contains(QString::fromLatin1(m.name)))
            left << QString::fromLatin1(m.name);
    // The set must be exactly these three: a writable property added without a column, or a column
    // dropped, changes it and fails the test.
    QCOMPARE(left, (QSet<QString>{"m_lImageIndex", "m_bDeactivate", "m_strCtrlName"}));
}

void TestItemCsvColumns::deactivateIsAlwaysEmptyAndIgnored() {
    clsPellorItem item;
    item.Initialize("C", "I");
    // The flag is set true first, so an import that did write "False" would show in the check
    // below.
    item.m_bDeactivate = true;
    // The export for column 18 is empty whatever the flag holds, and text() turns that empty value
    // into an empty string.
    QVERIFY(item.GetExportDataFromIndex(18).isEmpty());
    QCOMPARE(ItemCsvColumns::text(item.GetExportDataFromIndex(18), QLocale::c()), QString());
    // Importing through the header "Deactivate" returns false, so the value is not taken and the
    // flag stays true.
    QVERIFY(!item.SetImportDataFromIndex(u"Deactivate", u"False", QLocale::c()));
    QCOMPARE(item.m_bDeactivate, true);
}

void TestItemCsvColumns::outsideTheTable() {
    clsPellorItem item;
    // -1 and 53 lie one step outside each end of the table; both give an empty export, and
    // name(53) an empty string, rather than failing.
    QVERIFY(item.GetExportDataFromIndex(-1).isEmpty());
    QVERIFY(item.GetExportDataFromIndex(53).isEmpty());
    QCOMPARE(ItemCsvColumns::name(53), QString());
}

// A header differing from a column name only in letter case names no column.
void TestItemCsvColumns::namesMatchExactly() {
    clsPellorItem item;
    item.Initialize("C", "I");
    // A new item starts with Item Enabled true, so the lower-case header is refused and leaves it
    // true, while the exact header below takes "False".
    QVERIFY(!item.SetImportDataFromIndex(u"item enabled", u"False", QLocale::c()));
    QCOMPARE(item.m_bEnabled, true);
    QVERIFY(item.SetImportDataFromIndex(u"Item Enabled", u"False", QLocale::c()));
    QCOMPARE(item.m_bEnabled, false);
}

// Each row imports text into the column named by its header under the given locale, checks whether
// it was taken, then checks the column's export text in the same locale. For refused rows the
// expected text is what Initialize left: True for Item Enabled, 0 for Mask Value and the filter
// reals, 12 for Request Type.
void TestItemCsvColumns::conversions_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("exported"); // the column's text afterwards
    // Booleans (Item Enabled is True for a new item, Use Empty False).
    QTest::newRow("bool true, lower case") << "C" << "Use Empty" << "true" << true << "True";
    QTest::newRow("bool TRUE") << "C" << "Use Empty" << "TRUE" << true << "True";
    QTest::newRow("bool 1") << "C" << "Use Empty" << "1" << true << "True";
    // Any number other than zero reads as true, so -1 and 0.5 both give True; only 0 gives False.
    QTest::newRow("bool -1") << "C" << "Use Empty" << "-1" << true << "True";
    QTest::newRow("bool 0.5 is not zero") << "C" << "Use Empty" << "0.5" << true << "True";
    QTest::newRow("bool 0") << "C" << "Item Enabled" << "0" << true << "False";
    QTest::newRow("bool fAlSe") << "C" << "Item Enabled" << "fAlSe" << true << "False";
    // Booleans take true and false in any letter case, or a number; other words and the empty text
    // are refused.
    QTest::newRow("bool yes: unchanged") << "C" << "Item Enabled" << "yes" << false << "True";
    QTest::newRow("bool empty: unchanged") << "C" << "Item Enabled" << "" << false << "True";
    // Integers: halves to even.
    QTest::newRow("int") << "C" << "Attribute" << "2" << true << "2";
    QTest::newRow("int negative") << "C" << "Mask Value" << "-17" << true << "-17";
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2; other fractions go to the
    // nearest, so 2.6 gives 3.
    QTest::newRow("int 2.5 to 2") << "C" << "Mask Value" << "2.5" << true << "2";
    QTest::newRow("int 3.5 to 4") << "C" << "Mask Value" << "3.5" << true << "4";
    QTest::newRow("int -2.5 to -2") << "C" << "Mask Value" << "-2.5" << true << "-2";
    QTest::newRow("int 2.6 to 3") << "C" << "Mask Value" << "2.6" << true << "3";
    QTest::newRow("int largest") << "C" << "Mask Value" << "2147483647" << true << "2147483647";
    QTest::newRow("int smallest") << "C" << "Mask Value" << "-2147483648" << true
                                  << "-2147483648";
    // 2147483648 is one past the top of the int range, so it is refused rather than wrapped, and
    // the column keeps 0.
    QTest::newRow("int overflow: unchanged") << "C" << "Mask Value" << "2147483648" << false
                                             << "0";
    QTest::newRow("int text: unchanged") << "C" << "Request Type" << "abc" << false << "12";
    // Under de_DE the comma is the decimal separator, so "2,5" is 2.5 and rounds to even, 2.
    QTest::newRow("int German decimal comma") << "de_DE" << "Mask Value" << "2,5" << true << "2";
    // Reals in the locale's format.
    QTest::newRow("real") << "C" << "Filter Min Value" << "1.5" << true << "1.5";
    QTest::newRow("real exponent") << "C" << "Filter Min Value" << "1E+20" << true << "1E+20";
    QTest::newRow("real German") << "de_DE" << "Filter Min Value" << "-1,25" << true << "-1,25";
    // A point is refused under de_DE, so imported reals must follow the locale passed in, not the
    // C locale.
    QTest::newRow("real German rejects a point") << "de_DE" << "Filter Min Value" << "1.5"
                                                 << false << "0";
    // 1E+39 lies above the largest float, about 3.4E+38, so it is refused instead of being taken
    // as infinity.
    QTest::newRow("real too large: unchanged") << "C" << "Filter Max Value" << "1E+39" << false
                                               << "0";
    QTest::newRow("real text: unchanged") << "C" << "Filter Max Value" << "x" << false << "0";
    // Texts are taken as they are, spaces and all.
    QTest::newRow("text") << "C" << "Description" << "  a, \"b\"\r\nc " << true
                          << "  a, \"b\"\r\nc ";
    QTest::newRow("text empty") << "C" << "Variable Name" << "" << true << "";
    QTest::newRow("link item") << "C" << "Link Item" << "RC1\\A,RC2\\B" << true << "RC1\\A,RC2\\B";
    // An unknown header is not taken, and reading its column back gives an empty text, as for an
    // index outside the table.
    QTest::newRow("unknown column") << "C" << "Nope" << "1" << false << "";
}

void TestItemCsvColumns::conversions() {
    QFETCH(QString, locale);
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QFETCH(QString, exported);
    const QLocale loc(locale);
    clsPellorItem item;
    item.Initialize("C", "I");
    // Import goes by header text while export goes by index, so each row also checks indexOf
    // against the import's own lookup.
    QCOMPARE(item.SetImportDataFromIndex(column, text, loc), taken);
    const int index = ItemCsvColumns::indexOf(column);
    QCOMPARE(ItemCsvColumns::text(item.GetExportDataFromIndex(index), loc), exported);
}

// Values sit at the edges of float: the next float above 1, the largest and lowest, the smallest
// normal and denormal, 2^24 and negative zero; each runs under four locales with differing
// separators.
void TestItemCsvColumns::realsRoundTrip_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<float>("value");
    // 1 plus 2^-23, the smallest step above 1, which is lost if the text keeps too few digits.
    const float next1 = std::nextafter(1.0f, 2.0f);
    for (const char* loc : {"C", "de_DE", "fr_FR", "sv_SE"}) {
        const QByteArray l(loc);
        QTest::newRow(l + " 0.1") << loc << 0.1f;
        QTest::newRow(l + " next after 1") << loc << next1;
        QTest::newRow(l + " -1234567.8") << loc << -1234567.8f;
        QTest::newRow(l + " largest") << loc << std::numeric_limits<float>::max();
        QTest::newRow(l + " lowest") << loc << std::numeric_limits<float>::lowest();
        QTest::newRow(l + " smallest normal") << loc << std::numeric_limits<float>::min();
        QTest::newRow(l + " denormal") << loc << std::numeric_limits<float>::denorm_min();
        QTest::newRow(l + " 1e-5") << loc << 1e-5f;
        // 16777216 is 2^24, the largest value up to which every integer is exact in a float.
        QTest::newRow(l + " 16777216") << loc << 16777216.0f;
        QTest::newRow(l + " negative zero") << loc << -0.0f;
    }
}

// Every real a column can hold comes back from its text as the same value.
void TestItemCsvColumns::realsRoundTrip() {
    QFETCH(QString, locale);
    QFETCH(float, value);
    const QLocale loc(locale);
    // The text is formatted for a Real column and fails the row if it holds a lower-case e.
    const QString text = ItemCsvColumns::formatReal(value, loc);
    QVERIFY2(!text.contains(u'e'), qPrintable(text));
    // Parses back through Filter Min Value, a Real column; no value fails the row with the text
    // shown.
    const auto back = ItemCsvColumns::parse(ItemCsvColumns::indexOf(u"Filter Min Value"), text, loc);
    QVERIFY2(back.has_value(), qPrintable(text));
    // -0.0f equals 0.0f under ==, so only the sign-bit check catches a lost minus sign.
    QCOMPARE(*back->get<float>(), value);
    QCOMPARE(std::signbit(*back->get<float>()), std::signbit(value));
}

// Each row gives header names, the column indices expected (empty standing for all columns) and
// the name expected to be reported as unknown (empty when every name is known).
void TestItemCsvColumns::columnsForNames_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QString>("unknown");
    QTest::newRow("none: all") << QStringList() << QList<int>() << "";
    // Columns 0 and 1 come first in every result; the named columns follow in table order, not in
    // the order given.
    QTest::newRow("names first, table order")
        << QStringList{"Description", "Variable Name"} << QList<int>{0, 1, 4, 10} << "";
    // Naming columns 0 and 1 again does not repeat them.
    QTest::newRow("names given again")
        << QStringList{"IsGroupMember", "Item Name", "Attribute"} << QList<int>{0, 1, 11} << "";
    // Lookup is exact, so "attribute" is unknown though "Attribute" is known; the result then has
    // no value and bad holds that name.
    QTest::newRow("unknown") << QStringList{"Attribute", "attribute"} << QList<int>() << "attribute";
}

void TestItemCsvColumns::columnsForNames() {
    QFETCH(QStringList, names);
    QFETCH(QList<int>, columns);
    QFETCH(QString, unknown);
    QString bad;
    const auto got = ItemCsvColumns::columnsFor(names, &bad);
    QCOMPARE(got.has_value(), unknown.isEmpty());
    QCOMPARE(bad, unknown);
    if (!got)
        return;
    // An empty expected list means allColumns(), which must then hold all 53 columns.
    const std::vector<int> expected =
        columns.isEmpty() ? ItemCsvColumns::allColumns()
                          : std::vector<int>(columns.begin(), columns.end());
    QCOMPARE(*got, expected);
    if (columns.isEmpty())
        QCOMPARE(got->size(), size_t(53));
}

// Runs every slot with the given command-line arguments and returns QTest's result, zero when all
// pass.
int runItemCsvColumnsTests(int argc, char** argv) {
    TestItemCsvColumns t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ItemCsvColumns.moc"
