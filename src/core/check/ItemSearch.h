#pragma once

#include <functional>
#include <vector>

namespace pellor {

class ItemMatch;
class NodeTree;
class TreeNode;

// Walking the tree in the order it shows its nodes (each node before its children, siblings
// in order) to find items.
class ItemSearch {
public:
    using Predicate = std::function<bool(const TreeNode&)>;

    // The nodes the match finds, in tree order.
    static std::vector<const TreeNode*> matching(const NodeTree& tree, const ItemMatch& match);

    // The node after (before) node in tree order; nullptr past the last (first) one.
    static const TreeNode* following(const TreeNode& node);
    static const TreeNode* preceding(const TreeNode& node);

    struct Step {
        const TreeNode* node = nullptr; // nullptr: nothing is found
        bool wrapped = false;           // the search went on from the other end of the tree
    };
    // The next (forward) or previous node that is found, starting after (before) from; from
    // nullptr starts at the first (last) node. The search goes round once: from itself is
    // found last.
    static Step step(const NodeTree& tree, const TreeNode* from, bool forward,
                     const Predicate& found);
};

} // namespace pellor
