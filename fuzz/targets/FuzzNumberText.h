#pragma once

#include <cstddef>
#include <cstdint>

namespace pellor::fuzz {

// Runs the number-text rules on the bytes: the text (UTF-8) through isNumeric, parse,
// parseUtf8, val and the range conversions, and the numbers it gives, as well as the first
// bytes taken as a double and a float, through formatDouble / formatSingle and back.
// parse and isNumeric must agree, parseUtf8 must agree with parse on UTF-8, val must give
// what parse gives for a number, and a formatted number must parse back to a value that
// formats to the same text.
// Returns 0, or 1 after a failed check (see FuzzCheck.h).
int fuzzNumberText(const uint8_t* data, size_t size);

} // namespace pellor::fuzz
