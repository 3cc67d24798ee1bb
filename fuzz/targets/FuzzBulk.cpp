/*
 * Reads the fuzz bytes as UTF-8 text and puts them through both bulk-editing readers in turn:
 * first the series pattern checks, then the assignment checks, which run only when the pattern
 * checks pass. Each check function returns 1 at the first failed PELLOR_FUZZ_CHECK, which has
 * already been reported through checkFailed, and fuzzBulk passes that 1 on. The pattern checks
 * compare values asked for index by index against firstOutOfRange. They then build a copy of the
 * text with every brace doubled to test the literal-text rule. The assignment checks parse the
 * text, rebuild a FIELD=TEXT line from the result and parse that line again.
 */
#include "FuzzBulk.h"

#include "FuzzCheck.h"

#include "core/bulk/FieldAssignment.h"
#include "core/bulk/SeriesPattern.h"

namespace pellor::fuzz {

namespace {

// Returns 1 as soon as a check fails, otherwise 0. The text need not be a valid pattern: the
// escaped-text checks below run either way.
int checkPattern(const QString& text) {
    SeriesPattern::Error error = SeriesPattern::Error::None;
    const auto pattern = SeriesPattern::parse(text, &error);
    // The optional result and the error out-parameter must agree: there is a pattern exactly when
    // the error stays None.
    PELLOR_FUZZ_CHECK(pattern.has_value() == (error == SeriesPattern::Error::None),
                      QStringLiteral("parse and its error disagree on \"%1\"").arg(text));
    if (pattern) {
        for (qsizetype count : {qsizetype(1), qsizetype(2), qsizetype(17)}) {
            qsizetype walked = -1;
            // For each count, indices are walked from 0 and the walk stops at the first index
            // without a number. walked then holds that index, or -1 when every index below count
            // has one. For example, with count 2 and a number only at index 0, walked is 1.
            for (qsizetype i = 0; i < count && walked < 0; ++i) {
                const auto n = pattern->number(i);
                const auto v = pattern->value(i);
                PELLOR_FUZZ_CHECK(n.has_value() == v.has_value(),
                                  QStringLiteral("number and value disagree at %1").arg(i));
                if (!n)
                    walked = i;
                else
                    PELLOR_FUZZ_CHECK(v->size() <= text.size() + SeriesPattern::kMaxWidth + 11,
                                      QStringLiteral("value %1 is longer than it can be").arg(i));
            }
            PELLOR_FUZZ_CHECK(pattern->firstOutOfRange(count) == walked,
                              QStringLiteral("firstOutOfRange(%1) is %2, walking gives %3")
                                  .arg(count)
                                  .arg(pattern->firstOutOfRange(count))
                                  .arg(walked));
        }
        // With a count of 2^40, walking every index is out of reach, so the answer is checked only
        // where it lands. The index it names has no number and, unless it is 0, the index before
        // it has one.
        const qsizetype big = qsizetype(1) << 40;
        const qsizetype out = pattern->firstOutOfRange(big);
        if (out >= 0) {
            PELLOR_FUZZ_CHECK(!pattern->number(out) && (out == 0 || pattern->number(out - 1)),
                              QStringLiteral("firstOutOfRange(2^40) is %1").arg(out));
        }
    }
    // Literal text: every brace doubled.
    QString escaped;
    for (QChar c : text) {
        escaped += c;
        if (c == u'{' || c == u'}')
            escaped += c;
    }
    // With every brace doubled, no field is left in the text, so parse must fail with NoField and
    // not with any other error.
    SeriesPattern::Error literal = SeriesPattern::Error::None;
    PELLOR_FUZZ_CHECK(!SeriesPattern::parse(escaped, &literal) &&
                          literal == SeriesPattern::Error::NoField,
                      QStringLiteral("the escaped text of \"%1\" is not a plain text").arg(text));
    // Appending the field {0} must make value 0 the original text followed by 0. For example,
    // "a{b" escapes to "a{{b", and "a{{b{0}" must give "a{b0".
    const auto zero = SeriesPattern::parse(escaped + QStringLiteral("{0}"));
    PELLOR_FUZZ_CHECK(zero && zero->value(0) == text + u'0',
                      QStringLiteral("the escaped text of \"%1\" does not come back").arg(text));
    return 0;
}

int checkAssignment(const QString& text) {
    const auto a = FieldAssignment::parse(text);
    const qsizetype equals = text.indexOf(u'=');
    // A refusal is allowed only when the text has no '=' or has nothing but spaces before its
    // first '='. For example, " =x" may be refused, but "a=x" may not.
    if (!a) {
        PELLOR_FUZZ_CHECK(equals < 0 || text.left(equals).trimmed().isEmpty(),
                          QStringLiteral("\"%1\" is refused").arg(text));
        return 0;
    }
    // The field must be non-empty, hold no '=' and carry no surrounding spaces. This is what lets
    // field, '=' and text joined back together parse to the same pair.
    PELLOR_FUZZ_CHECK(!a->field.isEmpty() && !a->field.contains(u'=') &&
                          a->field == a->field.trimmed(),
                      QStringLiteral("\"%1\" gives the field \"%2\"").arg(text, a->field));
    const auto again = FieldAssignment::parse(a->field + u'=' + a->text);
    PELLOR_FUZZ_CHECK(again && again->field == a->field && again->text == a->text,
                      QStringLiteral("\"%1\" does not read back").arg(text));
    return 0;
}

} // namespace

int fuzzBulk(const uint8_t* data, size_t size) {
    // Over-size inputs are skipped with 0. Invalid UTF-8 still goes on, as whatever
    // QString::fromUtf8 makes of it.
    if (size > kMaxInputSize)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (checkPattern(text))
        return 1;
    return checkAssignment(text);
}

} // namespace pellor::fuzz
