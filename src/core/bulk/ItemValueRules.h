#pragma once

#include "core/document/commands/SetObjectFields.h"

#include <optional>
#include <string_view>
#include <vector>

namespace pellor {

// What an item's fields may hold when they are written from outside a page (a bulk edit, a
// series, the command line): the rules a single edit keeps through its controls. Texts fit
// the document (DocumentTextLimit); a list field holds the index of one of its entries; the
// counts of the detail dialog are not negative; every value converts to its member's type.
class ItemValueRules {
public:
    enum class Reason {
        UnknownMember, // not a writable field of the item
        WrongType,     // does not convert to the member's type
        TooLong,       // a text longer than a document holds
        OutOfRange     // outside the entries of a list or below zero for a count
    };
    struct Fault {
        std::string_view member;
        Reason reason;
        bool operator==(const Fault&) const = default;
    };

    // The first value that breaks a rule; std::nullopt when all keep them. Values for a held
    // object (Value::object set) are not checked here.
    static std::optional<Fault> check(const std::vector<SetObjectFields::Value>& values);
    // The range of a numeric member; std::nullopt for a member without one.
    struct Range {
        qint32 minimum;
        qint32 maximum;
    };
    static std::optional<Range> rangeOf(std::string_view member);
};

} // namespace pellor
