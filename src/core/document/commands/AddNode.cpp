#include "core/document/commands/AddNode.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"

namespace pellor {

AddNode::AddNode(ConfigDocument& document, std::shared_ptr<SerialObject> object,
                 const QString& text)
    : DocumentCommand(document, text), m_object(std::move(object)) {}

void AddNode::redo() {
    if (!m_node) {
        TreeNode* node = m_document.insertNew(m_object);
        if (!node) {
            setObsolete(true); // nothing changed: the stack drops the command
            return;
        }
        m_node = node->shared_from_this();
        m_parent = node->parent();
        m_row = node->siblingIndex();
        const TreeRules::Counts counts = TreeRules::countObjects(*node);
        m_controllers = counts.controllers;
        m_items = counts.items;
    } else {
        m_document.insert(m_parent, m_row, m_node);
    }
    m_document.addToCounters(m_controllers, m_items);
    if (m_controllers)
        m_document.RefreshDefaultCtrlList();
    if (m_controllers || m_items)
        m_document.requestSelection(m_node.get());
    m_document.markModified();
}

void AddNode::undo() {
    m_document.take(m_node.get());
    m_document.addToCounters(-m_controllers, -m_items);
    if (m_controllers)
        restoreDefaultController();
    restoreSelection();
    m_document.markModified();
}

} // namespace pellor
