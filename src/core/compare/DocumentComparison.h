#pragma once

#include <QString>
#include <vector>

namespace pellor {

class NodeTree;

// One difference between two configurations.
struct NodeDifference {
    enum class Change { Added, Removed, Changed };
    Change change = Change::Changed;
    QString key;      // the node's key ("Engine\RC1\Temp")
    QString kind;     // "workspace", "controller", "group", "item"
    QString field;    // Changed: the field's name ("Description", "m_lSamplingRate")
    QString oldValue; // Changed: the values as one line of text each (ObjectFields::valueText)
    QString newValue;

    bool operator==(const NodeDifference&) const = default;
};

// Compares two configuration trees node by node, matching nodes by key (controllers, groups
// and items alike). A node only in the new tree is Added, one only in the old tree Removed;
// of an added or removed subtree only its top node is reported. A node in both is compared
// field by field (ObjectFields), and so is a node whose kind changed, which is reported as
// removed and added. A renamed node has another key, so a renamed controller shows as the
// old one removed and the new one added.
//
// Only the configuration counts: the order of siblings, expansion, selection, images and
// other display state of the nodes are not differences.
//
// The result lists the old tree's removals and changes in its tree order, each node's
// changed fields in field order, and then the additions in the new tree's order.
class DocumentComparison {
public:
    static std::vector<NodeDifference> compare(const NodeTree& oldTree, const NodeTree& newTree);
};

} // namespace pellor
