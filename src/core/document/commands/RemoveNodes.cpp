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
    const TreeRules::Counts counts = TreeRules::countObjects(node);
    m_controllers = counts.controllers;
    m_items = counts.items;
}

void RemoveNodes::redo() {
    m_document.take(m_node.get());
    m_document.addToCounters(-m_controllers, -m_items);
    if (m_controllers)
        m_document.RefreshDefaultCtrlList();
    m_document.requestSelection(m_selectAfter.get());
    m_document.markModified();
}

void RemoveNodes::undo() {
    m_document.insert(m_parent, m_row, m_node);
    m_document.addToCounters(m_controllers, m_items);
    if (m_controllers)
        restoreDefaultController();
    restoreSelection();
    m_document.markModified();
}

} // namespace pellor
