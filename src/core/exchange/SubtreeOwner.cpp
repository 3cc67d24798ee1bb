#include "core/exchange/SubtreeOwner.h"

#include "core/document/TreeRules.h"
#include "core/exchange/PasteNames.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"

namespace pellor {

namespace {
constexpr int kWholeDocument = 108;    // text ids: 108
constexpr int kControllerExists = 109; // text ids: 109
} // namespace

SubtreeOwner::SubtreeOwner(const NodeTree& tree, const TreeNode* itemSiblings,
                           clsNodesSerializer& serializer)
    : DocumentOwner(counters, serializer), m_target(tree), m_itemSiblings(itemSiblings) {}

ObjectRef SubtreeOwner::RequestTargetNode(std::string_view NodeName, const QString& sType,
                                          const QString& sName) {
    if (NodeName == "INodes") {
        m_refusal = kWholeDocument;
        return {};
    }
    if (NodeName != "INode" || sType != u"clsPellorController" || !m_importTarget)
        return {};
    if (const TreeNode* root = m_target.firstNode()) {
        for (const auto& child : root->children()) {
            if (child->text() == sName) {
                m_refusal = kControllerExists;
                m_refusalArgument = sName;
                return {};
            }
        }
    }
    return m_importTarget;
}

void SubtreeOwner::LetProperty(SerialObject& object, std::string_view name, Variant& value,
                               bool& commit) {
    if (name == "Selected") {
        value = Variant(false);
    } else if (name == "Text" && object.objectKind() == ObjectKind::Node) {
        const auto& node = static_cast<const TreeNode&>(object);
        const TreeNode* siblings = nullptr;
        if (TreeRules::controllerOf(&node))
            siblings = m_target.firstNode();
        else if (TreeRules::itemOf(&node))
            siblings = m_itemSiblings;
        QString text = value.text();
        if (siblings && PasteNames::RenameOnSiblingClash(*siblings, text))
            value = Variant(text);
    }
}

} // namespace pellor
