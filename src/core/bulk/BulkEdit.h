#pragma once

#include "core/bulk/MixedFields.h"
#include "core/document/commands/SetObjectFields.h"

#include <string_view>
#include <vector>

namespace pellor {

// What a page that shows several items at once writes back to all of them: only the fields
// the user changed. A field still showing its mixed state (an empty box the user did not
// type into, a partly checked box, a list without an entry) is not written, nor one whose
// value is still the common value shown.
class BulkEdit {
public:
    // shown: what the page showed (MixedFields); values: every field as the page would store
    // it; leftMixed: the members whose control still shows the mixed state. A value of a
    // member the page did not show counts as changed.
    static std::vector<SetObjectFields::Value>
    valuesToWrite(const std::vector<MixedFields::Field>& shown,
                  const std::vector<SetObjectFields::Value>& values,
                  const std::vector<std::string_view>& leftMixed);
};

} // namespace pellor
