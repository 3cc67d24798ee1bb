#pragma once

#include "core/check/Problem.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <unordered_map>
#include <vector>

namespace pellor {

class NodeTree;
class TreeNode;

// Keeps the problems of a configuration current while it is edited, checking after each
// change only what the change can affect: the nodes that changed, the nodes whose references
// name them (kept in a reverse index of link entries, trigger items and the default
// controller), their siblings of the same name, their controller and the workspace.
//
// The window tells it what happened to the tree; nodes are known by address, which stays the
// same through renames and while a removed node is kept for undo.
class ProblemTracker {
public:
    // Checks the whole tree again.
    void reset(const NodeTree& tree);
    // A subtree came into the tree.
    void subtreeAdded(const NodeTree& tree, const TreeNode& root);
    // A subtree is about to leave the tree; subtreeRemoved() follows once it has.
    void subtreeAboutToBeRemoved(const NodeTree& tree, const TreeNode& root);
    void subtreeRemoved(const NodeTree& tree);
    // A node's name or fields changed.
    void nodeChanged(const NodeTree& tree, const TreeNode& node);
    // The names or fields of many nodes changed at once (a bulk edit): what they share (their
    // controller, siblings named alike) is checked once, not once per node.
    void nodesChanged(const NodeTree& tree, const std::vector<const TreeNode*>& nodes);

    // Every problem, ordered by key (letter case aside, then with it), then as found on the
    // node.
    std::vector<Problem> problems() const;
    int errorCount() const { return m_errors; }
    int warningCount() const { return m_warnings; }

private:
    struct Entry {
        std::vector<Problem> problems;
        QStringList references; // folded "CTRL" and "CTRL\ITEM" the node's fields name
        QStringList names;      // folded names others use for this node
        QString text;           // the node's text as last checked
    };

    void recheck(const NodeTree& tree, const TreeNode& node);
    void forget(const TreeNode& node);
    // Nodes that a change to node (as it is now, and as it was last checked) can affect.
    // siblingsAlike false leaves the node's siblings named alike to the caller.
    void collectAffected(const TreeNode& node, bool withSubtree, QSet<const TreeNode*>& out,
                         bool siblingsAlike = true) const;
    void recheckAll(const NodeTree& tree, const QSet<const TreeNode*>& nodes);
    static QStringList referencesOf(const TreeNode& node);
    static QStringList namesOf(const TreeNode& node);

    std::unordered_map<const TreeNode*, Entry> m_entries;
    QHash<QString, QSet<const TreeNode*>> m_referrers; // by folded name referred to
    QSet<const TreeNode*> m_pending;                   // to recheck after a removal
    int m_errors = 0;
    int m_warnings = 0;
};

} // namespace pellor
