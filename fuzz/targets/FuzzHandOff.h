#pragma once

#include <cstddef>
#include <cstdint>

namespace pellor::fuzz {

// Reads the bytes as what a second start (or any process of the user) sends to the running
// editor's hand-off socket, and as the answer a second start reads back: the line reader
// (whole and in pieces of 1 to 16 bytes, chosen by the first byte) must find the same line or
// the same overlong failure; a request or reply that decodes encodes to one line that
// decodes to the same; an open request has an absolute path without NUL characters.
// Returns 0, or 1 after a failed check (FuzzCheck.h).
int fuzzHandOff(const uint8_t* data, size_t size);

} // namespace pellor::fuzz
