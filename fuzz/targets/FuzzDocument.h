#pragma once

#include <cstddef>
#include <cstdint>

namespace pellor::fuzz {

// Reads the bytes as a configuration document, as plrtool and the editor open one. A
// document that reads must save, read back and save again to the same bytes; the same
// holds for the text path of the serializer (Deserialize / Serialize on strings).
// Returns 0, or 1 after a failed check (see FuzzCheck.h).
int fuzzDocument(const uint8_t* data, size_t size);

} // namespace pellor::fuzz
