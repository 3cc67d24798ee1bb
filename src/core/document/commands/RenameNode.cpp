/*
 * Renames a node and rewrites the keys, texts and object names of its whole subtree as one
 * undoable step. The constructor records the names of the node and of every node beneath it. Redo
 * derives the new names from those and from the node's current parent path; undo puts the recorded
 * ones back. Both go through apply(), which writes the object fields and passes all the node names
 * to the document in one rename call.
 */
#include "core/document/commands/RenameNode.h"

#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"

namespace pellor {

RenameNode::RenameNode(ConfigDocument& document, TreeNode& node, const QString& newName,
                       const QString& text)
    : DocumentCommand(document, text), m_node(&node), m_newName(newName),
      m_isController(TreeRules::controllerOf(&node) != nullptr) {
    // Depth first, with children pushed in reverse, so m_before lists the node first and then its
    // subtree in tree order; renamed() relies on front() being the node.
    std::vector<TreeNode*> pending{&node};
    while (!pending.empty()) {
        TreeNode* n = pending.back();
        pending.pop_back();
        m_before.push_back(namesOf(n));
        for (auto it = n->children().rbegin(); it != n->children().rend(); ++it)
            pending.push_back(it->get());
    }
}

RenameNode::Names RenameNode::namesOf(TreeNode* node) {
    Names names{node, node->key(), node->text(), {}, {}};
    if (const auto* ctrl = TreeRules::controllerOf(node)) {
        names.objectName = ctrl->RSQLCtrlName;
        names.ctrlName = ctrl->m_strCtrlName;
    } else if (const auto* group = TreeRules::groupOf(node)) {
        names.objectName = group->m_strGrpName;
        names.ctrlName = group->m_strCtrlName;
    } else if (const auto* item = TreeRules::itemOf(node)) {
        names.objectName = item->m_strItemName;
        names.ctrlName = item->m_strCtrlName;
    }
    return names;
}

std::vector<RenameNode::Names> RenameNode::renamed() const {
    std::vector<Names> after = m_before;
    Names& self = after.front();
    const QString parentPath = m_node->parent() ? m_node->parent()->FullPath() : QString();
    // Example: renaming to "B" under a parent whose path is "Root" gives "Root\B"; a node without
    // a parent path gets the bare new name.
    const QString path = parentPath.isEmpty() ? m_newName : parentPath + u'\\' + m_newName;
    self.text = m_newName;
    if (m_isController) {
        // The controller and everything beneath it carry the controller's new name.
        self.key = TreeRules::controllerKey(m_newName);
        for (Names& n : after)
            n.ctrlName = m_newName;
        self.objectName = m_newName;
    } else if (const auto* group = TreeRules::groupOf(m_node)) {
        self.key = TreeRules::controllerKey(group->m_strCtrlName) + u'\\' + m_newName;
        self.objectName = m_newName;
        // Items below the group take the group's new name as their prefix: item text "P1" under a
        // group renamed "Pumps" becomes "[Pumps]P1".
        for (size_t i = 1; i < after.size(); ++i)
            if (TreeRules::itemOf(after[i].node))
                after[i].objectName = u'[' + m_newName + u']' + after[i].text;
    } else if (const auto* item = TreeRules::itemOf(m_node)) {
        const clsPellorGroup* group = TreeRules::groupOf(m_node->parent());
        // A group member's object name keeps its group's prefix, and the key is then built from
        // that prefixed name.
        self.objectName = item->IsGroupMember && group
                              ? u'[' + group->m_strGrpName + u']' + m_newName
                              : m_newName;
        self.key = TreeRules::MakeItemKey(item->m_strCtrlName, self.objectName, item->IsGroupMember);
    } else {
        self.key = path;
    }
    // Beneath the node every key is the node's new path followed by the texts below it.
    for (size_t i = 1; i < after.size(); ++i) {
        TreeNode* n = after[i].node;
        QString key = n->text();
        // Walks up from the node to the renamed one, joining texts. Example: grandchild "x" under
        // child "c" of a node renamed "B" under "Root" gets "Root\B\c\x".
        for (TreeNode* p = n->parent(); p != m_node; p = p->parent())
            key = p->text() + u'\\' + key;
        after[i].key = path + u'\\' + key;
    }
    return after;
}

void RenameNode::apply(const std::vector<Names>& names) {
    std::vector<ConfigDocument::NodeName> nodeNames;
    nodeNames.reserve(names.size());
    for (const Names& n : names) {
        nodeNames.push_back({n.node, n.key, n.text});
        if (auto* ctrl = TreeRules::controllerOf(n.node)) {
            ctrl->RSQLCtrlName = n.objectName;
            ctrl->m_strCtrlName = n.ctrlName;
        } else if (auto* group = TreeRules::groupOf(n.node)) {
            group->m_strGrpName = n.objectName;
            group->m_strCtrlName = n.ctrlName;
        } else if (auto* item = TreeRules::itemOf(n.node)) {
            item->m_strItemName = n.objectName;
            item->m_strCtrlName = n.ctrlName;
        }
    }
    m_document.rename(nodeNames);
}

void RenameNode::redo() {
    apply(renamed());
    // Renaming a controller changes the default controller list, so the list is rebuilt; undo
    // instead gives back the default of before.
    if (m_isController)
        m_document.RefreshDefaultCtrlList(true);
    restoreSelection(); // shows the selected node under its new name
}

void RenameNode::undo() {
    apply(m_before);
    if (m_isController)
        restoreDefaultController();
    restoreSelection();
}

} // namespace pellor
