#pragma once

#include "core/document/DefaultControllerList.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QUndoCommand;
class QUndoStack;

namespace pellor {

class NodeTree;
class ProgramState;
class SerialObject;
class TreeNode;
class clsPellorItem;

} // namespace pellor

// Nodes travel in signals as pointers only.
Q_DECLARE_OPAQUE_POINTER(pellor::TreeNode*)

namespace pellor {

// The open configuration document: the node tree with its workspace root, the list of
// default-controller names and the history of edits. It is the one place that changes the
// tree. Edits are commands pushed onto its undo stack; each command changes the tree only
// through the operations below, which keep the counters, the default-controller list and the
// document-modified flag in step and tell the windows through signals. The tree's own
// observer (the tree view's model) follows every node that comes, goes or moves.
class ConfigDocument : public QObject {
    Q_OBJECT

public:
    explicit ConfigDocument(ProgramState& state, QObject* parent = nullptr);
    ~ConfigDocument() override;

    ProgramState& state() const { return m_state; }
    NodeTree& nodes() const { return *m_nodes; }
    const std::shared_ptr<NodeTree>& sharedNodes() const { return m_nodes; }
    // The "Engine" root (the first node), or nullptr.
    TreeNode* root() const;
    TreeNode* selectedNode() const;
    QUndoStack& undoStack() const { return *m_undoStack; }

    // A new document: only the root with a new workspace, counters at zero, no history.
    bool newDocument(qint32 rootImage);
    // Reads the file as the new document (counters from what it holds, no history). The
    // tree is reset once, not node by node. On failure the tree holds what was read.
    bool open(const QString& path, qint32 rootImage, std::function<void()> progress = {});
    // Writes the document; success clears the document-modified flag.
    bool save(const QString& path);
    QString errorString() const { return m_error; }
    // Removes every node and every default-controller entry, and forgets the history.
    void ClearLists();

    // The default-controller list.
    const QStringList& defaultControllers() const { return m_defaults.entries(); }
    int defaultControllerIndex() const { return m_defaults.index(); }
    QString defaultController() const { return m_defaults.current(); }
    void setDefaultControllerIndex(int index);
    void setDefaultController(const QString& name);
    // Rebuilds the list from the tree, keeping the choice when that controller is still
    // there. Edits pass storeChoice: the workspace's stored default controller then follows
    // the choice, so that what the list shows and what is saved stay one.
    void RefreshDefaultCtrlList(bool storeChoice = false);
    // The workspace's stored default controller (m_strDefCtrlName); empty without a root.
    QString storedDefaultController() const;
    void setStoredDefaultController(const QString& name);

    // Runs an edit: pushes the command, which applies it at once.
    void push(QUndoCommand* command);
    // Undoes or redoes the last step of the history.
    void undo();
    void redo();
    // True while an edit, its undo or its redo is being applied: whoever is told of changes
    // then must not start edits of its own.
    bool isApplyingEdit() const { return m_applying > 0; }

    // ---- Operations for the edit commands ----
    // Each of them marks the document modified. Those that bring nodes in or take them out
    // also count the controllers and items that come or go and, when controllers do,
    // rebuild the default-controller list.
    // Inserts a new node for the object by the tree rules; nullptr when they refuse it.
    TreeNode* insertNew(const std::shared_ptr<SerialObject>& object);
    // Takes a node with its subtree out of the tree, keeping the nodes for insert().
    std::shared_ptr<TreeNode> take(TreeNode* node);
    // Puts a subtree that take() handed over back at its old place.
    bool insert(TreeNode* parent, int row, const std::shared_ptr<TreeNode>& subtree);
    // Gives a node a new key and text. Keys of several nodes change in two steps (all old
    // keys released first), so swapping keys within one change cannot clash.
    struct NodeName {
        TreeNode* node;
        QString key;
        QString text;
    };
    void rename(const std::vector<NodeName>& names);
    bool reorder(const std::vector<std::pair<TreeNode*, std::vector<TreeNode*>>>& orders);
    // Inserts the node of a new item under the node it belongs in (its controller or group),
    // found by the caller; keyPrefix is that node's path and "\\". nullptr when the key is in
    // use. For bulk work: nothing is looked up that the caller already knows.
    TreeNode* insertNewItem(TreeNode& parent, const QString& keyPrefix,
                            const std::shared_ptr<clsPellorItem>& item, const QString& bare);
    // Work that brings in or takes out many nodes: the view is reset once around it and the
    // counters and the default-controller list are told once, at the end. Calls nest.
    void beginBulkChange();
    void endBulkChange();
    // Asks the windows to select the node and show it as if clicked.
    void requestSelection(TreeNode* node);
    // Asks the windows to select several nodes at once, current the one among them that was
    // current (nodes no longer in the tree are left out; with fewer than two left, the one
    // left or current is selected as requestSelection() does).
    void requestSelection(const std::vector<TreeNode*>& nodes, TreeNode* current);
    void markModified();

signals:
    // The counters changed; status panels 4 and 5 show them.
    void countersChanged();
    void defaultControllersChanged();
    // An edit (or its undo) wants this node selected and shown as if clicked.
    void selectionRequested(pellor::TreeNode* node);
    // An edit (or its undo) wants these nodes selected together (two or more, in tree order).
    void severalSelectionRequested(const std::vector<pellor::TreeNode*>& nodes,
                                   pellor::TreeNode* current);
    // A new document replaced the tree: the pages start afresh.
    void documentReset();
    // Fields of the node's object were set (by an edit, its undo or its redo): whatever shows
    // them shows them again.
    void fieldsChanged(pellor::TreeNode* node);
    // A command was pushed (the undo stack's own signals miss a command it drops at once).
    void historyChanged();

private:
    void forgetHistory();
    // Counts the subtree's controllers and items in (sign 1) or out (sign -1) of the
    // counters, rebuilds the default-controller list when controllers came or went, and
    // marks the document modified.
    void subtreeMoved(const TreeNode& subtree, qint32 sign);

    ProgramState& m_state;
    std::shared_ptr<NodeTree> m_nodes;
    DefaultControllerList m_defaults;
    std::unique_ptr<QUndoStack> m_undoStack;
    QString m_error;
    int m_applying = 0;
    int m_bulkDepth = 0;
    bool m_bulkCounted = false;     // the counters changed during bulk work
    bool m_bulkControllers = false; // controllers came or went during bulk work
};

} // namespace pellor
