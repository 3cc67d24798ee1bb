/*
 * Parses a pattern with one number field in a single pass. Literal text goes into m_before until
 * the field and into m_after after it. The index-th value is start + step × index, written with
 * optional zero padding. Numbers are computed in 128-bit arithmetic and refused outside the 32-bit
 * range, and firstOutOfRange finds where a series leaves that range without walking it.
 */
#include "core/bulk/SeriesPattern.h"

namespace pellor {

namespace {

// Digits of the field at pos, up to 10 of them; false when there are none or too many.
bool readDigits(QStringView text, qsizetype& pos, qint64& value, bool& tooLarge) {
    const qsizetype begin = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
        // Once value passes kMaxNumber + 1, later digits only set tooLarge, so value never
        // overflows. Allowing kMaxNumber + 1 lets "-2147483648" still be read as a start.
        if (value > SeriesPattern::kMaxNumber + 1)
            tooLarge = true;
        else
            value = value * 10 + (text[pos].unicode() - u'0');
        ++pos;
    }
    return pos > begin;
}

} // namespace

std::optional<SeriesPattern> SeriesPattern::parse(QStringView text, Error* error) {
    // Stores the error only when the caller passed somewhere to put it.
    const auto fail = [error](Error e) -> std::optional<SeriesPattern> {
        if (error)
            *error = e;
        return std::nullopt;
    };
    SeriesPattern p;
    bool haveField = false;
    QString* literal = &p.m_before;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'}') {
            // A '}' is only allowed when doubled: "a}}b" gives the literal "a}b", while "a}b"
            // fails with StrayBrace.
            if (i + 1 < text.size() && text[i + 1] == u'}') {
                literal->append(u'}');
                ++i;
                continue;
            }
            return fail(Error::StrayBrace);
        }
        if (c != u'{') {
            literal->append(c);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == u'{') {
            literal->append(u'{');
            ++i;
            continue;
        }
        // The field ends at the next '}', so "{1{2}" gives the field text "1{2". Its stray '{'
        // then fails as BadField.
        const qsizetype close = text.indexOf(u'}', i + 1);
        if (close < 0)
            return fail(Error::Unclosed);
        // Unclosed is checked before SecondField, so a second '{' without a '}' is reported as
        // Unclosed.
        if (haveField)
            return fail(Error::SecondField);
        const QStringView field = text.mid(i + 1, close - i - 1);
        qsizetype pos = 0;
        bool tooLarge = false;
        const bool negative = pos < field.size() && field[pos] == u'-';
        if (negative)
            ++pos;
        qint64 number = 0;
        if (!readDigits(field, pos, number, tooLarge))
            return fail(Error::BadField);
        p.m_start = negative ? -number : number;
        // For "{100+2:03}": the start is 100, '+' gives step 2, and ':' gives width 3, which
        // leaves pos at the field's end.
        if (pos < field.size() && (field[pos] == u'+' || field[pos] == u'-')) {
            const bool down = field[pos] == u'-';
            ++pos;
            if (!readDigits(field, pos, number, tooLarge))
                return fail(Error::BadField);
            p.m_step = down ? -number : number;
        }
        if (pos < field.size() && field[pos] == u':') {
            ++pos;
            // The width has its own overflow flag, so a huge width reports WidthTooLarge rather
            // than NumberTooLarge.
            bool wide = false;
            if (!readDigits(field, pos, number, wide))
                return fail(Error::BadField);
            if (wide || number > kMaxWidth)
                return fail(Error::WidthTooLarge);
            p.m_width = int(number);
        }
        if (pos != field.size())
            return fail(Error::BadField);
        // The size check comes only after the whole field has parsed, so a malformed field reports
        // BadField even when its numbers are also too large.
        if (tooLarge || p.m_start < kMinNumber || p.m_start > kMaxNumber ||
            p.m_step < kMinNumber || p.m_step > kMaxNumber)
            return fail(Error::NumberTooLarge);
        haveField = true;
        literal = &p.m_after;
        // Moves to the field's '}'; the loop's ++i then resumes after it.
        i = close;
    }
    if (!haveField)
        return fail(Error::NoField);
    if (error)
        *error = Error::None;
    return p;
}

std::optional<qint64> SeriesPattern::number(qsizetype index) const {
    if (index < 0)
        return std::nullopt;
    // Wide enough for any step times any index.
    const __int128 n = __int128(m_start) + __int128(m_step) * __int128(index);
    // Example: "{2147483600+10}" gives 2147483640 at index 4, but index 5 would be 2147483650, so
    // it yields std::nullopt.
    if (n < kMinNumber || n > kMaxNumber)
        return std::nullopt;
    return qint64(n);
}

std::optional<QString> SeriesPattern::value(qsizetype index) const {
    const auto n = number(index);
    if (!n)
        return std::nullopt;
    // The digits are padded without the sign and the minus goes in front, so -5 with width 3 gives
    // "-005". Negating kMinNumber fits in qint64.
    QString digits = QString::number(*n < 0 ? -*n : *n);
    if (digits.size() < m_width)
        digits.prepend(QString(m_width - digits.size(), u'0'));
    QString out;
    // The extra 1 leaves room for a minus sign.
    out.reserve(m_before.size() + digits.size() + 1 + m_after.size());
    out += m_before;
    if (*n < 0)
        out += u'-';
    out += digits;
    out += m_after;
    return out;
}

qsizetype SeriesPattern::firstOutOfRange(qsizetype count) const {
    if (count <= 0)
        return -1;
    // The numbers run in one direction from a start inside the range: when the last one is
    // inside, all are.
    if (number(count - 1)) // a step of 0 never leaves: it ends here
        return -1;
    // The first index past the bound, found without walking the series.
    const qint64 bound = m_step > 0 ? kMaxNumber : kMinNumber;
    // Integer division truncates toward zero, which is the floor here because both operands share
    // a sign. For start 2147483640 and step 3, inside = 7 / 3 = 2, so index 3 (2147483649) is the
    // first out.
    const qint64 inside = (bound - m_start) / m_step; // the last index still inside
    return qsizetype(inside + 1);
}

} // namespace pellor
