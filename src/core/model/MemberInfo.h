#pragma once

#include "core/model/Variant.h"

#include <optional>
#include <string_view>
#include <vector>

namespace pellor {

class SerialObject;

// Declared type of a member, as the class's interface describes it.
enum class MemberType { String, Boolean, Integer, Long, Single, Double, Variant, Object };

enum class MemberKind {
    Property,   // read (and possibly written) without arguments
    Enumerator, // enumerates the members of a collection class
    Method      // called with arguments; never written
};

// One entry of a class's ordered member table.
struct MemberInfo {
    const char* name = nullptr;
    std::string_view nameView; // name with its length, filled in by ClassInfo
    MemberKind kind = MemberKind::Property;
    MemberType type = MemberType::Variant;
    bool readOnly = false;
    Variant (*get)(const SerialObject&) = nullptr;
    bool (*set)(SerialObject&, const Variant&) = nullptr;
    // Fields only: the value the field would hold once set to the variant, worked out without
    // setting it; std::nullopt when the field refuses the variant.
    std::optional<Variant> (*assigned)(const Variant&) = nullptr;
    // Fields only: where the field of an object is, of the C++ type of the declared type
    // (QString, bool, qint16, qint32, float, double): for bulk work that cannot afford a
    // variant per value.
    void* (*address)(SerialObject&) = nullptr;
    std::vector<ObjectRef> (*enumerate)(const SerialObject&) = nullptr;
    // Methods: false when the call fails (wrong arguments, no such entry to remove, ...).
    bool (*invoke)(SerialObject&, const std::vector<Variant>& args, Variant& result) = nullptr;
};

} // namespace pellor
