#pragma once

#include <cstddef>
#include <cstdint>

namespace pellor::fuzz {

// Reads the bytes as a CSV file of items through the editor's import path (CsvImport into a
// controller of a document, every question answered "update"), exports that controller,
// imports the export into an empty controller and exports that one: both exports must be the
// same bytes, the second import must take every row. The bytes are also read as records in
// UTF-8, Shift_JIS and windows-1252, whole and in small pieces: the same records or the same
// failure (with its line) either way. Returns 0, or 1 after a failed check (FuzzCheck.h).
int fuzzCsv(const uint8_t* data, size_t size);

} // namespace pellor::fuzz
