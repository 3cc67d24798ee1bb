/*
 * Inserts a node with its subtree into the document and takes that same node out again on undo.
 * The row is fixed on the first redo, so every later redo puts the node back at the same place.
 */
#include "core/document/commands/InsertSubtree.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"

namespace pellor {

InsertSubtree::InsertSubtree(ConfigDocument& document, TreeNode* parent,
                             std::shared_ptr<TreeNode> subtree, bool select, const QString& text)
    : DocumentCommand(document, text), m_node(std::move(subtree)), m_parent(parent),
      m_select(select) {}

InsertSubtree::InsertSubtree(ConfigDocument& document, const QString& text)
    : DocumentCommand(document, text) {}

void InsertSubtree::adopt(TreeNode& node) {
    m_node = node.shared_from_this();
    m_parent = node.parent();
    // Keeping the node's present row means a later redo puts it back where the subclass made it,
    // not at the end.
    m_row = node.siblingIndex();
    finishRedo();
}

void InsertSubtree::redo() {
    if (m_row < 0) // the first time: last child of the parent, where it stays
        m_row = m_parent ? m_parent->childCount() : 0;
    if (!m_document.insert(m_parent, m_row, m_node)) {
        setObsolete(true); // nothing changed: the stack drops the command
        return;
    }
    finishRedo();
}

void InsertSubtree::finishRedo() {
    if (m_select)
        m_document.requestSelection(m_node.get());
}

void InsertSubtree::undo() {
    m_document.take(m_node.get());
    // Only a controller coming out brings back the default controller of before.
    if (TreeRules::controllerOf(m_node.get()))
        restoreDefaultController();
    restoreSelection();
}

} // namespace pellor
