/*
 * Keeps a forest of nodes in which the tree owns the top-level nodes through shared_ptrs and each
 * node owns its children. Alongside the structure it maintains four things: a hash index of every
 * non-empty key in the whole tree, a per-parent TextIndex of child texts created on demand, the
 * node count and the selection. Every mutation keeps these in step: add and insert enter nodes,
 * take and forget drop them, and renumber keeps each m_siblingIndex equal to the node's position.
 * take and reorder rely on that position. The observer receives an about-to/done pair around each
 * change, and nested bulk changes become a single reset.
 */
#include "core/model/NodeTree.h"

#include "core/model/KeyHash.h"
#include "core/model/MemberTable.h"

#include <QSet>
#include <algorithm>

namespace pellor {

// clear() also sends the observer its reset pair.
NodeTree::~NodeTree() {
    clear();
}

const ClassInfo& NodeTree::staticClassInfo() {
    using namespace members;
    // Built once as a function-local static. Count is the only member exposed, and it is
    // read-only.
    static const ClassInfo info("INodes", {readOnly<&NodeTree::Count>("Count")});
    return info;
}

std::shared_ptr<TreeNode> NodeTree::add(TreeNode* parent, const QString& key, const QString& text,
                                        qint32 image, qint32 selectedImage) {
    // A parent belonging to another tree is refused with an empty pointer and nothing changed.
    if (parent && parent->m_tree != this)
        return {};
    // Hashed once and reused for both the duplicate check and the index insert.
    const size_t keyHash = KeyHash::of(key);
    // Empty keys may repeat and are never indexed. A duplicate non-empty key is refused before the
    // observer hears anything.
    if (!key.isEmpty() && findKey(key, keyHash))
        return {};
    auto& siblings = childrenOf(parent);
    NodeTreeObserver* watcher = observer();
    // The announced row is the current sibling count, because the node is always appended.
    if (watcher)
        watcher->nodeAboutToBeAdded(parent, int(siblings.size()));
    auto node = std::make_shared<TreeNode>(TreeNode::Creation(), this, parent);
    node->m_siblingIndex = qint32(siblings.size());
    siblings.push_back(node);
    node->m_key = key;
    if (!key.isEmpty())
        m_byKey.insert(keyHash, node.get());
    node->m_text = text;
    // The text is indexed even when empty, unlike the key.
    textIndexOf(parent).insert(text, node.get());
    node->m_image = image;
    node->m_selectedImage = selectedImage;
    ++m_count;
    if (watcher)
        watcher->nodeAdded(node.get());
    return node;
}

// Walks the subtree with an explicit stack instead of recursion, dropping keys, the selection and
// the count. Child text indexes live on the parents inside the subtree and travel with it; only
// the root's entry in its own parent's index is removed, by take.
void NodeTree::forget(TreeNode* node) {
    std::vector<TreeNode*> pending{node};
    while (!pending.empty()) {
        TreeNode* n = pending.back();
        pending.pop_back();
        if (!n->m_key.isEmpty())
            m_byKey.remove(KeyHash::of(n->m_key), n);
        if (m_selected == n)
            m_selected = nullptr;
        --m_count;
        for (auto& c : n->m_children)
            pending.push_back(c.get());
    }
}

void NodeTree::remove(TreeNode* node) {
    // The returned pointer is discarded, so the subtree dies here unless someone else holds it.
    take(node); // released when the caller holds no reference
}

std::shared_ptr<TreeNode> NodeTree::take(TreeNode* node) {
    if (!node || node->m_tree != this)
        return {};
    NodeTreeObserver* watcher = observer();
    if (watcher)
        watcher->nodeAboutToBeRemoved(node);
    // Must run before the erase below, while the node's key and children are still reachable.
    forget(node);
    TreeNode* parent = node->m_parent;
    auto& siblings = childrenOf(parent);
    textIndexOf(parent).remove(node->m_text, node);
    const size_t at = size_t(node->m_siblingIndex);
    // Moved out before the erase so the returned pointer keeps the subtree alive.
    std::shared_ptr<TreeNode> taken = std::move(siblings[at]);
    siblings.erase(siblings.begin() + qsizetype(at));
    // Later siblings shift down by one: removing index 2 of 5 renumbers the old 3 and 4 as 2 and
    // 3.
    renumber(siblings, at);
    node->detach();
    if (watcher)
        watcher->nodeRemoved();
    return taken;
}

bool NodeTree::canInsert(const TreeNode* parent, const TreeNode& subtree) const {
    // The subtree must stand free, belonging to no tree and having no parent.
    if (subtree.m_tree || subtree.m_parent || (parent && parent->m_tree != this))
        return false;
    // Every key of the subtree must be free, and no key may repeat within it.
    std::vector<const TreeNode*> nodes{&subtree};
    // Empty keys are also added to the set, but the check skips them, so only repeated non-empty
    // keys fail.
    QSet<QString> keys;
    // A breadth-first walk by index while nodes grows, with no recursion.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const TreeNode* n = nodes[i];
        if (!n->m_key.isEmpty() && (nodeByKey(n->m_key) || keys.contains(n->m_key)))
            return false;
        keys.insert(n->m_key);
        for (const auto& c : n->m_children)
            nodes.push_back(c.get());
    }
    return true;
}

