// The Basic number text rules: IsNumeric, Val, rounding halves to even, range checks and the
// document's locale-free number texts.
#include "core/platform/NumberText.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace pellor;

namespace {
// NaN and infinity must be rejected by each conversion whose rows use them.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
} // namespace

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void isNumericAndParse_data();
    void isNumericAndParse();
    void val_data();
    void val();
    void writtenNumbersReadBackExactly();
    void roundHalfEven_data();
    void roundHalfEven();
    void toInteger_data();
    void toInteger();
    void toLong_data();
    void toLong();
    void toSingle_data();
    void toSingle();
    void formatSingle_data();
    void formatSingle();
    void formatDouble_data();
    void formatDouble();
};

void TestNumberText::isNumericAndParse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");

    QTest::newRow("integer") << "123" << true << 123.0;
    // Spaces and tabs are allowed around the number but not inside it (see the inner space row).
    QTest::newRow("spaces around") << "  12 " << true << 12.0;
    QTest::newRow("tabs around") << "\t7\t" << true << 7.0;
    QTest::newRow("negative decimal") << "-1.5" << true << -1.5;
    // One sign may precede a number that has no digit before the point.
    QTest::newRow("plus, no leading digit") << "+.5" << true << 0.5;
    QTest::newRow("no leading digit") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("exponent E+") << "1E+20" << true << 1e20;
    QTest::newRow("exponent e") << "1e5" << true << 1e5;
    QTest::newRow("negative exponent") << "1.5E-3" << true << 0.0015;
    // D works as an exponent letter like E: 2D3 is 2 times 10 to the 3rd, 2000.
    QTest::newRow("exponent D") << "2D3" << true << 2000.0;
    // A value too small to hold reads as 0 and is still numeric, while 1E400, too large, is not
    // numeric at all.
    QTest::newRow("underflow is zero") << "1E-400" << true << 0.0;
    QTest::newRow("&H lower case") << "&hff" << true << 255.0;
    // Up to four hex digits are read as a signed 16-bit value: FFFF is -1, 8000 is -32768, 7FFF
    // stays 32767.
    QTest::newRow("&H 16-bit all ones") << "&HFFFF" << true << -1.0;
    QTest::newRow("&H 16-bit maximum") << "&H7FFF" << true << 32767.0;
    QTest::newRow("&H 16-bit sign") << "&H8000" << true << -32768.0;
    // Longer hex values are read as signed 32-bit: 10000 is 65536, FFFFFFFF is -1, 80000000 is
    // -2147483648; beyond 32 bits the text is not numeric.
    QTest::newRow("&H 17 bits") << "&H10000" << true << 65536.0;
    QTest::newRow("&H 32-bit all ones") << "&HFFFFFFFF" << true << -1.0;
    QTest::newRow("&H 32-bit sign") << "&H80000000" << true << -2147483648.0;
    // &O is octal: 17 is 1*8+7=15, and the digit 8 makes the text not numeric.
    QTest::newRow("&O") << "&O17" << true << 15.0;
    QTest::newRow("&O with 8") << "&O8" << false << 0.0;
    QTest::newRow("&H without digits") << "&H" << false << 0.0;
    QTest::newRow("&H over 32 bits") << "&H100000000" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << "   " << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("comma decimal") << "1,5" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("point only") << "." << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("two signs") << "--1" << false << 0.0;
    QTest::newRow("plus then minus") << "+-1" << false << 0.0;
    QTest::newRow("plus then minus, decimal") << "+-.5" << false << 0.0;
    QTest::newRow("minus then plus") << "-+1" << false << 0.0;
    QTest::newRow("trailing letters") << "12abc" << false << 0.0;
    QTest::newRow("exponent without digits") << "1E" << false << 0.0;
    QTest::newRow("inner space") << "1 2" << false << 0.0;
    // C-style 0x prefixes and the words inf and nan are not numbers here.
    QTest::newRow("C hex") << "0x10" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("overflow") << "1E400" << false << 0.0;
    // Only ASCII digits count; other Unicode digits are not numeric.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662") << false << 0.0;
}

