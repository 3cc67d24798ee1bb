#pragma once

#include <QString>
#include <string_view>
#include <vector>

namespace pellor {

// The fields of the item page: the member each control stores and the kind of control that
// shows it. What the page shows for several items at once, and which of its controls stay
// enabled, is decided field by field from this table.
class ItemPageFields {
public:
    enum class Kind {
        Text,  // a text box
        Check, // a check box (Boolean member)
        Choice // a drop-down list whose entry index is the member's value
    };
    struct Field {
        std::string_view member; // the name in the item's member table
        const char* control;     // the page control's object name
        Kind kind;
    };

    // In the order the page writes its values.
    static const std::vector<Field>& all();
    // The field of a member; nullptr for a member the page does not show.
    static const Field* ofMember(std::string_view member);
    static QString controlOf(std::string_view member);
};

} // namespace pellor