bool NodeTree::insert(TreeNode* parent, int row, const std::shared_ptr<TreeNode>& subtree) {
    if (!subtree || !canInsert(parent, *subtree))
        return false;
    // The whole subtree is collected before anything changes, since canInsert already vouched for
    // every key.
    std::vector<TreeNode*> nodes{subtree.get()};
    for (size_t i = 0; i < nodes.size(); ++i)
        for (const auto& c : nodes[i]->m_children)
            nodes.push_back(c.get());
    auto& siblings = childrenOf(parent);
    // A negative row appends, and a row past the end is clamped: row 9 with 4 siblings inserts at
    // 4.
    const size_t at = row < 0 ? siblings.size() : std::min(size_t(row), siblings.size());
    NodeTreeObserver* watcher = observer();
    if (watcher)
        watcher->nodeAboutToBeAdded(parent, int(at));
    // Every node joins the tree and is counted, but only the root gets a new parent; descendants
    // keep theirs.
    for (TreeNode* n : nodes) {
        n->m_tree = this;
        if (!n->m_key.isEmpty())
            m_byKey.insert(KeyHash::of(n->m_key), n);
        ++m_count;
    }
    subtree->m_parent = parent;
    siblings.insert(siblings.begin() + qsizetype(at), subtree);
    renumber(siblings, at);
    // Only the root enters the parent's text index.
    textIndexOf(parent).insert(subtree->m_text, subtree.get());
    if (watcher)
        watcher->nodeAdded(subtree.get());
    return true;
}

bool NodeTree::reorder(const std::vector<ChildOrder>& orders) {
    // Every order is validated before any is applied, so a failure leaves the whole tree
    // untouched.
    for (const auto& [parent, order] : orders) {
        if (parent && parent->m_tree != this)
            return false;
        const auto& current = childrenOf(parent);
        if (order.size() != current.size())
            return false;
        // Equal size with no repeated sibling index means the order is an exact permutation of the
        // current children.
        std::vector<bool> seen(order.size(), false);
        for (TreeNode* n : order) {
            if (!n || n->m_parent != parent || n->m_tree != this ||
                size_t(n->m_siblingIndex) >= seen.size() || seen[size_t(n->m_siblingIndex)])
                return false;
            seen[size_t(n->m_siblingIndex)] = true;
        }
    }
    NodeTreeObserver* watcher = observer();
    if (watcher)
        watcher->childrenAboutToBeReordered();
    for (const auto& [parent, order] : orders) {
        auto& siblings = childrenOf(parent);
        std::vector<std::shared_ptr<TreeNode>> reordered;
        reordered.reserve(siblings.size());
        for (TreeNode* n : order)
            reordered.push_back(siblings[size_t(n->m_siblingIndex)]);
        siblings = std::move(reordered);
        renumber(siblings, 0);
    }
    if (watcher)
        watcher->childrenReordered();
    return true;
}

void NodeTree::beginBulkChange() {
    // Only the outermost begin notifies: begin, begin, end, end gives one reset pair.
    if (m_bulkDepth++ == 0 && m_observer)
        m_observer->treeAboutToBeReset();
}

void NodeTree::endBulkChange() {
    // An end without a matching begin is ignored rather than driving the depth negative.
    if (m_bulkDepth > 0 && --m_bulkDepth == 0 && m_observer)
        m_observer->treeReset();
}

// Created on first use, so a node that has never had children has no index.
TextIndex& NodeTree::textIndexOf(TreeNode* parent) {
    if (!parent)
        return m_topLevelTexts;
    if (!parent->m_childTexts)
        parent->m_childTexts = std::make_unique<TextIndex>();
    return *parent->m_childTexts;
}

void NodeTree::reserve(TreeNode* parent, size_t more) {
    if (parent && parent->m_tree != this)
        return;
    // Reserves for every added node, even though nodes with empty keys will not use the room.
    m_byKey.reserve(m_byKey.size() + more);
    childrenOf(parent).reserve(childrenOf(parent).size() + more);
    textIndexOf(parent).reserve(childrenOf(parent).size() + more);
}

void NodeTree::renumber(std::vector<std::shared_ptr<TreeNode>>& siblings, size_t from) {
    for (size_t i = from; i < siblings.size(); ++i)
        siblings[i]->m_siblingIndex = qint32(i);
}

void NodeTree::clear() {
    NodeTreeObserver* watcher = observer();
    if (watcher)
        watcher->treeAboutToBeReset();
    for (auto& n : m_topLevel)
        n->detach();
    // TreeNode's destructor takes each subtree apart without recursion.
    m_topLevel.clear();
    // Top-level texts are cleared here, while each node's child index goes away with its node.
    m_topLevelTexts.clear();
    m_byKey.clear();
    m_selected = nullptr;
    m_count = 0;
    if (watcher)
        watcher->treeReset();
}

TreeNode* NodeTree::nodeByKey(const QString& key) const {
    return findKey(key, KeyHash::of(key));
}

TreeNode* NodeTree::findKey(const QString& key, size_t hash) const {
    // Hashes can collide, so the full key is compared for each candidate under the hash.
    return m_byKey.find(hash, [&](TreeNode* n) { return n->m_key == key; });
}

void NodeTree::prefetch(const TreeNode* parent, size_t textHash, size_t keyHash) const {
    m_byKey.prefetch(keyHash);
    // A parent that has never had a text index skips the text prefetch.
    if (const TextIndex* texts = parent ? parent->m_childTexts.get() : &m_topLevelTexts)
        texts->prefetch(textHash);
}

TreeNode* NodeTree::topLevelByText(const QString& text) const {
    return m_topLevelTexts.first(text);
}

bool NodeTree::rekey(TreeNode* node, const QString& newKey) {
    // Checked first, so a refusal keeps the old key. Rekeying a node to its own non-empty key
    // fails, because the lookup finds the node itself.
    if (!newKey.isEmpty() && nodeByKey(newKey))
        return false;
    if (!node->m_key.isEmpty())
        m_byKey.remove(KeyHash::of(node->m_key), node);
    node->m_key = newKey;
    if (!newKey.isEmpty())
        m_byKey.insert(KeyHash::of(newKey), node);
    return true;
}

} // namespace pellor
