/*
 * Walks the node tree in pre-order, each node before its children. It can collect every match, or
 * step to the next or previous match from a given node, going round the tree once. following() and
 * preceding() give neighbours in that order, and step() combines them with the caller's predicate.
 */
#include "core/check/ItemSearch.h"

#include "core/check/ItemMatch.h"
#include "core/model/NodeTree.h"

namespace pellor {

namespace {

// The last node in tree order under node: it keeps taking the last child until it reaches a leaf.
const TreeNode* lastDescendant(const TreeNode* node) {
    while (node->childCount() > 0)
        node = node->lastChild();
    return node;
}

const TreeNode* lastNode(const NodeTree& tree) {
    return tree.topLevel().empty() ? nullptr : lastDescendant(tree.topLevel().back().get());
}

} // namespace

std::vector<const TreeNode*> ItemSearch::matching(const NodeTree& tree, const ItemMatch& match) {
    std::vector<const TreeNode*> found;
    for (const TreeNode* n = tree.firstNode(); n; n = following(*n))
        if (match.matches(*n))
            found.push_back(n);
    return found;
}

const TreeNode* ItemSearch::following(const TreeNode& node) {
    if (const TreeNode* child = node.firstChild())
        return child;
    // With no child, the next node is the next sibling of the node or of its nearest ancestor that
    // has one.
    for (const TreeNode* n = &node; n; n = n->parent())
        if (const TreeNode* next = n->next())
            return next;
    return nullptr;
}

const TreeNode* ItemSearch::preceding(const TreeNode& node) {
    if (const TreeNode* previous = node.previous())
        return lastDescendant(previous);
    return node.parent();
}

ItemSearch::Step ItemSearch::step(const NodeTree& tree, const TreeNode* from, bool forward,
                                  const Predicate& found) {
    const TreeNode* first = forward ? tree.firstNode() : lastNode(tree);
    if (!first)
        return {};
    const auto advance = [&](const TreeNode& n) { return forward ? following(n) : preceding(n); };
    Step s;
    const TreeNode* n = from ? advance(*from) : first;
    // Each node once, from itself last.
    while (true) {
        // With a null from, one pass ends with nothing found. Otherwise the walk restarts at first
        // and records the wrap, and reaching the end a second time means from was never met.
        if (!n) {
            if (s.wrapped)
                return {};
            s.wrapped = from != nullptr;
            n = first;
            if (!from)
                return {};
        }
        // The predicate is tried before the n == from test, so from itself is found last. Example:
        // nodes A, B, C searched forward from B try C, then A (wrapped), then B.
        if (found(*n)) {
            s.node = n;
            return s;
        }
        if (n == from)
            return {};
        n = advance(*n);
    }
}

} // namespace pellor
