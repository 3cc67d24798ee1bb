#include "core/bulk/BulkAvailability.h"

#include "core/app/ProgramVariant.h"
#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"

namespace pellor {

namespace {
void overlay(ControlStates& into, const ControlStates& from) {
    for (auto it = from.cbegin(); it != from.cend(); ++it)
        into.insert(it.key(), it.value());
}
} // namespace

ControlStates BulkAvailability::forItem(PageEnabling::Variant variant, const clsPellorItem& item,
                                        const clsPellorController* owner) {
    ControlStates s;
    if (owner)
        overlay(s, PageEnabling::controllerDependents(variant, owner->m_bEnabled,
                                                      owner->m_bUseHistory, owner->m_bScript,
                                                      owner->m_bDescription));
    overlay(s, PageEnabling::itemDependents(variant, item.m_bVariableEnabled, item.m_lSystemType,
                                            item.m_bInitialize, item.m_bDescription));
    overlay(s, PageEnabling::itemPage(variant, item.m_lType, item.m_lAttribute,
                                      item.m_bVariableEnabled, item.m_lSystemType,
                                      item.m_bInitialize));
    if (variant.number == ProgramVariant::Kelvo)
        s.insert(QStringLiteral("chkItem_2"), false);
    return s;
}

ControlStates BulkAvailability::forItems(PageEnabling::Variant variant,
                                         const std::vector<const TreeNode*>& nodes) {
    ControlStates merged;
    bool first = true;
    for (const TreeNode* node : nodes) {
        const clsPellorItem* item = TreeRules::itemOf(node);
        if (!item)
            continue;
        const TreeNode* owner = TreeRules::GetParentController(const_cast<TreeNode*>(node));
        const ControlStates one = forItem(variant, *item, TreeRules::controllerOf(owner));
        if (first) {
            merged = one;
            first = false;
        } else {
            merged = strictest({merged, one});
        }
    }
    return merged;
}

ControlStates BulkAvailability::strictest(const std::vector<ControlStates>& states) {
    ControlStates merged;
    for (const ControlStates& s : states)
        for (auto it = s.cbegin(); it != s.cend(); ++it) {
            auto found = merged.find(it.key());
            if (found == merged.end())
                merged.insert(it.key(), it.value());
            else
                *found = *found && it.value();
        }
    return merged;
}

} // namespace pellor
