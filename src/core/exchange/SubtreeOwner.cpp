/*
 * Answers the serializer while a subtree is read apart from the document. It refuses a whole
 * document, or a controller name the tree already has, and clears Selected on every node.
 */
#include "core/exchange/SubtreeOwner.h"

#include "core/model/NodeTree.h"

namespace pellor {

namespace {
constexpr int kWholeDocument = 108; // text ids: 108, 109
} // namespace

// The counters come from the SubtreeCounters base, which is built before DocumentOwner because it
// is listed first.
SubtreeOwner::SubtreeOwner(const NodeTree& tree, clsNodesSerializer& serializer)
    : DocumentOwner(counters, serializer), m_target(tree) {}

ObjectRef SubtreeOwner::RequestTargetNode(std::string_view NodeName, const QString& sType,
                                          const QString& sName) {
    if (NodeName == "INodes") {
        m_refusal = kWholeDocument;
        return {};
    }
    // Only a controller INode read during an import gets a node; every other element gets none.
    if (NodeName != "INode" || sType != u"clsPellorController" || !m_importTarget)
        return {};
    if (hasController(m_target, sName)) {
        m_refusal = kControllerExists;
        m_refusalArgument = sName;
        return {};
    }
    return m_importTarget;
}

bool SubtreeOwner::hasController(const NodeTree& tree, const QString& name) {
    if (const TreeNode* root = tree.firstNode())
        for (const auto& child : root->children())
            if (child->text() == name)
                return true;
    return false;
}

void SubtreeOwner::LetProperty(SerialObject&, std::string_view name, Variant& value, bool&) {
    if (name == "Selected")
        value = Variant(false);
}

} // namespace pellor
