#pragma once

#include <cstddef>
#include <cstdint>

namespace pellor::fuzz {

// Writes one value into an INI profile and reads it back. The input is
//   SECTION \0 KEY \0 VALUE [\0 FILE]
// (UTF-8; FILE, the bytes the profile holds before the write, may hold anything). When
// clsProfile::WriteString accepts the value, GetString must give back exactly that value.
// Returns 0, or 1 after a failed check (see FuzzCheck.h).
int fuzzProfile(const uint8_t* data, size_t size);

} // namespace pellor::fuzz
