/*
 * Checks the number-text routines against each other on arbitrary bytes. The bytes are decoded as
 * UTF-8 and go through the validity test, both parsers and val. Every number that yields, plus the
 * leading raw bytes read as a double and as a float, then goes through the integer and single
 * conversions and through each formatter and back. A failed check returns nonzero from a helper,
 * and the driver returns the first such result at once.
 */
#include "FuzzNumberText.h"

#include "FuzzCheck.h"

#include "core/platform/NumberText.h"

#include <QStringDecoder>

#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

namespace pellor::fuzz {

namespace {

namespace NT = NumberText;

// Seventeen significant digits tell any two distinct doubles apart in a failure message; an empty
// result prints as none.
QString show(std::optional<double> v) {
    return v ? QString::number(*v, 'g', 17) : QStringLiteral("none");
}

// Unlike ==, this counts two NaNs as the same and two empty results as the same; a value never
// matches an empty result.
bool same(std::optional<double> a, std::optional<double> b) {
    if (a.has_value() != b.has_value())
        return false;
    return !a || *a == *b || (std::isnan(*a) && std::isnan(*b));
}

// The conversions to 16-bit and 32-bit integers and to a single.
int checkConversions(double v) {
    // A conversion may refuse, but one that succeeds must be within half a unit of the value: 2.5
    // may give 2 or 3, while 2.4 giving 3 fails.
    if (const auto i = NT::toInteger(v))
        PELLOR_FUZZ_CHECK(std::fabs(double(*i) - v) <= 0.5,
                          QStringLiteral("toInteger(%1) gives %2").arg(v, 0, 'g', 17).arg(*i));
    if (const auto l = NT::toLong(v))
        PELLOR_FUZZ_CHECK(std::fabs(double(*l) - v) <= 0.5,
                          QStringLiteral("toLong(%1) gives %2").arg(v, 0, 'g', 17).arg(*l));
    // An accepted single must be finite, so a double beyond float range passes only by being
    // refused.
    if (const auto f = NT::toSingle(v))
        PELLOR_FUZZ_CHECK(std::isfinite(*f),
                          QStringLiteral("toSingle(%1) gives %2").arg(v, 0, 'g', 17).arg(*f));
    return 0;
}

// A double formatted as the document writes it reads back to a value with the same text,
// through both parsers.
int checkDouble(double v) {
    // The buffer form is given 32 bytes; the check below demands it write between 1 and 31
    // characters that equal the QString form.
    char buf[32];
    const int n = NT::formatDouble(v, buf);
    const QString text = NT::formatDouble(v);
    PELLOR_FUZZ_CHECK(n > 0 && n < 32 && text == QLatin1StringView(buf, n),
                      QStringLiteral("formatDouble(%1) gives \"%2\" and \"%3\"")
                          .arg(v, 0, 'g', 17)
                          .arg(text, QString::fromLatin1(buf, qMax(n, 0))));
    // NaN and infinities are checked only for the two formatters agreeing; they are not parsed
    // back.
    if (!std::isfinite(v))
        return 0;
    const std::optional<double> back = NT::parse(text);
    PELLOR_FUZZ_CHECK(
        back.has_value(),
        QStringLiteral("formatDouble(%1) gives \"%2\", not a number").arg(v, 0, 'g', 17).arg(text));
    // The buffer holds the same text as bytes, so parseUtf8 on it must match parse on the QString.
    PELLOR_FUZZ_CHECK(
        same(NT::parseUtf8(std::string_view(buf, size_t(n))), back),
        QStringLiteral("parseUtf8(\"%1\") gives %2, parse gives %3")
            .arg(text, show(NT::parseUtf8(std::string_view(buf, size_t(n)))), show(back)));
    // The round trip is judged by text, not bits: the value read back must format to the very same
    // string.
    PELLOR_FUZZ_CHECK(NT::formatDouble(*back) == text,
                      QStringLiteral("formatDouble(%1) gives \"%2\", which reads as %3 and "
                                     "formats as \"%4\"")
                          .arg(v, 0, 'g', 17)
                          .arg(text, show(back), NT::formatDouble(*back)));
    return 0;
}

// The same for a single.
int checkSingle(float f) {
    char buf[32];
    const int n = NT::formatSingle(f, buf);
    const QString text = NT::formatSingle(f);
    PELLOR_FUZZ_CHECK(n > 0 && n < 32 && text == QLatin1StringView(buf, n),
                      QStringLiteral("formatSingle(%1) gives \"%2\" and \"%3\"")
                          .arg(double(f), 0, 'g', 9)
                          .arg(text, QString::fromLatin1(buf, qMax(n, 0))));
    // As for doubles, a non-finite single stops once the formatters agree.
    if (!std::isfinite(f))
        return 0;
    const std::optional<double> back = NT::parse(text);
    PELLOR_FUZZ_CHECK(back.has_value(),
                      QStringLiteral("formatSingle(%1) gives \"%2\", not a number")
                          .arg(double(f), 0, 'g', 9)
                          .arg(text));
    // The text parses as a double, so it must narrow back to a single and format to the same text.
    const std::optional<float> single = NT::toSingle(*back);
    PELLOR_FUZZ_CHECK(
        single.has_value() && NT::formatSingle(*single) == text,
        QStringLiteral("formatSingle(%1) gives \"%2\", which reads as %3 and "
                       "formats as \"%4\"")
            .arg(double(f), 0, 'g', 9)
            .arg(text, show(back), single ? NT::formatSingle(*single) : QStringLiteral("none")));
    return 0;
}

} // namespace

int fuzzNumberText(const uint8_t* data, size_t size) {
    // Inputs above kMaxInputSize return 0 unchecked.
    if (size > kMaxInputSize)
        return 0;
    const char* chars = reinterpret_cast<const char*>(data);
    const std::string_view bytes(chars, size);
    // A leading U+FEFF stays part of the text: it is not a byte-order mark here.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(chars, qsizetype(size)));
    // Invalid UTF-8 decodes with replacement characters, so parse and parseUtf8 would see
    // different text; they are compared only when decoding raised no error.
    const bool utf8 = !decoder.hasError();

    const std::optional<double> parsed = NT::parse(text);
    // isNumeric must say yes exactly when parse yields a value.
    PELLOR_FUZZ_CHECK(NT::isNumeric(text) == parsed.has_value(),
                      QStringLiteral("isNumeric and parse disagree on \"%1\"")
                          .arg(printable(QByteArray(chars, qsizetype(size)))));
    const std::optional<double> parsedUtf8 = NT::parseUtf8(bytes);
    if (utf8)
        PELLOR_FUZZ_CHECK(same(parsedUtf8, parsed),
                          QStringLiteral("parseUtf8 gives %1, parse gives %2 on \"%3\"")
                              .arg(show(parsedUtf8), show(parsed),
                                   printable(QByteArray(chars, qsizetype(size)))));

    const double v = NT::val(text);
    // val gives a number for any text; only when parse accepts the text must the two be equal.
    if (parsed)
        PELLOR_FUZZ_CHECK(v == *parsed, QStringLiteral("val gives %1, parse gives %2 on \"%3\"")
                                            .arg(show(v), show(parsed),
                                                 printable(QByteArray(chars, qsizetype(size)))));

    // Both val's result and parse's (0.0 when it refused) go through the checks; when parse
    // accepted they are equal, otherwise 0.0 still gets a round trip.
    for (const double number : {v, parsed.value_or(0.0)}) {
        if (const int rc = checkConversions(number))
            return rc;
        if (const int rc = checkDouble(number))
            return rc;
        // Only a double that toSingle accepts is checked as a single.
        if (const auto f = NT::toSingle(number))
            if (const int rc = checkSingle(*f))
                return rc;
    }

    // The first bytes as the bits of a double and of a single: every value, NaN and
    // infinities included, reaches the formatters.
    if (size >= sizeof(double)) {
        double d;
        // memcpy reads the bits without breaking aliasing rules, in the machine's byte order, so
        // any bit pattern reaches the checks.
        std::memcpy(&d, data, sizeof d);
        if (const int rc = checkConversions(d))
            return rc;
        if (const int rc = checkDouble(d))
            return rc;
    }
    if (size >= sizeof(float)) {
        float f;
        // The first four bytes are read the same way as a float.
        std::memcpy(&f, data, sizeof f);
        if (const int rc = checkSingle(f))
            return rc;
    }
    return 0;
}

} // namespace pellor::fuzz
