/*
 * Decides escaping by skipping any leading apostrophes and checking whether a formula-starting
 * character follows. escaped adds one apostrophe and unescaped drops one under the same test, so
 * "'=1" becomes "''=1" and reads back as "'=1".
 */
#include "core/exchange/CsvFormulaEscape.h"

namespace pellor {

namespace {
bool startsFormula(char16_t c) {
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// The number of leading "'" when a formula character follows them; -1 otherwise.
qsizetype quotesBeforeFormula(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'\'')
        ++i;
    return i < text.size() && startsFormula(text[i].unicode()) ? i : -1;
}
} // namespace

bool CsvFormulaEscape::needsEscape(QStringView text) {
    return !text.isEmpty() && quotesBeforeFormula(text) >= 0;
}

QString CsvFormulaEscape::escaped(QStringView text) {
    if (!needsEscape(text))
        return text.toString();
    QString out;
    out.reserve(text.size() + 1);
    out.append(QLatin1Char('\'')).append(text);
    return out;
}

QStringView CsvFormulaEscape::unescaped(QStringView field) {
    // A result below 1 means no apostrophe stands before a formula character: "'abc" stays whole.
    if (field.isEmpty() || field.front() != u'\'' || quotesBeforeFormula(field) < 1)
        return field;
    return field.mid(1);
}

} // namespace pellor
