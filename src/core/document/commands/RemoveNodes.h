#pragma once

#include "core/document/commands/DocumentCommand.h"

#include <vector>

namespace pellor {

// Removes nodes with their whole subtrees. The nodes stay in the command, detached, so that
// undo puts the very same nodes back where they were.
class RemoveNodes : public DocumentCommand {
public:
    // selectAfter: the node to select once the nodes are gone (may be nullptr).
    RemoveNodes(ConfigDocument& document, TreeNode& node, TreeNode* selectAfter,
                const QString& text);
    // Several nodes at once, given in tree order. Undo selects them all again.
    RemoveNodes(ConfigDocument& document, const std::vector<TreeNode*>& nodes,
                TreeNode* selectAfter, const QString& text);

    void redo() override;
    void undo() override;

    // More nodes than this go out and come back with the view told once.
    static constexpr size_t kBulkNodes = 256;

private:
    struct Removed {
        std::shared_ptr<TreeNode> node;
        TreeNode* parent;
        int row;
    };
    std::vector<Removed> m_removed; // in tree order
    std::shared_ptr<TreeNode> m_selectAfter;
};

} // namespace pellor
