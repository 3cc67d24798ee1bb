/*
 * Places and inserts controller, group and item nodes in the configuration tree, chooses their
 * images and tells what kind of object a node holds. place picks a placeXxx method by the object's
 * dynamic type; that method finds the parent (by key, or the first top-level node for a
 * controller), refuses a sibling of the same text and builds the new key from the controller key.
 * addNode then adds the node, tags it with the object and refreshes an item's image. The kind
 * queries read the node's tag, and GetParentController, itemReference and nodeAfterRemoval build
 * on them.
 */
#include "core/document/TreeRules.h"

#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorWorkspace.h"

#include <typeinfo>

namespace pellor {

const QString& TreeRules::rootKey() {
    static const QString key = QStringLiteral("Engine");
    return key;
}

QString TreeRules::controllerKey(const QString& ctrlName) {
    // Example: ctrlName "RC1" gives "Engine\RC1"; a backslash separates every level of a key.
    return rootKey() + u'\\' + ctrlName;
}

std::optional<TreeRules::Placement> TreeRules::placeController(const NodeTree& tree,
                                                               const clsPellorController& ctrl) {
    // A controller always goes under the first top-level node; an empty tree, or a sibling that
    // already has the controller's name as its text, gives no placement.
    TreeNode* engine = tree.firstNode();
    if (!engine || engine->childByText(ctrl.RSQLCtrlName))
        return std::nullopt;
    return Placement{engine, controllerKey(ctrl.RSQLCtrlName), ctrl.RSQLCtrlName,
                     NodeImages::insertedControllerImage(ctrl.m_lType)};
}

std::optional<TreeRules::Placement> TreeRules::placeGroup(const NodeTree& tree,
                                                          const clsPellorGroup& group) {
    // The group's parent is found by its controller's key, so a group whose controller has no node
    // has no placement. Example: controller "RC1" and group "G1" give the key "Engine\RC1\G1".
    TreeNode* ctrlNode = tree.nodeByKey(controllerKey(group.m_strCtrlName));
    if (!ctrlNode || ctrlNode->childByText(group.m_strGrpName))
        return std::nullopt;
    return Placement{ctrlNode, controllerKey(group.m_strCtrlName) + u'\\' + group.m_strGrpName,
                     group.m_strGrpName, NodeImages::Group};
}

std::optional<TreeRules::Placement> TreeRules::placeItem(const NodeTree& tree,
                                                         const clsPellorItem& item) {
    QString group;
    QString bare;
    qint32 sep = 0;
    // Splits the item's name into its group part and its bare name; the node's text is the bare
    // name.
    item.GetGroupAndItemName(group, bare, sep);
    const QString ctrlKey = controllerKey(item.m_strCtrlName);
    // A group member hangs under its group node, found by key under the controller; any other item
    // hangs straight under the controller.
    TreeNode* parent = tree.nodeByKey(item.IsGroupMember ? ctrlKey + u'\\' + group : ctrlKey);
    if (!parent || parent->childByText(bare))
        return std::nullopt;
    // A group member's key continues its parent's FullPath. Example: bare name "Temp" under the
    // node "Engine\RC1\G1" gives "Engine\RC1\G1\Temp".
    const QString key =
        item.IsGroupMember ? parent->FullPath() + u'\\' + bare : ctrlKey + u'\\' + bare;
    return Placement{parent, key, bare, NodeImages::insertedItemImage(item.m_lType)};
}

std::optional<TreeRules::Placement> TreeRules::place(const NodeTree& tree,
                                                     const SerialObject& object) {
    if (const auto* ctrl = dynamic_cast<const clsPellorController*>(&object))
        return placeController(tree, *ctrl);
    if (const auto* group = dynamic_cast<const clsPellorGroup*>(&object))
        return placeGroup(tree, *group);
    if (const auto* item = dynamic_cast<const clsPellorItem*>(&object))
        return placeItem(tree, *item);
    // An object that is none of the three kinds gets no placement.
    return std::nullopt;
}

TreeNode* TreeRules::AddWorkspaceRoot(NodeTree& tree, qint32 rootImage) {
    auto root = tree.add(nullptr, rootKey(), rootKey(), rootImage, rootImage);
    if (!root)
        return nullptr;
    // The workspace is initialized before it becomes the root's tag, and from then on isWorkspace
    // recognises the root by it.
    auto workspace = std::make_shared<clsPellorWorkspace>();
    workspace->Initialize();
    root->setTag(workspace);
    return root.get();
}

TreeNode* TreeRules::addNode(NodeTree& tree, const std::shared_ptr<SerialObject>& object) {
    if (!object)
        return nullptr;
    const auto placement = place(tree, *object);
    if (!placement)
        return nullptr;
    // The node starts with the placement's image in both states; for an item, DispTreeImageItem
    // then replaces it using the enabled flag, whether LinkItem is set, the attribute and the
    // type.
    auto node = tree.add(placement->parent, placement->key, placement->text, placement->image,
                         placement->image);
    if (!node)
        return nullptr;
    node->setTag(object);
    if (auto* item = itemOf(node.get()))
        NodeImages::DispTreeImageItem(*node, item->m_bEnabled, !item->LinkItem.isEmpty(),
                                      item->m_lAttribute, item->m_lType);
    return node.get();
}

TreeNode* TreeRules::addItemNode(NodeTree& tree, TreeNode& parent, const QString& keyPrefix,
                                 const std::shared_ptr<clsPellorItem>& item, const QString& bare) {
    // Unlike addNode, no placement and no duplicate-text check are made here: the parent and key
    // prefix come from the caller, and nullptr comes only from the tree refusing the add.
    const qint32 image = NodeImages::insertedItemImage(item->m_lType);
    auto node = tree.add(&parent, keyPrefix + bare, bare, image, image);
    if (!node)
        return nullptr;
    node->setTag(item);
    NodeImages::DispTreeImageItem(*node, item->m_bEnabled, !item->LinkItem.isEmpty(),
                                  item->m_lAttribute, item->m_lType);
    return node.get();
}

// The three typed adders all go through addNode; the shared_ptr converts to its SerialObject base.
TreeNode* TreeRules::AddCtrlList(NodeTree& tree, const std::shared_ptr<clsPellorController>& ctrl) {
    return addNode(tree, ctrl);
}

TreeNode* TreeRules::AddGrpList(NodeTree& tree, const std::shared_ptr<clsPellorGroup>& group) {
    return addNode(tree, group);
}

TreeNode* TreeRules::AddItemList(NodeTree& tree, const std::shared_ptr<clsPellorItem>& item) {
    return addNode(tree, item);
}

void TreeRules::LinkItemImage(NodeTree& tree, const clsPellorItem& item) {
    const QString key = item.FullName();
    TreeNode* node = key.isEmpty() ? tree.selectedNode() : tree.nodeByKey(key);
    if (!node)
        return;
    // Only types 1 and 2 pass through to the image choice; any other type is shown as type 0.
    const qint32 type = (item.m_lType == 1 || item.m_lType == 2) ? item.m_lType : 0;
    NodeImages::DispTreeImageItem(*node, item.m_bEnabled, !item.LinkItem.isEmpty(),
                                  item.m_lAttribute, type);
}

void TreeRules::ShowImageOf(TreeNode& node) {
    // The workspace test comes first; a group node matches no branch and keeps its image.
    if (isWorkspace(&node)) {
        node.setImage(NodeImages::RootPellor);
        node.setSelectedImage(NodeImages::RootPellor);
    } else if (const auto* ctrl = controllerOf(&node)) {
        NodeImages::DispTreeImageCtrl(node, ctrl->m_bEnabled, ctrl->m_lType);
    } else if (itemOf(&node)) {
        NodeImages::LinkItemImage(node);
    }
}

void TreeRules::ShowAllImages(NodeTree& tree) {
    // An explicit stack gives a depth-first walk without recursion; the order does not matter,
    // because each node's image depends only on its own object.
    std::vector<TreeNode*> pending;
    for (const auto& n : tree.topLevel())
        pending.push_back(n.get());
    while (!pending.empty()) {
        TreeNode* n = pending.back();
        pending.pop_back();
        ShowImageOf(*n);
        for (const auto& c : n->children())
            pending.push_back(c.get());
    }
}

// A controller node is its own controller.
TreeNode* TreeRules::GetParentController(TreeNode* node) {
    if (controllerOf(node))
        return node;
    const auto* item = itemOf(node);
    if (!item)
        return nullptr;
    TreeNode* parent = node->parent();
    // An item's controller is its parent, or its grandparent when the item sits in a group; a
    // group member with no parent node gives nullptr.
    return item->IsGroupMember ? (parent ? parent->parent() : nullptr) : parent;
}

QString TreeRules::MakeItemKey(const QString& ctrlName, const QString& itemName,
                               bool isGroupMember) {
    // A temporary item is filled in just enough for FullName, so this key is built exactly as an
    // item's own FullName builds it.
    clsPellorItem item;
    item.IsGroupMember = isGroupMember;
    item.m_strCtrlName = ctrlName;
    item.m_strItemName = itemName;
    return item.FullName();
}

QString TreeRules::itemReference(const TreeNode* node) {
    const auto* item = itemOf(node);
    // The const_cast only satisfies GetParentController's signature; the shown code does not
    // change the node.
    const TreeNode* ctrl = GetParentController(const_cast<TreeNode*>(node));
    // The controller node's text names the controller. Example: controller node "RC1" and item
    // name "[G1]Temp" give "RC1\[G1]Temp".
    return item && ctrl ? ctrl->text() + u'\\' + item->m_strItemName : QString();
}

namespace {
// The node's object as T: an exact type match is settled without a cast's walk through the
// hierarchy (this is asked for every node of large trees).
template <class T> T* tagAs(const TreeNode* node) {
    SerialObject* tag = node ? node->tag().get() : nullptr;
    if (!tag)
        return nullptr;
    // typeid of the dereferenced tag is its dynamic type; an exact match makes the static_cast
    // valid, and subclasses of T still reach the dynamic_cast.
    if (typeid(*tag) == typeid(T))
        return static_cast<T*>(tag);
    return dynamic_cast<T*>(tag);
}
} // namespace

clsPellorController* TreeRules::controllerOf(const TreeNode* node) {
    return tagAs<clsPellorController>(node);
}

clsPellorGroup* TreeRules::groupOf(const TreeNode* node) {
    return tagAs<clsPellorGroup>(node);
}

clsPellorItem* TreeRules::itemOf(const TreeNode* node) {
    return tagAs<clsPellorItem>(node);
}

bool TreeRules::isWorkspace(const TreeNode* node) {
    // A plain dynamic_cast, without the exact-type shortcut of tagAs.
    return node && dynamic_cast<clsPellorWorkspace*>(node->tag().get());
}

TreeNode* TreeRules::nodeAfterRemoval(TreeNode* node) {
    // A node without a parent, such as the root, has nothing to fall back to.
    if (!node || !node->parent())
        return nullptr;
    TreeNode* chosen = node->previous();
    if (!chosen)
        chosen = node->next();
    // When the chosen neighbour is a group, the parent is selected instead of the group.
    if (chosen)
        return groupOf(chosen) ? node->parent() : chosen;
    // Without siblings, a lone group member selects its controller rather than its group.
    if (itemOf(node))
        return GetParentController(node);
    return node->parent();
}

TreeRules::Counts TreeRules::countObjects(const TreeNode& node) {
    Counts counts;
    // Example: a leaf item gives 0 controllers and 1 item; a childless group gives 0 and 0.
    if (node.childCount() == 0) { // a single node needs no walk
        if (controllerOf(&node))
            counts.controllers = 1;
        else if (itemOf(&node))
            counts.items = 1;
        return counts;
    }
    // The start node is counted too; groups and the workspace are walked through but not counted.
    std::vector<const TreeNode*> pending{&node};
    while (!pending.empty()) {
        const TreeNode* n = pending.back();
        pending.pop_back();
        if (controllerOf(n))
            ++counts.controllers;
        else if (itemOf(n))
            ++counts.items;
        for (const auto& c : n->children())
            pending.push_back(c.get());
    }
    return counts;
}

} // namespace pellor
