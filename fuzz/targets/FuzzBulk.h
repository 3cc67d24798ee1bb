#pragma once

#include <cstddef>
#include <cstdint>

namespace pellor::fuzz {

// Runs the bytes (UTF-8) through the two readers of bulk editing: as a series pattern
// (SeriesPattern) and as a command line's FIELD=TEXT (FieldAssignment).
// A pattern that parses gives a value exactly where its number is in range, and its first
// out-of-range index agrees with asking value by value; the text with every brace doubled
// has no number field, and with "{0}" after it gives back the text itself followed by 0.
// An assignment that parses reads back the same from its field, "=" and its text; one that
// does not has no "=" or nothing but spaces before it.
// Returns 0, or 1 after a failed check (see FuzzCheck.h).
int fuzzBulk(const uint8_t* data, size_t size);

} // namespace pellor::fuzz
