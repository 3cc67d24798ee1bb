#pragma once

#include "core/document/commands/DocumentCommand.h"

#include <utility>
#include <vector>

namespace pellor {

// Sorts children once by their texts, without regard to case, keeping the order of equal
// texts: the children of one node, or (for the root) of every node of the tree. Nothing
// stays sorted: later insertions append at the end.
class SortChildren : public DocumentCommand {
public:
    SortChildren(ConfigDocument& document, TreeNode& node, const QString& text);

    // True when every level is in order already: pushing the command would change nothing.
    bool changesNothing() const { return m_after.empty(); }

    void redo() override;
    void undo() override;

private:
    using Orders = std::vector<std::pair<TreeNode*, std::vector<TreeNode*>>>;

    Orders m_before;
    Orders m_after;
};

} // namespace pellor
