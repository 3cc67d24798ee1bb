/*
 * Takes nodes out of the document with their subtrees and puts the very same detached nodes back
 * on undo. Each goes back under the parent and at the row recorded when the command was built, and
 * the command holds them by shared pointer in the meantime.
 */
#include "core/document/commands/RemoveNodes.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"

namespace pellor {

RemoveNodes::RemoveNodes(ConfigDocument& document, TreeNode& node, TreeNode* selectAfter,
                         const QString& text)
    : RemoveNodes(document, std::vector<TreeNode*>{&node}, selectAfter, text) {}

RemoveNodes::RemoveNodes(ConfigDocument& document, const std::vector<TreeNode*>& nodes,
                         TreeNode* selectAfter, const QString& text)
    : DocumentCommand(document, text) {
    m_removed.reserve(nodes.size());
    for (TreeNode* node : nodes)
        m_removed.push_back({node->shared_from_this(), node->parent(), node->siblingIndex()});
    if (selectAfter)
        m_selectAfter = selectAfter->shared_from_this();
}

void RemoveNodes::redo() {
    // Above 256 nodes the document is told of the change once, around the whole loop.
    const bool bulk = m_removed.size() > kBulkNodes;
    if (bulk)
        m_document.beginBulkChange();
    // From the last up, so that every node still sits at the row it was counted at.
    for (auto it = m_removed.rbegin(); it != m_removed.rend(); ++it)
        m_document.take(it->node.get());
    if (bulk)
        m_document.endBulkChange();
    m_document.requestSelection(m_selectAfter.get());
}

void RemoveNodes::undo() {
    const bool bulk = m_removed.size() > kBulkNodes;
    if (bulk)
        m_document.beginBulkChange();
    bool controllers = false;
    // Forward, in tree order, so that each node's earlier siblings are back before it goes in.
    // Example: siblings recorded at rows 2 and 5 go back at 2, and then at 5.
    for (const Removed& r : m_removed) {
        m_document.insert(r.parent, r.row, r.node);
        controllers = controllers || TreeRules::controllerOf(r.node.get());
    }
    if (bulk)
        m_document.endBulkChange();
    if (controllers)
        restoreDefaultController();
    std::vector<TreeNode*> nodes;
    nodes.reserve(m_removed.size());
    for (const Removed& r : m_removed)
        nodes.push_back(r.node.get());
    restoreSelection(nodes);
}

} // namespace pellor