// parse() and its UTF-8 form, which the document reader uses, follow the same rules.
void TestNumberText::isNumericAndParse() {
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    QCOMPARE(NumberText::isNumeric(text), numeric);
    // parse() gives a value exactly when isNumeric() is true, and the value is compared exactly.
    const auto parsed = NumberText::parse(text);
    QCOMPARE(parsed.has_value(), numeric);
    if (numeric)
        QCOMPARE(*parsed, value);

    const QByteArray utf8 = text.toUtf8();
    // The UTF-8 bytes are passed as a string_view with an explicit length, so no terminating zero
    // is relied on.
    const auto fromUtf8 =
        NumberText::parseUtf8(std::string_view(utf8.constData(), size_t(utf8.size())));
    QCOMPARE(fromUtf8.has_value(), numeric);
    if (numeric && fromUtf8)
        QCOMPARE(*fromUtf8, value);
}

void TestNumberText::val_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // Val reads as far as it can and skips blanks anywhere in the number: it reads 12, skips the
    // space, reads 34 and stops at a, giving 1234.
    QTest::newRow("spaces inside") << "  12 34abc" << 1234.0;
    QTest::newRow("exponent then letters") << "1.5E2x" << 150.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("negative") << "-3.7" << -3.7;
    // In Val, hex reading stops at the first non-hex character, and no digits at all gives 0.
    QTest::newRow("hex") << "&H1F" << 31.0;
    QTest::newRow("hex then letters") << "&H1FZ" << 31.0;
    QTest::newRow("hex without digits") << "&HZ" << 0.0;
    // Read in one pass: long inputs end as fast as short ones.
    QTest::newRow("hex: 40,000 zeros, a one, 40,000 G")
        << QStringLiteral("&H") + QString(40000, u'0') + QStringLiteral("1") + QString(40000, u'G') << 1.0;
    // A digit that would push the value past 32 bits is not read: 12345678 fills eight hex digits
    // and reading stops at the 9, giving 0x12345678.
    QTest::newRow("hex: stops before outgrowing 32 bits") << "&H1234567890" << double(qint32(0x12345678));
    // An E with no digits after it is ignored here and gives 1, although isNumeric rejects 1E.
    QTest::newRow("exponent without digits") << "1E" << 1.0;
    QTest::newRow("no leading digit") << ".5" << 0.5;
    QTest::newRow("spaced point") << "1 . 5" << 1.5;
    QTest::newRow("spaced sign") << "- 2" << -2.0;
    // A comma is not a decimal point and ends the number: 12,5 gives 12.
    QTest::newRow("comma ends the number") << "12,5" << 12.0;
    QTest::newRow("line ends skipped") << "\t\r\n42" << 42.0;
}

void TestNumberText::val() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(NumberText::val(text), value);
}

void TestNumberText::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // Exact halves go to the even neighbour for both signs, so 0.5 and -0.5 both give zero.
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("-0.5") << -0.5 << 0.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("just below a half") << 2.4999 << 2.0;
    // Only an exact half follows the even rule; anything past it rounds up in size: 2.5000001
    // gives 3.
    QTest::newRow("just above a half") << 2.5000001 << 3.0;
    QTest::newRow("whole") << 7.0 << 7.0;
}

void TestNumberText::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(NumberText::roundHalfEven(value), rounded);
}

void TestNumberText::toInteger_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("result");
    // toInteger rounds half to even first, then checks the range -32768..32767. 32767.5 rounds to
    // 32768 and does not fit, while -32768.5 rounds to -32768 and does.
    QTest::newRow("maximum, rounded down") << 32767.4 << true << 32767;
    QTest::newRow("half above maximum") << 32767.5 << false << 0;
    // 32766.5 rounds to the even 32766, not to 32767.
    QTest::newRow("half to even below maximum") << 32766.5 << true << 32766;
    QTest::newRow("half below minimum rounds to it") << -32768.5 << true << -32768;
    QTest::newRow("below minimum") << -32768.6 << false << 0;
    QTest::newRow("1.5") << 1.5 << true << 2;
    QTest::newRow("NaN") << kNaN << false << 0;
    QTest::newRow("infinity") << kInf << false << 0;
}

