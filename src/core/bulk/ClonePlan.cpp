/*
 * Checks a clone request in order: an item with a parent, then count and step in range, then names
 * that can be counted on. It then checks each copy's name and stops at the first refusal, with the
 * copies cleared.
 */
#include "core/bulk/ClonePlan.h"

#include "core/bulk/CloneNames.h"
#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorItem.h"
#include "core/rules/NameRules.h"

namespace pellor {

ClonePlan::Result ClonePlan::make(const TreeNode& node, int count, int step) {
    Result r;
    const clsPellorItem* item = TreeRules::itemOf(&node);
    if (!item || !node.parent()) {
        r.reason = Reason::NotAnItem;
        return r;
    }
    if (count < 1 || count > kMaxCount) {
        r.reason = Reason::BadCount;
        return r;
    }
    if (step < 1 || step > kMaxStep) {
        r.reason = Reason::BadStep;
        return r;
    }
    const auto names = CloneNames::series(node.text(), count, step);
    // The variable names count on with the same count and step. An empty variable name gives an
    // empty one for every copy, and either series failing refuses the clone.
    const auto variables = CloneNames::series(item->m_strVarName, count, step);
    if (!names || !variables) {
        r.reason = Reason::NumberTooLarge;
        return r;
    }
    const TreeNode& parent = *node.parent();
    r.copies.reserve(size_t(count));
    for (int k = 0; k < count; ++k) {
        const NameRules::Verdict verdict = NameRules::check((*names)[k], NameRules::Use::Add);
        // A name that the rules accept only after changing it is refused too, because the copy
        // must carry exactly the name computed.
        if (!verdict.accepted() || verdict.name != (*names)[k]) {
            r.reason = Reason::NameRefused;
            r.name = (*names)[k];
            r.messageId = verdict.messageId;
            r.refused = verdict.refused;
            r.copies.clear();
            return r;
        }
        // Only names already under the parent are checked. The copies' own names differ from one
        // another because their numbers do.
        if (parent.childByText((*names)[k])) {
            r.reason = Reason::NameClash;
            r.name = (*names)[k];
            r.copies.clear();
            return r;
        }
        r.copies.push_back({(*names)[k], (*variables)[k]});
    }
    return r;
}

} // namespace pellor
