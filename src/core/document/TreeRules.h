#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace pellor {

class NodeTree;
class SerialObject;
class TreeNode;
class clsPellorController;
class clsPellorGroup;
class clsPellorItem;

// The rules every change of the configuration tree keeps: the root is "Engine", every node's
// key is its path ("Engine\RC1\G1\Temp"), a new node's name must differ from its siblings'
// without regard to case, and each node shows the image its object calls for. Document
// loading, the editing commands, the command-line tool and the test fixtures all insert
// through here.
class TreeRules {
public:
    static const QString& rootKey(); // "Engine"
    static QString controllerKey(const QString& ctrlName);

    // Where a new node would go: its parent, key, text and first image.
    struct Placement {
        TreeNode* parent = nullptr;
        QString key;
        QString text;
        qint32 image = 0;
    };
    // std::nullopt when the parent is missing or has a child of that text already.
    static std::optional<Placement> placeController(const NodeTree& tree,
                                                    const clsPellorController& ctrl);
    static std::optional<Placement> placeGroup(const NodeTree& tree, const clsPellorGroup& group);
    static std::optional<Placement> placeItem(const NodeTree& tree, const clsPellorItem& item);
    // The placement for any controller, group or item object.
    static std::optional<Placement> place(const NodeTree& tree, const SerialObject& object);

    // Creates the "Engine" root holding a new workspace.
    static TreeNode* AddWorkspaceRoot(NodeTree& tree, qint32 rootImage);
    // Inserts a node for the object as last child of its placement and shows its image;
    // nullptr when the placement is refused.
    static TreeNode* AddCtrlList(NodeTree& tree, const std::shared_ptr<clsPellorController>& ctrl);
    static TreeNode* AddGrpList(NodeTree& tree, const std::shared_ptr<clsPellorGroup>& group);
    static TreeNode* AddItemList(NodeTree& tree, const std::shared_ptr<clsPellorItem>& item);
    static TreeNode* addNode(NodeTree& tree, const std::shared_ptr<SerialObject>& object);
    // Adds the node of a new item under the node the rules place it in (its controller, or
    // its group), which the caller has found: keyPrefix is that node's path and "\", bare
    // the item's name without its group. nullptr when the key is in use.
    static TreeNode* addItemNode(NodeTree& tree, TreeNode& parent, const QString& keyPrefix,
                                 const std::shared_ptr<clsPellorItem>& item, const QString& bare);

    // Refreshes the image of the item's node (found by its FullName; the selected node when
    // the name is empty) from the item's fields.
    static void LinkItemImage(NodeTree& tree, const clsPellorItem& item);
    // Shows the image the node's object calls for: the workspace's, a controller's or an
    // item's; other nodes keep theirs.
    static void ShowImageOf(TreeNode& node);
    // ShowImageOf for every node of the tree.
    static void ShowAllImages(NodeTree& tree);

    // The controller node owning a controller or item node; nullptr for anything else.
    static TreeNode* GetParentController(TreeNode* node);
    static QString MakeItemKey(const QString& ctrlName, const QString& itemName,
                               bool isGroupMember);
    // How other items refer to an item node: its controller's name, "\" and the item's
    // name ("RC1\[G1]Temp"); empty for anything but an item.
    static QString itemReference(const TreeNode* node);

    // Kinds by the node's object: controller, group, item, workspace.
    static clsPellorController* controllerOf(const TreeNode* node);
    static clsPellorGroup* groupOf(const TreeNode* node);
    static clsPellorItem* itemOf(const TreeNode* node);
    static bool isWorkspace(const TreeNode* node);

    // The node to select once this node is removed: its previous sibling, else its next one
    // (a group sibling gives the node's parent instead); without siblings the owning
    // controller of an item, the parent of anything else. nullptr for the root.
    static TreeNode* nodeAfterRemoval(TreeNode* node);

    // Controller and item objects in the node's subtree, the node included.
    struct Counts {
        qint32 controllers = 0;
        qint32 items = 0;
    };
    static Counts countObjects(const TreeNode& node);
};

} // namespace pellor
