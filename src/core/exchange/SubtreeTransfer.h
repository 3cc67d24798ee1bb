#pragma once

#include <QString>
#include <memory>

namespace pellor {

class ConfigDocument;
class NodeTree;
class TreeNode;

// Controller and item subtrees as text and files: the serializer's XML of one node with
// everything beneath it, read back into nodes that are not yet in the document. Pasted and
// imported nodes are checked (one controller with groups and items, or one item, every name
// one the add command takes), named apart from their new siblings and given the keys and
// names of their new place; insert() then puts them in as one undoable step.
class SubtreeTransfer {
public:
    // Larger clipboard contents are refused instead of read (a controller of 10,000 items
    // takes about 30 MB).
    static constexpr qsizetype kMaxPayloadChars = 128 * 1024 * 1024;

    enum class Kind { Controller, Item };

    // The outcome of reading a subtree.
    struct Result {
        std::shared_ptr<TreeNode> node; // detached; nullptr when refused
        int messageId = 0;              // the refusal to show
        QString argument;               // its %1%
        QString detail;                 // what the reader said, for the log
    };

    // The XML text of the node with its subtree.
    static bool serialize(const TreeNode& node, QString& xml, QString* error = nullptr);
    // Writes the node with its subtree as an export file (replaced only when complete).
    static bool exportFile(const TreeNode& node, const QString& path, QString* error = nullptr);

    // Reads copied text of the given kind. A controller goes under the tree's root, renamed
    // past its siblings; an item goes under destination (a controller or a group of the
    // tree), renamed past the destination's children. A node read is one that insert()
    // takes.
    static Result readPasted(const QString& xml, Kind kind, const NodeTree& tree,
                             const TreeNode* destination);
    // Reads an export file: one controller, whose name no controller of the tree has.
    static Result readImport(const QString& path, const NodeTree& tree);

    // Puts a node that readPasted() or readImport() handed over in as the last child of
    // parent, as one step of the document's history named text (selecting the node when
    // asked). Whether it can go in is settled before the step is pushed; false, with the
    // document unchanged, when it cannot. The node stays the caller's to look at: the step
    // itself belongs to the history once pushed.
    static bool insert(ConfigDocument& document, TreeNode* parent,
                       const std::shared_ptr<TreeNode>& node, bool select, const QString& text);

    // Keys and names of a controller subtree under its own text; of an item under its
    // destination. The node texts are the names: each object takes its name, its
    // controller's and its group's from its node and place.
    static void placeController(TreeNode& node);
    static void placeItem(TreeNode& node, const TreeNode& destination);
    static void RekeyPastedChildren(TreeNode& controller, const QString& ctrlName);

private:
    static bool wellFormed(const TreeNode& node, Kind kind);
    // Takes the subtree read into target out of scratch into result.node when it is of the
    // kind and holds only names the add command takes. Otherwise false: a name refused
    // leaves its message in result, anything else (message 0) says why.
    static bool takeRead(NodeTree& scratch, TreeNode& target, Kind kind, Result& result,
                         QString& why);
};

} // namespace pellor
