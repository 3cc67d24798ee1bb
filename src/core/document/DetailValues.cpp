/*
 * Compares two snapshots of detail-dialog values, matching entries by member and object, and
 * appends lists of values.
 */
#include "core/document/DetailValues.h"

namespace pellor::DetailValues {

std::vector<SetObjectFields::Value> edited(const std::vector<SetObjectFields::Value>& now,
                                           const std::vector<SetObjectFields::Value>& printed) {
    std::vector<SetObjectFields::Value> result;
    for (const SetObjectFields::Value& v : now) {
        // The first entry of printed with the same member and object decides; an entry printed
        // lacks stays not same and counts as edited.
        bool same = false;
        for (const SetObjectFields::Value& p : printed) {
            if (p.member == v.member && p.object == v.object) {
                same = p.value == v.value;
                break;
            }
        }
        if (!same)
            result.push_back(v);
    }
    return result;
}

// Entries are appended as they are; duplicates are kept.
void append(std::vector<SetObjectFields::Value>& into,
            const std::vector<SetObjectFields::Value>& from) {
    into.insert(into.end(), from.begin(), from.end());
}

} // namespace pellor::DetailValues
