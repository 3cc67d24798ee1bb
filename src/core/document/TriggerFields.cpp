/*
 * Moves a controller's first trigger between the model and the flat fields the controller details
 * edit. read copies the trigger item's name and its entries 1 and 2 into the fields; thenValues
 * and elseValues turn the fields back into SetObjectFields values aimed at the item and those
 * entries. Entry 1 holds the Then branch; entry 2 holds the Else branch and mirrors entry 1's
 * threshold with the complementary condition.
 */
#include "core/document/TriggerFields.h"

#include "core/model/clsPellorController.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/rules/DetailEnabling.h"

namespace pellor {

std::shared_ptr<clsPellorTriggerItem> TriggerFields::firstOf(const clsPellorController& ctrl) {
    if (!ctrl.m_mapTrigger)
        return {};
    // The trigger stored at key 1 is taken; one that is not a clsPellorTriggerItem gives an empty
    // pointer through the cast.
    return std::dynamic_pointer_cast<clsPellorTriggerItem>(ctrl.m_mapTrigger->item(1));
}

TriggerFields TriggerFields::read(const clsPellorTriggerItem& item) {
    TriggerFields f;
    f.name = item.m_strName;
    // Entries are looked up by the keys 1 and 2; a missing entry leaves its fields at the
    // defaults, the condition at -1.
    if (const auto first = item.Item(Variant(qint32(1)))) {
        f.condition = first->m_lCondition;
        f.threshold = first->m_strThreshold;
        f.thenAction = first->m_lAction;
        f.thenFile = first->m_strExeFile;
        f.thenParams = first->m_strExeParams;
    }
    if (const auto second = item.Item(Variant(qint32(2)))) {
        f.elseAction = second->m_lAction;
        f.elseFile = second->m_strExeFile;
        f.elseParams = second->m_strExeParams;
    }
    return f;
}

std::vector<SetObjectFields::Value>
TriggerFields::thenValues(const std::shared_ptr<clsPellorTriggerItem>& item) const {
    std::vector<SetObjectFields::Value> v;
    if (!item)
        return v;
    // The name is written to the trigger item itself, the other values to its entries.
    v.push_back({"m_strName", name, item});
    if (const auto first = item->Item(Variant(qint32(1)))) {
        v.push_back({"m_lAction", thenAction, first});
        v.push_back({"m_strExeFile", thenFile, first});
        v.push_back({"m_strExeParams", thenParams, first});
        v.push_back({"m_lCondition", condition, first});
        v.push_back({"m_strThreshold", threshold, first});
    }
    if (const auto second = item->Item(Variant(qint32(2)))) {
        // Entry 2's condition is not edited on its own: it is derived from the Then condition by
        // complementaryOperator, and its threshold is the same text as entry 1's.
        v.push_back({"m_lCondition", DetailEnabling::complementaryOperator(condition), second});
        v.push_back({"m_strThreshold", threshold, second});
    }
    return v;
}

std::vector<SetObjectFields::Value>
TriggerFields::elseValues(const std::shared_ptr<clsPellorTriggerItem>& item) const {
    std::vector<SetObjectFields::Value> v;
    // A missing item or a missing entry 2 gives an empty list, so the Else part writes nothing.
    const auto second = item ? item->Item(Variant(qint32(2))) : nullptr;
    if (!second)
        return v;
    v.push_back({"m_lAction", elseAction, second});
    v.push_back({"m_strExeFile", elseFile, second});
    v.push_back({"m_strExeParams", elseParams, second});
    return v;
}

} // namespace pellor
