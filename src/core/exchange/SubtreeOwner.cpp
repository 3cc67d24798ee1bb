#include "core/exchange/SubtreeOwner.h"

#include "core/document/TreeRules.h"
#include "core/exchange/PasteNames.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/xml/clsNodesSerializer.h"

namespace pellor {

namespace {
constexpr int kWholeDocument = 108;
constexpr int kControllerExists = 109;
} // namespace

SubtreeOwner::SubtreeOwner(const NodeTree& tree, const TreeNode* itemSiblings,
                           clsNodesSerializer& serializer)
    : m_tree(tree), m_itemSiblings(itemSiblings), m_serializer(serializer) {}

ObjectRef SubtreeOwner::CreateObjectByName(std::string_view name) {
    if (name == "clsPellorItem") {
        ++m_items;
        return std::make_shared<clsPellorItem>();
    }
    if (name == "clsPellorController") {
        ++m_controllers;
        return std::make_shared<clsPellorController>();
    }
    if (name == "clsPellorGroup")
        return std::make_shared<clsPellorGroup>();
    if (name == "Collection")
        return std::make_shared<ObjectCollection>();
    if (name == "clsPellorTriggerItem")
        return std::make_shared<clsPellorTriggerItem>();
    if (name == "clsPellorTriggerInfo")
        return std::make_shared<clsPellorTriggerInfo>();
    // A workspace belongs to a whole document, never to a subtree; any other class would
    // leave its content in the wrong object.
    m_serializer.abortRead(QStringLiteral("the data holds an object of class %1")
                               .arg(QString::fromUtf8(name.data(), qsizetype(name.size()))));
    return {};
}

ObjectRef SubtreeOwner::RequestTargetNode(std::string_view NodeName, const QString& sType,
                                          const QString& sName) {
    if (NodeName == "INodes") {
        m_refusal = kWholeDocument;
        return {};
    }
    if (NodeName != "INode" || sType != u"clsPellorController" || !m_importTarget)
        return {};
    if (const TreeNode* root = m_tree.firstNode()) {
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
    } else if (name == "IsGroupMember") {
        if (auto* item = dynamic_cast<clsPellorItem*>(&object)) {
            if (const auto b = value.toBool())
                item->IsGroupMember = *b;
            commit = false;
        }
    } else if (name == "Text" && object.objectKind() == ObjectKind::Node) {
        const auto& node = static_cast<const TreeNode&>(object);
        const TreeNode* siblings = nullptr;
        if (TreeRules::controllerOf(&node))
            siblings = m_tree.firstNode();
        else if (TreeRules::itemOf(&node))
            siblings = m_itemSiblings;
        QString text = value.text();
        if (siblings && PasteNames::RenameOnSiblingClash(*siblings, text))
            value = Variant(text);
    }
}

} // namespace pellor
