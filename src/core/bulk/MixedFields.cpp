/*
 * Compares each named property across the items through the member table's getter. The first
 * item's value is the candidate, and the first item that differs marks the field mixed and clears
 * the candidate. itemPage feeds compute with the member names of the item page table.
 */
#include "core/bulk/MixedFields.h"

#include "core/bulk/ItemPageFields.h"
#include "core/model/ClassInfo.h"
#include "core/model/clsPellorItem.h"

namespace pellor {

std::vector<MixedFields::Field> MixedFields::compute(const std::vector<const clsPellorItem*>& items,
                                                     const std::vector<std::string_view>& members) {
    const ClassInfo& info = clsPellorItem::staticClassInfo();
    std::vector<Field> out;
    out.reserve(members.size());
    for (std::string_view name : members) {
        const MemberInfo* member = info.find(name);
        // Names that are not readable properties are dropped, so the result can be shorter than
        // members.
        if (!member || member->kind != MemberKind::Property || !member->get)
            continue;
        // Uses the table's own spelling of the name when it has one, and the name passed in
        // otherwise.
        Field field{member->nameView.empty() ? name : member->nameView, Variant(), false};
        if (!items.empty()) {
            field.common = member->get(*items.front());
            for (size_t i = 1; i < items.size(); ++i) {
                // Only Variant's operator== is used, and the loop stops at the first difference:
                // values 1, 1, 2 give mixed with an Empty common value.
                if (!(member->get(*items[i]) == field.common)) {
                    field.mixed = true;
                    field.common = Variant();
                    break;
                }
            }
        }
        out.push_back(std::move(field));
    }
    return out;
}

std::vector<MixedFields::Field> MixedFields::itemPage(const std::vector<const clsPellorItem*>& items) {
    std::vector<std::string_view> members;
    for (const ItemPageFields::Field& f : ItemPageFields::all())
        members.push_back(f.member);
    return compute(items, members);
}

} // namespace pellor
