#include "core/document/commands/RemoveNodes.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"

namespace pellor {

RemoveNodes::RemoveNodes(ConfigDocument& document, TreeNode& node, TreeNode* selectAfter,
                         const QString& text)
    : DocumentCommand(document, text), m_node(node.shared_from_this()), m_parent(node.parent()),
      m_row(node.siblingIndex()) {
    if (selectAfter)
        m_selectAfter = selectAfter->shared_from_this();
}

void RemoveNodes::redo() {
    m_document.take(m_node.get());
    m_document.requestSelection(m_selectAfter.get());
}

void RemoveNodes::undo() {
    m_document.insert(m_parent, m_row, m_node);
    if (TreeRules::controllerOf(m_node.get()))
        restoreDefaultController();
    restoreSelection();
}

} // namespace pellor
