#pragma once

#include <vector>

namespace pellor {

class TreeNode;

// Nodes in the order the tree shows them (a parent before its children, siblings by their
// place), whatever order they were selected in; a node listed twice is kept once.
class TreeOrder {
public:
    static std::vector<TreeNode*> sorted(const std::vector<TreeNode*>& nodes);
};

} // namespace pellor
