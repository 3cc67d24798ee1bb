#pragma once

#include "core/document/commands/DocumentCommand.h"

namespace pellor {

// Removes a node with its whole subtree. The nodes stay in the command, detached, so that
// undo puts the very same nodes back where they were.
class RemoveNodes : public DocumentCommand {
public:
    // selectAfter: the node to select once the node is gone (may be nullptr).
    RemoveNodes(ConfigDocument& document, TreeNode& node, TreeNode* selectAfter,
                const QString& text);

    void redo() override;
    void undo() override;

private:
    std::shared_ptr<TreeNode> m_node;
    TreeNode* m_parent;
    int m_row;
    std::shared_ptr<TreeNode> m_selectAfter;
};

} // namespace pellor
