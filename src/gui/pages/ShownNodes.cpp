/*
 * Keeps a weak reference to each node together with the key it had when held. shown returns the
 * node only while it still exists, lies in the document's tree and keeps that key; controller and
 * item also check the node's kind.
 */
#include "gui/pages/ShownNodes.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"

namespace pellor {

ShownNodes::Held ShownNodes::hold(TreeNode* node) {
    // A null node gives an empty Held, and shown returns nullptr for it.
    return node ? Held{node->shared_from_this(), node->key()} : Held{};
}

TreeNode* ShownNodes::shown(const Held& held) const {
    const std::shared_ptr<TreeNode> node = held.node.lock();
    if (!node || node->tree() != &m_document.nodes() || node->key() != held.key)
        return nullptr;
    return node.get(); // the tree holds it
}

TreeNode* ShownNodes::controller() const {
    TreeNode* node = shown(m_controller);
    return TreeRules::controllerOf(node) ? node : nullptr;
}

TreeNode* ShownNodes::item() const {
    TreeNode* node = shown(m_item);
    return TreeRules::itemOf(node) ? node : nullptr;
}

void ShownNodes::forget() {
    m_controller = {};
    m_item = {};
}

} // namespace pellor
