#pragma once

#include "core/model/NodeTreeObserver.h"
#include "core/model/TreeNode.h"

#include "core/model/NodeHashIndex.h"

#include <QHash>

namespace pellor {

// The tree's node collection (type name "INodes"): the top-level nodes with their
// descendants, an index from key to node and the selected node. Insertion and lookup by key
// or by case-insensitive child text are constant time.
class NodeTree : public SerialObject {
public:
    NodeTree() = default;
    ~NodeTree() override;
    NodeTree(const NodeTree&) = delete;
    NodeTree& operator=(const NodeTree&) = delete;

    static const ClassInfo& staticClassInfo();
    const ClassInfo& classInfo() const override { return staticClassInfo(); }
    ObjectKind objectKind() const override { return ObjectKind::NodeCollection; }

    // Adds a node as last child of parent (a top-level node when parent is nullptr). Returns
    // nullptr when the key is not empty and already used.
    std::shared_ptr<TreeNode> add(TreeNode* parent, const QString& key = QString(),
                                  const QString& text = QString(), qint32 image = 0,
                                  qint32 selectedImage = 0);
    // Removes the node and its descendants.
    void remove(TreeNode* node);
    void clear();

    // Takes the node and its descendants out of the tree and hands them over, still linked
    // to each other, so that insert() can put the very same nodes back.
    std::shared_ptr<TreeNode> take(TreeNode* node);
    // Puts a subtree that take() handed over back under parent (top level when nullptr) at
    // position row (clamped to the end). False, and nothing changes, when the subtree is still
    // in a tree or one of its keys is in use.
    bool insert(TreeNode* parent, int row, const std::shared_ptr<TreeNode>& subtree);
    // Whether insert() would take the subtree under parent, told before anything changes.
    bool canInsert(const TreeNode* parent, const TreeNode& subtree) const;
    // Gives the children of each listed parent (the top level for nullptr) a new order: each
    // order must hold exactly the parent's current children. Told to the observer as one
    // change. False, and nothing changes, when an order is not such a permutation.
    using ChildOrder = std::pair<TreeNode*, std::vector<TreeNode*>>;
    bool reorder(const std::vector<ChildOrder>& orders);

    // Bulk work (reading a document) tells the observer once: a reset around the whole work
    // instead of a signal per node. Calls nest.
    void beginBulkChange();
    void endBulkChange();

    qint32 Count() const { return m_count; }
    const std::vector<std::shared_ptr<TreeNode>>& topLevel() const { return m_topLevel; }
    TreeNode* firstNode() const { return m_topLevel.empty() ? nullptr : m_topLevel.front().get(); }
    TreeNode* nodeByKey(const QString& key) const;
    // Room for this many more nodes under parent (the top level for nullptr) without the
    // indexes growing on the way: for bulk work that knows roughly how much comes.
    void reserve(TreeNode* parent, size_t more);
    // Starts loading into the cache what adding a child of that text (TextIndex::hash) and
    // key (KeyHash) under parent will look at: bulk work calls it a few nodes ahead.
    void prefetch(const TreeNode* parent, size_t textHash, size_t keyHash) const;
    // First top-level node whose text equals text without regard to case.
    TreeNode* topLevelByText(const QString& text) const;

    // The view that follows the tree, or nullptr. Bulk work (loading a document) runs with
    // no observer and tells the view once at the end.
    void setObserver(NodeTreeObserver* observer) { m_observer = observer; }
    // The observer to tell now: none while bulk work runs.
    NodeTreeObserver* observer() const { return m_bulkDepth ? nullptr : m_observer; }
    bool isObservedBy(const NodeTreeObserver* observer) const { return m_observer == observer; }

    TreeNode* selectedNode() const { return m_selected; }
    void setSelectedNode(TreeNode* node) { m_selected = node; }

private:
    friend class TreeNode;
    bool rekey(TreeNode* node, const QString& newKey);
    TreeNode* findKey(const QString& key, size_t hash) const; // hash: KeyHash::of(key)
    void forget(TreeNode* node); // drops a removed node from the indexes

    std::vector<std::shared_ptr<TreeNode>>& childrenOf(TreeNode* parent) {
        return parent ? parent->m_children : m_topLevel;
    }
    TextIndex& textIndexOf(TreeNode* parent);
    static void renumber(std::vector<std::shared_ptr<TreeNode>>& siblings, size_t from);

    std::vector<std::shared_ptr<TreeNode>> m_topLevel;
    TextIndex m_topLevelTexts;
    NodeHashIndex m_byKey; // by KeyHash of the key
    TreeNode* m_selected = nullptr;
    NodeTreeObserver* m_observer = nullptr;
    qint32 m_count = 0;
    int m_bulkDepth = 0;
};

} // namespace pellor