void TestNumberText::toInteger() {
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, result);
    const auto r = NumberText::toInteger(value);
    QCOMPARE(r.has_value(), fits);
    if (fits)
        QCOMPARE(int(*r), result);
}

void TestNumberText::toLong_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qint64>("result");
    // The same rule on the 32-bit range: 2147483647.5 rounds to 2147483648, one past the maximum.
    QTest::newRow("maximum, rounded down") << 2147483647.4 << true << qint64(2147483647);
    QTest::newRow("half above maximum") << 2147483647.5 << false << qint64(0);
    QTest::newRow("half to even below maximum") << 2147483646.5 << true << qint64(2147483646);
    QTest::newRow("half below minimum rounds to it")
        << -2147483648.5 << true << qint64(-2147483648LL);
    QTest::newRow("below minimum") << -2147483648.6 << false << qint64(0);
    QTest::newRow("far too large") << 1e10 << false << qint64(0);
    QTest::newRow("-2.5") << -2.5 << true << qint64(-2);
    QTest::newRow("NaN") << kNaN << false << qint64(0);
}

void TestNumberText::toLong() {
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(qint64, result);
    const auto r = NumberText::toLong(value);
    QCOMPARE(r.has_value(), fits);
    if (fits)
        QCOMPARE(qint64(*r), result);
}

void TestNumberText::toSingle_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<float>("result");
    // toSingle checks the float range: float's maximum itself fits, and 3.5e38, beyond it, does
    // not.
    const float max = std::numeric_limits<float>::max();
    QTest::newRow("maximum") << double(max) << true << max;
    QTest::newRow("negative maximum") << -double(max) << true << -max;
    QTest::newRow("above maximum") << 3.5e38 << false << 0.0f;
    QTest::newRow("below negative maximum") << -3.5e38 << false << 0.0f;
    // A value too small for a float becomes 0 and still fits.
    QTest::newRow("underflow") << 1e-50 << true << 0.0f;
    // The result is the nearest float, so 0.1 becomes 0.1f rather than the double 0.1.
    QTest::newRow("0.1") << 0.1 << true << 0.1f;
    QTest::newRow("NaN") << kNaN << false << 0.0f;
    QTest::newRow("infinity") << kInf << false << 0.0f;
}

void TestNumberText::toSingle() {
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(float, result);
    const auto r = NumberText::toSingle(value);
    QCOMPARE(r.has_value(), fits);
    if (fits)
        QCOMPARE(*r, result);
}

void TestNumberText::formatSingle_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    // Positive numbers get no leading zero before the point and no plus sign; negative zero is
    // written as 0.
    QTest::newRow("one half") << 0.5f << ".5";
    QTest::newRow("minus one half") << -0.5f << "-.5";
    QTest::newRow("large") << 1.5e20f << "1.5E+20";
    // Exponent form has a sign and at least two exponent digits, e.g. 1E-05, while 1E-4 is still
    // written out as .0001.
    QTest::newRow("small") << 1e-5f << "1E-05";
    QTest::newRow("ten thousandth") << 1e-4f << ".0001";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("seven") << 7.0f << "7";
    // Up to seven significant digits are written out; more switches to exponent form with the
    // mantissa rounded to seven: 12345678 becomes 1.234568E+07.
    QTest::newRow("seven digits") << 1234567.0f << "1234567";
    QTest::newRow("eight digits") << 12345678.0f << "1.234568E+07";
    QTest::newRow("pi") << 3.14159265f << "3.141593";
    QTest::newRow("one tenth") << 0.1f << ".1";
    QTest::newRow("decimal") << 123456.7f << "123456.7";
    QTest::newRow("negative decimal") << -1234.5f << "-1234.5";
    // Trailing zeros of the mantissa are dropped, leaving 1E+15.
    QTest::newRow("1E+15") << 1e15f << "1E+15";
    QTest::newRow("maximum") << std::numeric_limits<float>::max() << "3.402823E+38";
    QTest::newRow("smallest subnormal")
        << std::numeric_limits<float>::denorm_min() << "1.401298E-45";
}

