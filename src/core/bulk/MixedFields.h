#pragma once

#include "core/model/Variant.h"

#include <string_view>
#include <vector>

namespace pellor {

class clsPellorItem;

// What a page shows for several items at once: for each field the value every item holds,
// or "mixed" where they differ.
class MixedFields {
public:
    struct Field {
        std::string_view member;
        Variant common; // the value all items hold; Empty when mixed or without items
        bool mixed = false;

        bool operator==(const Field&) const = default;
    };

    // The fields named (members of the item's table; other names are left out), in the order
    // given. Without items no field is mixed and none has a value.
    static std::vector<Field> compute(const std::vector<const clsPellorItem*>& items,
                                      const std::vector<std::string_view>& members);
    // The same for the fields of the item page (ItemPageFields), in its order.
    static std::vector<Field> itemPage(const std::vector<const clsPellorItem*>& items);
};

} // namespace pellor
