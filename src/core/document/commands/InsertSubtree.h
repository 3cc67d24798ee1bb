#pragma once

#include "core/document/commands/DocumentCommand.h"

namespace pellor {

// Puts a subtree (pasted, imported, or a new node) in as the last child of a parent and
// selects it when asked (the document counts what came in). Undo takes the very same nodes
// out again and gives back the default controller and the selection of before.
class InsertSubtree : public DocumentCommand {
public:
    InsertSubtree(ConfigDocument& document, TreeNode* parent, std::shared_ptr<TreeNode> subtree,
                  bool select, const QString& text);

    void redo() override;
    void undo() override;

    // The inserted node (also while it is out of the tree after an undo).
    TreeNode* node() const { return m_node.get(); }

protected:
    // For a node that the first redo() of a subclass creates in the tree itself.
    InsertSubtree(ConfigDocument& document, const QString& text);
    // Takes over a node already in the tree, then finishes as redo() does.
    void adopt(TreeNode& node);
    bool hasNode() const { return m_node != nullptr; }
    void setSelectsNode(bool select) { m_select = select; }

private:
    void finishRedo();

    std::shared_ptr<TreeNode> m_node;
    TreeNode* m_parent = nullptr;
    int m_row = -1;
    bool m_select = false;
};

} // namespace pellor
