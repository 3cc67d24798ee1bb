/*
 * Builds one SetObjectFields per distinct item node from that node's values and keeps only those
 * that change something. redo applies them in order; undo reverses them from back to front and
 * then selects the given items again. m_nodes only guards against duplicates during construction
 * and is cleared at the end of each constructor.
 */
#include "core/bulk/SetItemsFields.h"

#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"

#include <QSet>

namespace pellor {

SetItemsFields::SetItemsFields(ConfigDocument& document, const std::vector<ItemValues>& items,
                               const QString& text)
    : DocumentCommand(document, text) {
    m_items.reserve(items.size());
    for (const ItemValues& i : items)
        add(i.node, i.values);
    m_nodes.clear();
}

SetItemsFields::SetItemsFields(ConfigDocument& document, const std::vector<TreeNode*>& nodes,
                               const std::vector<SetObjectFields::Value>& values,
                               const QString& text)
    : DocumentCommand(document, text) {
    m_items.reserve(nodes.size());
    for (TreeNode* node : nodes)
        add(node, values);
    m_nodes.clear();
}

SetItemsFields::~SetItemsFields() = default;

void SetItemsFields::add(TreeNode* node, const std::vector<SetObjectFields::Value>& values) {
    if (!TreeRules::itemOf(node) || m_nodes.contains(node)) // an item listed twice counts once
        return;
    // The first occurrence of a node decides its values; a later duplicate with other values is
    // ignored.
    m_nodes.insert(node);
    // A shared reference keeps each given node alive for the command's lifetime so that undo can
    // select it again. This includes items whose values changed nothing.
    m_given.push_back(node->shared_from_this());
    auto fields = std::make_unique<SetObjectFields>(m_document, *node, values, QString());
    if (!fields->changesNothing())
        m_items.push_back(std::move(fields));
}

void SetItemsFields::redo() {
    for (const auto& fields : m_items)
        fields->apply(true);
}

void SetItemsFields::undo() {
    // Restores the items in the reverse of the order redo wrote them.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        (*it)->apply(false);
    std::vector<TreeNode*> given;
    given.reserve(m_given.size());
    for (const auto& node : m_given)
        given.push_back(node.get());
    restoreSelection(given);
}

} // namespace pellor
