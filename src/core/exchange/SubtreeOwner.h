#pragma once

#include "core/app/ProgramState.h"
#include "core/document/DocumentOwner.h"

#include <QString>

namespace pellor {

class NodeTree;
class TreeNode;

namespace detail {
// Counters of the objects a subtree brings in; they reach the document only through the
// command that inserts the subtree.
struct SubtreeCounters {
    ProgramState counters;
};
} // namespace detail

// The answers to the serializer while a copied or exported subtree is read for pasting or
// importing. Classes, values kept as text and node images are those of a document; besides,
// no node arrives selected. For an import the root element must be one controller node: a
// whole document, or a controller whose name the tree has already, is refused with the
// message to show. Names are settled once the subtree is complete (PasteNames).
class SubtreeOwner : private detail::SubtreeCounters, public DocumentOwner {
public:
    // tree: the document the nodes go into.
    SubtreeOwner(const NodeTree& tree, clsNodesSerializer& serializer);

    // For an import: the node that takes the controller element when it is acceptable.
    void setImportTarget(ObjectRef node) { m_importTarget = std::move(node); }

    // The refusal of a controller whose name the tree has already (its %1%: the name).
    static constexpr int kControllerExists = 109;
    // Whether a controller of the tree has exactly that name (with letter case).
    static bool hasController(const NodeTree& tree, const QString& name);

    // The message (and its argument) a refused import is to show; 0 when none.
    int refusalMessage() const { return m_refusal; }
    const QString& refusalArgument() const { return m_refusalArgument; }

    ObjectRef RequestTargetNode(std::string_view NodeName, const QString& sType,
                                const QString& sName) override;
    void LetProperty(SerialObject& oSourceObject, std::string_view sName, Variant& vValue,
                     bool& bCommit) override;

private:
    const NodeTree& m_target;
    ObjectRef m_importTarget;
    int m_refusal = 0;
    QString m_refusalArgument;
};

} // namespace pellor
