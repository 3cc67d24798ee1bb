#include "core/compare/DocumentComparison.h"

#include "core/compare/ObjectFields.h"
#include "core/model/NodeTree.h"

namespace pellor {

namespace {

// Whether two stored values are the same configuration. A Variant member holds what was
// assigned to it (an Integer in a new object, a Long once read back from a document), so
// numbers of different types are the same when the document writes them the same; a text is
// never the same as a number (the document marks texts).
bool sameValue(const Variant& a, const Variant& b) {
    if (a == b)
        return true;
    return a.isNumber() && b.isNumber() && a.text() == b.text();
}

struct Comparer {
    const NodeTree& oldTree;
    const NodeTree& newTree;
    std::vector<NodeDifference>& out;
    std::vector<ObjectField> oldFields; // kept between nodes: no allocation per node
    std::vector<ObjectField> newFields;

    // The counterpart of a node in the other tree: the node of the same key and kind.
    static TreeNode* counterpart(const TreeNode& node, const NodeTree& other) {
        TreeNode* match = other.nodeByKey(node.key());
        if (!match)
            return nullptr;
        const ObjectRef& a = node.tag();
        const ObjectRef& b = match->tag();
        if (bool(a) != bool(b) || (a && &a->classInfo() != &b->classInfo()))
            return nullptr;
        return match;
    }

    void compareFields(const TreeNode& oldNode, const TreeNode& newNode) {
        oldFields.clear();
        newFields.clear();
        if (oldNode.tag())
            ObjectFields::collect(*oldNode.tag(), oldFields);
        if (newNode.tag())
            ObjectFields::collect(*newNode.tag(), newFields);
        // Same class, so the same fields in the same order, except where the objects held
        // differ in number (triggers): those are matched by name.
        const size_t common = std::min(oldFields.size(), newFields.size());
        size_t i = 0;
        for (; i < common && oldFields[i].name == newFields[i].name; ++i)
            if (!sameValue(oldFields[i].value, newFields[i].value))
                changed(oldNode, oldFields[i].name, oldFields[i].value, newFields[i].value);
        if (i == oldFields.size() && i == newFields.size())
            return;
        // The rest by name, in the old order, then what only the new object has.
        for (size_t o = i; o < oldFields.size(); ++o) {
            const ObjectField* match = nullptr;
            for (size_t n = i; n < newFields.size() && !match; ++n)
                if (newFields[n].name == oldFields[o].name)
                    match = &newFields[n];
            if (!match)
                changed(oldNode, oldFields[o].name, oldFields[o].value, Variant());
            else if (!sameValue(match->value, oldFields[o].value))
                changed(oldNode, oldFields[o].name, oldFields[o].value, match->value);
        }
        for (size_t n = i; n < newFields.size(); ++n) {
            bool inOld = false;
            for (size_t o = i; o < oldFields.size() && !inOld; ++o)
                inOld = oldFields[o].name == newFields[n].name;
            if (!inOld)
                changed(oldNode, newFields[n].name, Variant(), newFields[n].value);
        }
    }

    void changed(const TreeNode& node, const QString& field, const Variant& a, const Variant& b) {
        NodeDifference d;
        d.change = NodeDifference::Change::Changed;
        d.key = node.key();
        d.kind = ObjectFields::kindOf(node);
        d.field = field;
        d.oldValue = a.isEmpty() ? QString() : ObjectFields::valueText(a);
        d.newValue = b.isEmpty() ? QString() : ObjectFields::valueText(b);
        out.push_back(std::move(d));
    }

    void whole(const TreeNode& node, NodeDifference::Change change) {
        NodeDifference d;
        d.change = change;
        d.key = node.key();
        d.kind = ObjectFields::kindOf(node);
        out.push_back(std::move(d));
    }

    // Walks the old tree: removed subtrees and changed nodes.
    void walkOld(const std::vector<std::shared_ptr<TreeNode>>& nodes) {
        for (const auto& node : nodes) {
            TreeNode* match = counterpart(*node, newTree);
            if (!match) {
                whole(*node, NodeDifference::Change::Removed);
                continue;
            }
            compareFields(*node, *match);
            walkOld(node->children());
        }
    }

    // Walks the new tree: added subtrees.
    void walkNew(const std::vector<std::shared_ptr<TreeNode>>& nodes) {
        for (const auto& node : nodes) {
            if (!counterpart(*node, oldTree)) {
                whole(*node, NodeDifference::Change::Added);
                continue;
            }
            walkNew(node->children());
        }
    }
};

} // namespace

std::vector<NodeDifference> DocumentComparison::compare(const NodeTree& oldTree,
                                                         const NodeTree& newTree) {
    std::vector<NodeDifference> out;
    Comparer c{oldTree, newTree, out, {}, {}};
    c.walkOld(oldTree.topLevel());
    c.walkNew(newTree.topLevel());
    return out;
}

} // namespace pellor
