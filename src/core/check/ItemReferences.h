#pragma once

#include <QString>
#include <vector>

namespace pellor {

class NodeTree;
class TreeNode;

// What refers to an item: items whose link list names it, and controllers whose trigger
// watches it. Names are compared as the tree compares them, letter case aside; a link entry
// without a controller names an item of the linking item's own controller.
class ItemReferences {
public:
    struct Reference {
        enum class Kind { Link, Trigger };
        const TreeNode* node; // the item that links, or the controller with the trigger
        Kind kind;
        QString entry; // the link entry or the trigger's item name, as written
    };

    // Everything referring to the item node, in tree order; empty for a node that is not an
    // item.
    static std::vector<Reference> to(const NodeTree& tree, const TreeNode& item);
    // Everything referring to any of the item nodes, in tree order, in one walk of the tree
    // (a link entry naming two of them is listed once for each entry).
    static std::vector<Reference> toAny(const NodeTree& tree,
                                        const std::vector<const TreeNode*>& items);
};

} // namespace pellor
