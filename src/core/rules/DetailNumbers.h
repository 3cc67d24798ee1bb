#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace pellor {

// The numbers typed into the detail dialogs: what a box shows once the user leaves it and the
// value a write-back stores. "Not a number" means a non-empty text that NumberText::isNumeric
// refuses; the box then keeps the focus with its text selected (std::nullopt below).
namespace DetailNumbers {

// A 32-bit field that takes no negative values (mask, BLOB size, chattering maximum): the
// leading number rounded halves-to-even; a value that does not fit, or a negative one, is 0.
std::optional<QString> leaveLongField(QStringView text);
qint32 longFieldValue(QStringView text);

// A single-precision field: the leading number as a single (0 when out of range), written
// with at most 7 significant digits ("0.5", "-1.5E+20").
std::optional<QString> leaveSingleField(QStringView text);
float singleFieldValue(QStringView text);
QString singleText(float value);

// A field with a range: the leading number rounded halves-to-even; a value outside
// [minimum, maximum] (or too large for a Long) becomes fallback.
std::optional<QString> leaveBoundedField(QStringView text, qint32 minimum, qint32 maximum,
                                         qint32 fallback);
qint32 boundedFieldValue(QStringView text, qint32 minimum, qint32 maximum, qint32 fallback);

// The absolute value of the leading number rounded halves-to-even; 0 when it does not fit a
// Long or the text has no leading number. Never refuses a text.
qint32 absoluteLongValue(QStringView text);

} // namespace DetailNumbers
} // namespace pellor
