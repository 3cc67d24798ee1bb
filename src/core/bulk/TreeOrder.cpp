/*
 * Sorts nodes by their path of sibling indices from the top down. Paths compare lexicographically,
 * so a parent's shorter path comes before its children's: [0,1] before [0,1,0] before [0,2].
 * Duplicates end up next to each other and are dropped.
 */
#include "core/bulk/TreeOrder.h"

#include "core/model/TreeNode.h"

#include <algorithm>

namespace pellor {

std::vector<TreeNode*> TreeOrder::sorted(const std::vector<TreeNode*>& nodes) {
    // Each node's place: the sibling indices from the top down.
    struct Placed {
        std::vector<qint32> path;
        TreeNode* node;
    };
    std::vector<Placed> placed;
    placed.reserve(nodes.size());
    for (TreeNode* n : nodes) {
        // Null entries are dropped and give no result.
        if (!n)
            continue;
        Placed p{{}, n};
        for (const TreeNode* at = n; at; at = at->parent())
            p.path.push_back(at->siblingIndex());
        std::reverse(p.path.begin(), p.path.end());
        placed.push_back(std::move(p));
    }
    // The stable sort keeps equal paths together, so the loop below removes repeats just by
    // comparing each node with the last one kept.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.path < b.path; });
    std::vector<TreeNode*> out;
    out.reserve(placed.size());
    for (const Placed& p : placed)
        if (out.empty() || out.back() != p.node)
            out.push_back(p.node);
    return out;
}

} // namespace pellor
