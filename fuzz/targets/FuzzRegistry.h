#pragma once

#include <cstddef>
#include <cstdint>

namespace pellor::fuzz {

// Reads the bytes as a registry file. A text that reads must be written, read back to the
// same keys and values, and written again to the same bytes.
// Returns 0, or 1 after a failed check (see FuzzCheck.h).
int fuzzRegistry(const uint8_t* data, size_t size);

} // namespace pellor::fuzz
