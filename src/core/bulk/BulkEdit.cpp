/*
 * Filters the values a multi-item page would store down to the ones to write, in the order they
 * are given.
 */
#include "core/bulk/BulkEdit.h"

#include <algorithm>

namespace pellor {

std::vector<SetObjectFields::Value>
BulkEdit::valuesToWrite(const std::vector<MixedFields::Field>& shown,
                        const std::vector<SetObjectFields::Value>& values,
                        const std::vector<std::string_view>& leftMixed) {
    std::vector<SetObjectFields::Value> out;
    for (const SetObjectFields::Value& v : values) {
        if (std::find(leftMixed.begin(), leftMixed.end(), v.member) != leftMixed.end())
            continue;
        const auto field = std::find_if(shown.begin(), shown.end(),
                                        [&](const MixedFields::Field& f) { return f.member == v.member; });
        // A value is skipped only when its field was shown with one common value and the value
        // still equals it. A field shown as mixed but not left mixed is written. Example: with
        // common "A", the value "A" is skipped and "B" is written.
        if (field != shown.end() && !field->mixed && field->common == v.value)
            continue;
        out.push_back(v);
    }
    return out;
}

} // namespace pellor
