/*
 * Normalises the number boxes of the detail dialogs. Each field kind has a Value function giving
 * the number to store and a leave function that returns std::nullopt for non-numeric text, or else
 * the box's new text for that value. All of them read the text through NumberText::val and its
 * conversions.
 */
#include "core/rules/DetailNumbers.h"

#include "core/platform/NumberText.h"

#include <cmath>

namespace pellor::DetailNumbers {

namespace {
// Blank or spaces-only text is never refused.
bool refused(QStringView text) {
    return !text.trimmed().isEmpty() && !NumberText::isNumeric(text);
}

qint32 leadingLong(QStringView text, qint32 overflow) {
    return NumberText::toLong(NumberText::val(text)).value_or(overflow);
}
} // namespace

qint32 longFieldValue(QStringView text) {
    const qint32 v = leadingLong(text, 0);
    // An out-of-range number gets 0 from leadingLong here and a negative one is clamped, so both
    // end as 0.
    return v < 0 ? 0 : v;
}

std::optional<QString> leaveLongField(QStringView text) {
    if (refused(text))
        return std::nullopt;
    return QString::number(longFieldValue(text));
}

float singleFieldValue(QStringView text) {
    const float v = NumberText::toSingle(NumberText::val(text)).value_or(0.0f);
    // -0.0f compares equal to 0.0f, so this test turns -0 into +0.
    return v == 0.0f ? 0.0f : v; // -0 is shown and stored as 0
}

QString singleText(float value) {
    QString text = NumberText::formatSingle(value == 0.0f ? 0.0f : value);
    // The document's form drops the leading zero (".5"); a box shows it.
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    else if (text.startsWith(QLatin1String("-.")))
        text.insert(1, QLatin1Char('0'));
    return text;
}

std::optional<QString> leaveSingleField(QStringView text) {
    if (refused(text))
        return std::nullopt;
    return singleText(singleFieldValue(text));
}

qint32 boundedFieldValue(QStringView text, qint32 minimum, qint32 maximum, qint32 fallback) {
    const auto v = NumberText::toLong(NumberText::val(text));
    // Example with range 1 to 100 and fallback 10: "42" stays 42, while "250" and "0" become 10.
    if (!v || *v < minimum || *v > maximum)
        return fallback;
    return *v;
}

std::optional<QString> leaveBoundedField(QStringView text, qint32 minimum, qint32 maximum,
                                         qint32 fallback) {
    if (refused(text))
        return std::nullopt;
    return QString::number(boundedFieldValue(text, minimum, maximum, fallback));
}

qint32 absoluteLongValue(QStringView text) {
    // fabs is applied before the conversion, so "-3" gives 3.
    return NumberText::toLong(std::fabs(NumberText::val(text))).value_or(0);
}

} // namespace pellor::DetailNumbers
