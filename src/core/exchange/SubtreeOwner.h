#pragma once

#include "core/xml/SerializerEvents.h"

#include <QString>

namespace pellor {

class NodeTree;
class TreeNode;
class clsNodesSerializer;

// The answers to the serializer while a copied or exported subtree is read for pasting or
// importing: which classes it may create (and how many controllers and items came in), no
// node arrives selected, a group member stays one, and a pasted node whose name a node of
// the tree has already gets the next serial name. For an import, only one controller node
// is accepted as the root element: a whole document or a controller whose name the tree
// has already is refused with the message to show.
class SubtreeOwner : public SerializerEvents {
public:
    // tree: the document the nodes go into. itemSiblings: the node whose children a pasted
    // item must differ from (nullptr: items keep their names).
    SubtreeOwner(const NodeTree& tree, const TreeNode* itemSiblings, clsNodesSerializer& serializer);

    // For an import: the node that takes a controller element when it is acceptable.
    void setImportTarget(ObjectRef node) { m_importTarget = std::move(node); }

    qint32 controllersRead() const { return m_controllers; }
    qint32 itemsRead() const { return m_items; }
    // The message (and its argument) a refused import is to show; 0 when none.
    int refusalMessage() const { return m_refusal; }
    const QString& refusalArgument() const { return m_refusalArgument; }

    ObjectRef CreateObjectByName(std::string_view ObjectName) override;
    ObjectRef RequestTargetNode(std::string_view NodeName, const QString& sType,
                                const QString& sName) override;
    void LetProperty(SerialObject& oSourceObject, std::string_view sName, Variant& vValue,
                     bool& bCommit) override;

private:
    const NodeTree& m_tree;
    const TreeNode* m_itemSiblings;
    clsNodesSerializer& m_serializer;
    ObjectRef m_importTarget;
    qint32 m_controllers = 0;
    qint32 m_items = 0;
    int m_refusal = 0;
    QString m_refusalArgument;
};

} // namespace pellor
