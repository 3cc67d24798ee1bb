// Series patterns: the grammar, steps, padding, the 32-bit range, and the values a fill
// refuses with the first item that would get one.
#include "BulkDocument.h"

#include "core/bulk/FieldAssignment.h"
#include "core/bulk/SeriesFill.h"
#include "core/bulk/SeriesPattern.h"

#include <QTest>

using namespace pellor;

// Registering these enums with Q_DECLARE_METATYPE lets them be QTest data columns and QFETCH
// targets; without it, addColumn<SeriesPattern::Error> and the SeriesFill columns below do not
// compile.
Q_DECLARE_METATYPE(pellor::SeriesPattern::Error)
Q_DECLARE_METATYPE(pellor::SeriesFill::Field)
Q_DECLARE_METATYPE(pellor::SeriesFill::Reason)

class TestSeriesPattern : public QObject {
    Q_OBJECT

private slots:
    // The grammar, as the rows use it, is one field of the form {start[+step|-step][:width]}
    // inside plain text. Width pads the digits with zeros and puts the sign in front: for
    // {-2+1:03}, -2 gives "-002", -1 gives "-001" and 0 gives "000". A number wider than the width
    // is kept whole. "{{" and "}}" stand for literal braces.
    void values_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("firstThree");
        QTest::newRow("start") << "D{100}" << QStringList{"D100", "D101", "D102"};
        QTest::newRow("step") << "D{100+2}" << QStringList{"D100", "D102", "D104"};
        // A minus after the start is a downward step, not a sign: 5, then 5-3=2, then 2-3=-1.
        QTest::newRow("step down") << "D{5-3}" << QStringList{"D5", "D2", "D-1"};
        QTest::newRow("padding") << "Line {1:03}" << QStringList{"Line 001", "Line 002", "Line 003"};
        // A width written without a leading zero still pads with zeros: 98 becomes "098".
        QTest::newRow("step and padding") << "{98+1:3}" << QStringList{"098", "099", "100"};
        QTest::newRow("number wider than padding") << "X{1000:02}" << QStringList{"X1000", "X1001", "X1002"};
        QTest::newRow("negative start padded") << "T{-2+1:03}" << QStringList{"T-002", "T-001", "T000"};
        QTest::newRow("text after the number") << "Pump {7} speed" << QStringList{"Pump 7 speed", "Pump 8 speed", "Pump 9 speed"};
        QTest::newRow("escaped braces") << "{{a}}{0}" << QStringList{"{a}0", "{a}1", "{a}2"};
        QTest::newRow("step zero repeats") << "K{4+0}" << QStringList{"K4", "K4", "K4"};
        QTest::newRow("japanese text") << "温度{1}" << QStringList{"温度1", "温度2", "温度3"};
    }
    void values() {
        QFETCH(QString, pattern);
        QFETCH(QStringList, firstThree);
        SeriesPattern::Error error = SeriesPattern::Error::BadField;
        const auto p = SeriesPattern::parse(pattern, &error);
        QVERIFY(p);
        QCOMPARE(error, SeriesPattern::Error::None);
        QStringList got;
        for (int i = 0; i < 3; ++i)
            got << p->value(i).value_or(QStringLiteral("<none>"));
        QCOMPARE(got, firstThree);
    }

    // Each row must fail to parse with the error given. The start's range is that of a signed
    // 32-bit number: 2147483648 is one past the largest and -2147483649 is one below the smallest.
    // "+" is accepted only as the step's sign, never on the start.
    void refused_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<SeriesPattern::Error>("error");
        using E = SeriesPattern::Error;
        QTest::newRow("no field") << "D100" << E::NoField;
        // Doubled braces are literal text, so this pattern has no field at all.
        QTest::newRow("only escaped braces") << "{{1}}" << E::NoField;
        QTest::newRow("empty") << "" << E::NoField;
        QTest::newRow("two fields") << "{1}-{2}" << E::SecondField;
        QTest::newRow("unclosed") << "D{100" << E::Unclosed;
        QTest::newRow("stray closing brace") << "D}{1}" << E::StrayBrace;
        QTest::newRow("empty field") << "D{}" << E::BadField;
        QTest::newRow("letters") << "D{a}" << E::BadField;
        QTest::newRow("spaces") << "D{ 1 }" << E::BadField;
        QTest::newRow("step without digits") << "D{1+}" << E::BadField;
        QTest::newRow("width without digits") << "D{1:}" << E::BadField;
        QTest::newRow("two steps") << "D{1+2+3}" << E::BadField;
        // The order is fixed: the step comes before the width, never after it.
        QTest::newRow("width then step") << "D{1:3+2}" << E::BadField;
        QTest::newRow("plus sign on start") << "D{+1}" << E::BadField;
        QTest::newRow("start beyond 32 bits") << "D{2147483648}" << E::NumberTooLarge;
        QTest::newRow("start below 32 bits") << "D{-2147483649}" << E::NumberTooLarge;
        QTest::newRow("step beyond 32 bits") << "D{0+99999999999999999999}" << E::NumberTooLarge;
        QTest::newRow("width too large") << "D{1:33}" << E::WidthTooLarge;
        // A width too long to read as a number still reports WidthTooLarge, not NumberTooLarge.
        QTest::newRow("width of many digits") << "D{1:99999999999999}" << E::WidthTooLarge;
    }
    // got starts as None, so a failure that left the error unset would not match any expected row.
    void refused() {
        QFETCH(QString, pattern);
        QFETCH(SeriesPattern::Error, error);
        SeriesPattern::Error got = SeriesPattern::Error::None;
        QVERIFY(!SeriesPattern::parse(pattern, &got));
        QCOMPARE(got, error);
    }

    // firstOut is the index of the first item whose number leaves the 32-bit range, or -1 when
    // none of the count items does. Counts are qsizetype because they can exceed what an int
    // holds.
    void range_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<qsizetype>("firstOut");
        // 2147483645, ...46 and ...47 all fit. A fourth item, at index 3, would be 2147483648.
        QTest::newRow("ends on the largest") << "{2147483645}" << qsizetype(3) << qsizetype(-1);
        QTest::newRow("one past the largest") << "{2147483645}" << qsizetype(4) << qsizetype(3);
        // Item 1 would be 2000000000+2000000000 = 4000000000, past 2147483647.
        QTest::newRow("step overflows on the second") << "{2000000000+2000000000}" << qsizetype(5) << qsizetype(1);
        // -2147483646, -47 and -48 fit. Index 3 would be -2147483649.
        QTest::newRow("ends on the smallest") << "{-2147483646-1}" << qsizetype(3) << qsizetype(-1);
        QTest::newRow("one past the smallest") << "{-2147483646-1}" << qsizetype(4) << qsizetype(3);
        QTest::newRow("step zero never leaves") << "{2147483647+0}" << qsizetype(1000) << qsizetype(-1);
        QTest::newRow("no items") << "{2147483647}" << qsizetype(0) << qsizetype(-1);
        QTest::newRow("step zero, more items than numbers") << "{5+0}" << (qsizetype(1) << 40) << qsizetype(-1);
        // With step 1 from 0, item 2147483648 would carry the number 2147483648, one past the
        // largest. The answer must therefore come out right even for 2^40 items.
        QTest::newRow("step one, more items than numbers") << "{0}" << (qsizetype(1) << 40) << qsizetype(2147483648LL);
    }
    // firstOutOfRange is checked against value(). At the reported index there is no value, and the
    // item just before has one. When nothing is out of range, the last item has a value.
    void range() {
        QFETCH(QString, pattern);
        QFETCH(qsizetype, count);
        QFETCH(qsizetype, firstOut);
        const auto p = SeriesPattern::parse(pattern);
        QVERIFY(p);
        QCOMPARE(p->firstOutOfRange(count), firstOut);
        // The answer agrees with asking value by value.
        if (firstOut >= 0) {
            QVERIFY(!p->value(firstOut));
            QVERIFY(firstOut == 0 || p->value(firstOut - 1));
        } else if (count > 0) {
            QVERIFY(p->value(count - 1));
        }
    }

    // The values a field cannot take, checked on items of the bulk document.
    void fieldValues_data() {
        // Each value is checked as if it were written into the node RC1\Line3A. None means the
        // value is accepted.
        QTest::addColumn<SeriesFill::Field>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<SeriesFill::Reason>("reason");
        using F = SeriesFill::Field;
        using R = SeriesFill::Reason;
        QTest::newRow("variable name") << F::VariableName << "D100" << R::None;
        // A tab is refused with the same reason as a line break.
        QTest::newRow("tab in a description") << F::Description << "a\tb" << R::LineBreak;
        QTest::newRow("line break in a unit") << F::EuUnit << "deg\nC" << R::LineBreak;
        // 4*1024*1024+1 = 4194305 characters is refused as TooLong.
        QTest::newRow("too long for a document") << F::Description
                                                 << QString(4 * 1024 * 1024 + 1, u'x') << R::TooLong;
        // A link may name "controller\item", a bare item, or a group member as "[group]name".
        QTest::newRow("link to another item") << F::LinkItem << "RC1\\D100" << R::None;
        QTest::newRow("link without controller") << F::LinkItem << "D100" << R::None;
        QTest::newRow("link to a group member") << F::LinkItem << "RC1\\[G1]Temp7" << R::None;
        // An entry whose name reads as a number is refused, since no item may carry such a name.
        QTest::newRow("link to a number") << F::LinkItem << "RC1\\12" << R::BadLink;
        QTest::newRow("link with refused character") << F::LinkItem << "RC1\\A#1" << R::BadLink;
        QTest::newRow("link to an unclosed group") << F::LinkItem << "RC1\\[G1Temp" << R::BadLink;
        // The self-link check ignores letter case ("rc1\LINE3A" is Line3A). It checks every
        // comma-separated entry, including those after a comma and space.
        QTest::newRow("link to itself") << F::LinkItem << "rc1\\LINE3A" << R::SelfLink;
        QTest::newRow("second entry to itself") << F::LinkItem << "RC1\\D100, Line3A" << R::SelfLink;
        QTest::newRow("self name is fine elsewhere") << F::Description << "Line3A" << R::None;
    }
    // BulkDocument must contain the node RC1\Line3A, because the pointer node() returns is
    // dereferenced without a check.
    void fieldValues() {
        QFETCH(SeriesFill::Field, field);
        QFETCH(QString, value);
        QFETCH(SeriesFill::Reason, reason);
        BulkDocument d;
        QCOMPARE(SeriesFill::check(field, value, *d.node("RC1\\Line3A")), reason);
    }

    // A fill refuses with the first offending item, in the order given.
    void plan_data() {
        // The expected values are empty whenever the plan is refused. offending is -1 when no item
        // is refused. It counts items only, so groups are skipped: index 2 here is Line3A, which
        // is fourth in the node list.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<SeriesFill::Field>("field");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<qsizetype>("offending");
        QTest::addColumn<SeriesFill::Reason>("reason");
        using F = SeriesFill::Field;
        using R = SeriesFill::Reason;
        // Four values for five nodes: the group G1 gets no number, so only Temp7, D100, Line3A and
        // Plain are numbered.
        QTest::newRow("variable names") << "D{100+2}" << F::VariableName
                                        << QStringList{"D100", "D102", "D104", "D106"} << qsizetype(-1) << R::None;
        // The pattern's outer spaces are trimmed before the values are produced, giving "U1"
        // rather than "  U1  ".
        QTest::newRow("stored trimmed") << "  U{1}  " << F::EuUnit
                                        << QStringList{"U1", "U2", "U3", "U4"} << qsizetype(-1) << R::None;
        // The third item (Line3A) would link to itself.
        QTest::newRow("self link named") << "RC1\\Line{1}A" << F::LinkItem << QStringList{}
                                         << qsizetype(2) << R::SelfLink;
        // 1 reads as a number: no item may be named so.
        QTest::newRow("number as link") << "RC1\\{1}" << F::LinkItem << QStringList{}
                                        << qsizetype(0) << R::BadLink;
        // 2147483646 and 2147483647 fit. The third item would need 2147483648.
        QTest::newRow("out of range on the third") << "{2147483646}" << F::Description << QStringList{}
                                                   << qsizetype(2) << R::OutOfRange;
    }
    // plan() is run first and values() after it, on the same field and nodes. values() yields one
    // entry per planned value, each paired with the item at the same position in itemsOf(nodes). A
    // refused plan yields none.
    void plan() {
        QFETCH(QString, pattern);
        QFETCH(SeriesFill::Field, field);
        QFETCH(QStringList, values);
        QFETCH(qsizetype, offending);
        QFETCH(SeriesFill::Reason, reason);
        BulkDocument d;
        // A group in the list takes no number.
        const std::vector<TreeNode*> nodes = {d.node("RC1\\G1\\Temp7"), d.node("RC1\\G1"),
                                              d.node("RC1\\D100"), d.node("RC1\\Line3A"),
                                              d.node("RC1\\Plain")};
        const auto p = SeriesPattern::parse(pattern);
        QVERIFY(p);
        const SeriesFill::Plan plan = SeriesFill::plan(*p, field, nodes);
        QCOMPARE(plan.reason, reason);
        QCOMPARE(plan.offending, offending);
        QCOMPARE(QStringList(plan.values.begin(), plan.values.end()), values);
        const auto items = SeriesFill::values(plan, field, nodes);
        QCOMPARE(items.size(), size_t(values.size()));
        for (size_t i = 0; i < items.size(); ++i)
            QCOMPARE(items[i].node, SeriesFill::itemsOf(nodes)[i]);
    }

    // Every field name, read back in upper case, gives its own field, so the lookup ignores letter
    // case. "Name" alone is not a field name.
    void fieldNames() {
        for (SeriesFill::Field f : SeriesFill::kFields)
            QCOMPARE(SeriesFill::fieldNamed(SeriesFill::fieldName(f).toUpper()), std::optional(f));
        QCOMPARE(SeriesFill::fieldNamed(u"Name"), std::nullopt);
    }

    // An argument is split at its first "=". The field part is trimmed and must not be blank,
    // while the text is kept exactly, including spaces, further "=" signs and emptiness.
    void assignments_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Attribute=1" << true << "Attribute" << "1";
        QTest::newRow("spaces around the field") << " EU Unit =degC" << true << "EU Unit" << "degC";
        QTest::newRow("text keeps its spaces") << "Description= a b " << true << "Description" << " a b ";
        QTest::newRow("further equals signs") << "Description=a=b" << true << "Description" << "a=b";
        QTest::newRow("empty text") << "Link Item=" << true << "Link Item" << "";
        QTest::newRow("no equals sign") << "Attribute" << false << "" << "";
        QTest::newRow("no field") << "=1" << false << "" << "";
        QTest::newRow("blank field") << "  =1" << false << "" << "";
    }
    // field and text are compared only when the argument parsed.
    void assignments() {
        QFETCH(QString, argument);
        QFETCH(bool, parsed);
        QFETCH(QString, field);
        QFETCH(QString, text);
        const auto a = FieldAssignment::parse(argument);
        QCOMPARE(a.has_value(), parsed);
        if (a) {
            QCOMPARE(a->field, field);
            QCOMPARE(a->text, text);
        }
    }
};

// qExec returns the number of failed test functions, and that count is what a calling runner
// receives.
int runSeriesPatternTests(int argc, char** argv) {
    TestSeriesPattern test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SeriesPattern.moc"
