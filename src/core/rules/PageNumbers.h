#pragma once

#include <QString>
#include <optional>

namespace pellor {

// The numbers typed into the property pages: what a box shows once the user leaves it and
// the value a write-back stores.
namespace PageNumbers {

// The sampling rate box: empty or a number that fits a Long (spaces around it allowed).
bool isSamplingRateAcceptable(const QString& text);
// What the box shows on leaving it: the absolute value rounded to the nearest integer
// (halves to even) as decimal text, "0" for an empty box; std::nullopt when the text is not
// acceptable (the focus stays in the box).
std::optional<QString> normaliseSamplingRate(const QString& text);
// The value stored: the number rounded halves-to-even, 0 for an empty box; std::nullopt
// when the text is not acceptable.
std::optional<qint32> samplingRateValue(const QString& text);

// The retry boxes: the absolute value of the text's leading number (0 when there is none),
// rounded; std::nullopt when that does not fit a Long.
std::optional<qint32> retryValue(const QString& text);

} // namespace PageNumbers
} // namespace pellor
