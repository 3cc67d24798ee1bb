/*
 * Checks values meant for an item's own members against the item class's member table. Each value
 * must name a writable property that has a setter and must convert to that member's type. A text
 * must also fit the document limit, and an integer or long member listed in kRanges must fall
 * inside its inclusive range. Checking stops at the first failure, so the order of the vector
 * decides which fault is reported.
 */
#include "core/bulk/ItemValueRules.h"

#include "core/document/DocumentTextLimit.h"
#include "core/model/ClassInfo.h"
#include "core/model/clsPellorItem.h"

#include <limits>

namespace pellor {

namespace {

struct RangeRule {
    std::string_view member;
    ItemValueRules::Range range;
};

// The upper bound for counts that only need to be non-negative; with 0 as the minimum, they accept
// the whole non-negative qint32 span.
constexpr qint32 kLongMax = std::numeric_limits<qint32>::max();

// The lists of the item page and the item details dialog (their number of entries), and the
// counts of the dialog that take no negative value.
constexpr RangeRule kRanges[] = {
    {"m_lSystemType", {0, 4}},   {"m_lInitDataType", {0, 11}}, {"m_lAttribute", {0, 2}},
    {"m_lForceChange", {0, 2}},  {"m_lType", {0, 2}},          {"m_lCalcIndex", {0, 30}},
    {"m_lCalcIndex2", {0, 27}},  {"m_lRequestType", {0, 12}},  {"m_lRequestTypeW", {0, 12}},
    {"m_lDataType", {0, 12}},    {"m_lLinkProp", {0, 3}},      {"m_lChatMax", {0, kLongMax}},
    {"m_lMask", {0, kLongMax}},  {"m_lBLOBSize", {0, kLongMax}},
};

} // namespace

std::optional<ItemValueRules::Range> ItemValueRules::rangeOf(std::string_view member) {
    for (const RangeRule& r : kRanges)
        if (r.member == member)
            return r.range;
    return std::nullopt;
}

std::optional<ItemValueRules::Fault>
ItemValueRules::check(const std::vector<SetObjectFields::Value>& values) {
    const ClassInfo& info = clsPellorItem::staticClassInfo();
    for (const SetObjectFields::Value& v : values) {
        // Values aimed at a held object are skipped entirely, so their member names are not even
        // looked up in the item's table.
        if (v.object)
            continue;
        const MemberInfo* m = info.find(v.member);
        if (!m || m->kind != MemberKind::Property || m->readOnly || !m->set)
            return Fault{v.member, Reason::UnknownMember};
        switch (m->type) {
        case MemberType::String: {
            const auto text = v.value.toString();
            if (!text)
                return Fault{v.member, Reason::WrongType};
            if (!DocumentTextLimit::fits(*text))
                return Fault{v.member, Reason::TooLong};
            break;
        }
        case MemberType::Boolean:
            if (!v.value.toBool())
                return Fault{v.member, Reason::WrongType};
            break;
        case MemberType::Integer:
        case MemberType::Long: {
            const auto number = v.value.toLong();
            // An Integer member must also convert through toInteger. Failing either conversion is
            // WrongType, and this is decided before any range is looked at.
            if (!number || (m->type == MemberType::Integer && !v.value.toInteger()))
                return Fault{v.member, Reason::WrongType};
            // Both bounds are inclusive: for m_lSystemType {0, 4}, the value 4 passes while 5 or
            // -1 gives OutOfRange. A member missing from kRanges takes any long.
            if (const auto range = rangeOf(v.member);
                range && (*number < range->minimum || *number > range->maximum))
                return Fault{v.member, Reason::OutOfRange};
            break;
        }
        case MemberType::Single:
            if (!v.value.toSingle())
                return Fault{v.member, Reason::WrongType};
            break;
        case MemberType::Double:
            if (!v.value.toDouble())
                return Fault{v.member, Reason::WrongType};
            break;
        // Members of any other type pass without a conversion check.
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace pellor
