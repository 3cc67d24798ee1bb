#pragma once

#include "core/document/commands/SetObjectFields.h"

#include <vector>

namespace pellor {

// The detail dialogs keep a working copy of part of a node's object: the values they would
// store, taken once right after printing and again when the page is written back. Only what
// the user edited since printing goes into the page's SetObjectFields step, so a dialog that
// cannot show a value exactly (a single with more than 7 digits, an index beyond its list)
// never rewrites it unasked.
namespace DetailValues {

// The entries of now whose value differs from the entry of printed for the same member of the
// same object (or that printed lacks), in the order of now.
std::vector<SetObjectFields::Value> edited(const std::vector<SetObjectFields::Value>& now,
                                           const std::vector<SetObjectFields::Value>& printed);

// Appends the entries of from to into.
void append(std::vector<SetObjectFields::Value>& into,
            const std::vector<SetObjectFields::Value>& from);

} // namespace DetailValues
} // namespace pellor