// The text, the same bytes from the buffer overload, and a text that reads back to itself.
void TestNumberText::formatSingle() {
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText::formatSingle(value), text);
    // The buffer overload writes bytes into the array and returns their count.
    char buf[32];
    const int n = NumberText::formatSingle(value, buf);
    // No terminating zero is assumed; n alone gives the length.
    QCOMPARE(QString::fromLatin1(buf, n), text);
    const auto back = NumberText::parse(text);
    QVERIFY(back);
    // Round trip: the text parsed back and narrowed to float must write the same text again.
    QCOMPARE(NumberText::formatSingle(float(*back)), text);
}

void TestNumberText::formatDouble_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one half") << 0.5 << ".5";
    QTest::newRow("minus one half") << -0.5 << "-.5";
    QTest::newRow("large") << 1.5e20 << "1.5E+20";
    QTest::newRow("small") << 1e-5 << "1E-05";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("sixty") << 60.0 << "60";
    // Doubles get fifteen significant digits: 1/3 shows fifteen 3s, and 2/3 rounds its last digit
    // up to 7.
    QTest::newRow("one third") << 1.0 / 3 << ".333333333333333";
    QTest::newRow("two thirds") << 2.0 / 3 << ".666666666666667";
    QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
    // Sixteen digits are more than fifteen, so exponent form with the mantissa rounded:
    // 1.23456789012346E+15.
    QTest::newRow("sixteen digits") << 1234567890123456.0 << "1.23456789012346E+15";
    // 0.1 + 0.2 is 0.30000000000000004 as a double, which fifteen digits round to .3.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << ".3";
    // Exponents above 99 get three digits.
    QTest::newRow("three-digit exponent") << 1e100 << "1E+100";
    QTest::newRow("negative, tiny") << -1e-100 << "-1E-100";
}

void TestNumberText::formatDouble() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText::formatDouble(value), text);
    char buf[32];
    const int n = NumberText::formatDouble(value, buf);
    QCOMPARE(QString::fromLatin1(buf, n), text);
    const auto back = NumberText::parse(text);
    QVERIFY(back);
    QCOMPARE(NumberText::formatDouble(*back), text);
}

// What is written reads back as a number that is written as the same text again, and a
// byte-order mark is no number.
void TestNumberText::writtenNumbersReadBackExactly() {
    // Floats near digit boundaries (1.00000018e+28, and 16777217 rounded to a float), the float
    // extremes and the smallest subnormal must each survive write, parse, write.
    for (float f : {1.00000018e+28f, 0.1f, 1.5e20f, -3.4028235e38f, 1e-45f, 16777217.0f,
                    3.14159265f, 1.00000005e+28f, 9.99999944e+27f}) {
        const QString text = NumberText::formatSingle(f);
        const auto back = NumberText::parse(text);
        QVERIFY2(back.has_value(), qPrintable(text));
        QCOMPARE(NumberText::formatSingle(float(*back)), text);
    }
    QCOMPARE(NumberText::formatSingle(0.1f), QStringLiteral(".1")); // 7 digits where they do
    // Seven digits would not read back to this float, so an eighth is written.
    QCOMPARE(NumberText::formatSingle(1.00000018e+28f), QStringLiteral("1.0000002E+28"));
    // The ends of the double range and the subnormal 1e-320 must at least parse back.
    for (double d : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 0.1,
                     1e-320}) {
        const QString text = NumberText::formatDouble(d);
        const auto back = NumberText::parse(text);
        QVERIFY2(back.has_value(), qPrintable(text));
    }
    QCOMPARE(NumberText::formatDouble(0.1), QStringLiteral(".1"));
    // A byte-order mark before the digits makes the text not numeric, both as UTF-8 bytes and as a
    // QString.
    QVERIFY(!NumberText::parseUtf8("\xEF\xBB\xBF" "1"));
    QVERIFY(!NumberText::parse(QString(QChar(0xFEFF)) + QStringLiteral("1")));
}

int runNumberTextTests(int argc, char** argv) {
    TestNumberText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_NumberText.moc"
