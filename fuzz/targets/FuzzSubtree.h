#pragma once

#include <cstddef>
#include <cstdint>

namespace pellor::fuzz {

// Pastes the bytes (as UTF-8 text) as a copied controller under the root and as a copied
// item into a controller, a group and an alias controller of a small document, as several
// items copied together (an item list) into a controller and a group, then imports
// them as an exported controller file, each time as the editor does. Whatever goes in must
// leave a consistent tree (keys are paths, objects named after their nodes, names the add
// command takes, counters and default-controller list in step), copy and paste again, and
// save and open again; undoing every step gives back the document's bytes, redoing them
// gives back the bytes after the pastes. Returns 0, or 1 after a failed check (see
// FuzzCheck.h).
int fuzzSubtree(const uint8_t* data, size_t size);

} // namespace pellor::fuzz
