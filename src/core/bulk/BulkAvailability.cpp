/*
 * Works out the enabled state of the item page's controls for one item or for many. forItem()
 * layers three PageEnabling rule sets into one map with overlay(), so a later set overrides an
 * earlier one. forItems() reduces the items to the distinct combinations of the fields those rules
 * read (Inputs), computes each combination once and merges them with strictest(). In the merged
 * result a control is enabled only where every state that names it enables it.
 */
#include "core/bulk/BulkAvailability.h"

#include "core/app/ProgramVariant.h"
#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"

#include <QHashFunctions>
#include <QSet>

namespace pellor {

namespace {

// What forItem() reads of an item and its controller.
struct Inputs {
    qint32 type;
    qint32 attribute;
    qint32 systemType;
    // Bits 0 to 2 hold the item's enabled, initialize and description flags, and bit 3 holds
    // whether there is a controller. Bits 4 to 7 hold the controller's enabled, history, script
    // and description flags.
    quint8 flags;
    bool operator==(const Inputs&) const = default;
};
// QSet needs this and operator== to find equal Inputs. It sits beside Inputs so argument-dependent
// lookup finds it, and it hashes every field that operator== compares.
size_t qHash(const Inputs& in, size_t seed = 0) {
    return qHashMulti(seed, in.type, in.attribute, in.systemType, in.flags);
}
Inputs inputsOf(const clsPellorItem& item, const clsPellorController* owner) {
    const auto bit = [](bool b, int at) { return quint8((b ? 1 : 0) << at); };
    quint8 flags = bit(item.m_bVariableEnabled, 0) | bit(item.m_bInitialize, 1) |
                   bit(item.m_bDescription, 2) | bit(owner != nullptr, 3);
    // Without a controller the upper four bits stay zero, and bit 3 keeps that case apart from a
    // controller whose flags are all false.
    if (owner)
        flags |= bit(owner->m_bEnabled, 4) | bit(owner->m_bUseHistory, 5) |
                 bit(owner->m_bScript, 6) | bit(owner->m_bDescription, 7);
    return {item.m_lType, item.m_lAttribute, item.m_lSystemType, flags};
}

// insert() replaces the value of a key already present, which is what lets each later rule set win
// over the earlier ones.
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
    // For Kelvo this box is disabled after all the rules, whatever they left it as.
    if (variant.number == ProgramVariant::Kelvo)
        s.insert(QStringLiteral("chkItem_2"), false);
    return s;
}

ControlStates BulkAvailability::forItems(PageEnabling::Variant variant,
                                         const std::vector<const TreeNode*>& nodes) {
    // The states depend on a few fields of the item and its controller only: each distinct
    // combination is worked out once, and the strictest of them is that of all the items.
    QSet<Inputs> seen;
    std::vector<ControlStates> distinct;
    for (const TreeNode* node : nodes) {
        // Nodes that are not items are passed over. A list with no items leaves distinct empty,
        // and strictest() then gives an empty map.
        const clsPellorItem* item = TreeRules::itemOf(node);
        if (!item)
            continue;
        const clsPellorController* owner =
            TreeRules::controllerOf(TreeRules::GetParentController(const_cast<TreeNode*>(node)));
        const Inputs inputs = inputsOf(*item, owner);
        // Items with equal Inputs get equal states, so only the first of them is worked out.
        if (seen.contains(inputs))
            continue;
        seen.insert(inputs);
        distinct.push_back(forItem(variant, *item, owner));
    }
    return strictest(distinct);
}

ControlStates BulkAvailability::strictest(const std::vector<ControlStates>& states) {
    ControlStates merged;
    for (const ControlStates& s : states)
        for (auto it = s.cbegin(); it != s.cend(); ++it) {
            // Example: {a: true, b: true} and {a: false} merge to {a: false, b: true}. b keeps its
            // value because only one state names it.
            auto found = merged.find(it.key());
            if (found == merged.end())
                merged.insert(it.key(), it.value());
            else
                *found = *found && it.value();
        }
    return merged;
}

} // namespace pellor
