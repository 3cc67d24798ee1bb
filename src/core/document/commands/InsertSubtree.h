#pragma once

#include "core/document/commands/DocumentCommand.h"

namespace pellor {

// Puts a subtree (pasted, imported, or a new node) in as the last child of a parent: the
// controllers and items in it are counted, a controller refreshes the default-controller
// list, and the new node is selected when asked. Undo takes the very same nodes out again.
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
    qint32 m_controllers = 0;
    qint32 m_items = 0;
};

} // namespace pellor
