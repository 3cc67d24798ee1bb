#pragma once

#include <cstddef>
#include <cstdint>

namespace pellor::fuzz {

// Reads the bytes as the editor's command line: arguments separated by NUL bytes, as the
// system hands them over (UTF-8). LaunchArguments must give help or version exactly when such
// an option comes first among them, take at most the first argument as the variant word and
// at most the next one as the file, refuse more, and the variant chosen from its words must
// be one of the four.
// Returns 0, or 1 after a failed check (FuzzCheck.h).
int fuzzLaunch(const uint8_t* data, size_t size);

} // namespace pellor::fuzz
