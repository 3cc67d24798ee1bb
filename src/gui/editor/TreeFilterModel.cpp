/*
 * Keeps a sorted vector of the tree nodes that the current match finds and filters a proxy of the
 * configuration tree by it, showing one pinned node besides. Handlers on the source model keep the
 * vector current: inserted rows are matched with their subtrees, rows about to go are forgotten
 * with theirs, and rows whose data changed are queued in m_changed and matched again in one batch
 * by a zero-delay timer. setMatch and clearMatch reset only this proxy, while refilterNow re-asks
 * filterAcceptsRow through invalidateRowsFilter. Each path that changes the found set compares its
 * count before and after and emits matchCountChanged only on a difference.
 */
#include "gui/editor/TreeFilterModel.h"

#include "core/check/ItemSearch.h"
#include "core/model/NodeTree.h"
#include "gui/editor/ConfigTreeModel.h"

#include <QTimer>

#include <algorithm>
#include <iterator>

namespace pellor {

TreeFilterModel::TreeFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    // With recursive filtering a row shows when it or any descendant is accepted, so
    // filterAcceptsRow tests only the node itself and the ancestors of each found item come along.
    setRecursiveFilteringEnabled(true);
    // Rows are filtered again by refilterNow(), once per batch of changes: the proxy's own
    // refiltering of each changed row asks the parent's every child again (recursive
    // filtering), which made a replace in 10,000 items take half a minute.
    setDynamicSortFilter(false);
}

void TreeFilterModel::setSourceModel(QAbstractItemModel* model) {
    // Handlers from an earlier source are dropped first, so replacing the model never leaves two
    // sets of handlers writing m_found.
    for (const auto& c : std::as_const(m_sourceConnections))
        disconnect(c);
    m_sourceConnections.clear();
    // qobject_cast gives null for a model that is not a ConfigTreeModel, and for null itself; then
    // no handlers are connected and filterAcceptsRow accepts every row.
    m_tree = qobject_cast<ConfigTreeModel*>(model);
    if (m_tree) {
        // Connected before the proxy connects its own handlers: the set of items found is
        // current by the time the proxy asks about the rows that changed.
        const auto eachRow = [this](const QModelIndex& parent, int first, int last, auto&& what) {
            for (int row = first; row <= last; ++row)
                if (const TreeNode* node = m_tree->nodeAt(m_tree->index(row, 0, parent)))
                    what(*node);
        };
        m_sourceConnections << connect(m_tree, &QAbstractItemModel::rowsInserted, this,
                                       [this, eachRow](const QModelIndex& parent, int first, int last) {
                                           const int before = matchCount();
                                           std::vector<const TreeNode*> found;
                                           // An inserted row can bring a subtree with it, so each
                                           // of its descendants is matched here as well.
                                           eachRow(parent, first, last, [&](const TreeNode& n) { matchSubtree(n, found); });
                                           add(std::move(found));
                                           countChanged(before);
                                       });
        m_sourceConnections << connect(m_tree, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                       [this, eachRow](const QModelIndex& parent, int first, int last) {
                                           const int before = matchCount();
                                           std::vector<const TreeNode*> leaving;
                                           eachRow(parent, first, last, [&](const TreeNode& n) { forgetSubtree(n, leaving); });
                                           remove(std::move(leaving));
                                           countChanged(before);
                                       });
        m_sourceConnections << connect(m_tree, &QAbstractItemModel::dataChanged, this,
                                       [this](const QModelIndex& from, const QModelIndex& to) {
                                           for (int row = from.row(); row <= to.row(); ++row)
                                               nodeFieldsChanged(m_tree->nodeAt(m_tree->index(row, 0, from.parent())));
                                       });
        m_sourceConnections << connect(m_tree, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            m_found.clear(); // the nodes are about to go
            m_changed.clear();
            // The pinned node may be among the nodes about to go.
            m_pinned = nullptr;
        });
        m_sourceConnections << connect(m_tree, &QAbstractItemModel::modelReset, this, [this] {
            const int before = matchCount();
            matchAll();
            countChanged(before);
        });
    }
    QSortFilterProxyModel::setSourceModel(model);
}

void TreeFilterModel::setMatch(const QString& text, ItemMatch::Field field) {
    // Example: the previous text "val" and the new "valve" on the same field make narrower true,
    // so only the nodes already in m_found are tested again. Queued changes rule this out, because
    // the found set is stale for those nodes until they are matched again.
    const bool narrower = m_match && field == m_field && m_changed.empty() &&
                          text.toCaseFolded().contains(m_text.toCaseFolded());
    const int before = matchCount();
    m_match.emplace(text, field);
    m_text = text;
    m_field = field;
    if (narrower) {
        std::erase_if(m_found, [this](const TreeNode* n) { return !m_match->matches(*n); });
        // m_match, m_text and m_field already hold the new text here, so the next typed character
        // narrows from it.
        if (matchCount() == before)
            return; // the same items: the view stays as it is
    }
    // The reset makes the proxy drop its mappings and ask filterAcceptsRow again for every row, so
    // m_found must be final before endResetModel.
    beginResetModel();
    if (!narrower)
        matchAll();
    // A queued refilter is cancelled because the reset covers it; the timer's lambda then finds
    // the flag false and does nothing.
    m_refilterPending = false;
    m_changed.clear();
    endResetModel();
    countChanged(before);
}

void TreeFilterModel::clearMatch() {
    const int before = matchCount();
    beginResetModel();
    // With no match, filterAcceptsRow accepts every row and the whole tree shows again.
    m_match.reset();
    m_text.clear();
    m_found.clear();
    m_changed.clear();
    m_pinned = nullptr;
    endResetModel();
    countChanged(before);
}

void TreeFilterModel::matchAll() {
    m_found.clear();
    if (!m_match || !m_tree)
        return;
    m_found = ItemSearch::matching(m_tree->tree(), *m_match);
    // Sorted by pointer value, so isMatch, add and remove can use binary search and set_union.
    std::sort(m_found.begin(), m_found.end());
}

bool TreeFilterModel::isMatch(const TreeNode* node) const {
    return std::binary_search(m_found.begin(), m_found.end(), node);
}

void TreeFilterModel::add(std::vector<const TreeNode*> nodes) {
    if (nodes.empty())
        return;
    // set_union needs both inputs sorted and keeps a node present in both only once, so matchCount
    // never counts a node twice.
    std::sort(nodes.begin(), nodes.end());
    std::vector<const TreeNode*> merged;
    merged.reserve(m_found.size() + nodes.size());
    std::set_union(m_found.begin(), m_found.end(), nodes.begin(), nodes.end(), std::back_inserter(merged));
    m_found.swap(merged);
}

void TreeFilterModel::remove(std::vector<const TreeNode*> nodes) {
    if (nodes.empty())
        return;
    std::sort(nodes.begin(), nodes.end());
    // Sorting the leaving nodes lets each node of m_found be tested by binary search.
    std::erase_if(m_found, [&nodes](const TreeNode* n) { return std::binary_search(nodes.begin(), nodes.end(), n); });
}

void TreeFilterModel::matchSubtree(const TreeNode& node, std::vector<const TreeNode*>& found) const {
    if (!m_match)
        return;
    if (m_match->matches(node))
        found.push_back(&node);
    for (const auto& child : node.children())
        matchSubtree(*child, found);
}

void TreeFilterModel::forgetSubtree(const TreeNode& node, std::vector<const TreeNode*>& leaving) {
    leaving.push_back(&node);
    // A leaving node still queued would otherwise be dereferenced by refilterNow after it is
    // freed.
    m_changed.erase(&node);
    if (m_pinned == &node)
        m_pinned = nullptr;
    for (const auto& child : node.children())
        forgetSubtree(*child, leaving);
}

void TreeFilterModel::nodeFieldsChanged(const TreeNode* node) {
    if (!m_match || !node)
        return;
    // Matched again once the edit is over: an edit of many items (a replace) changes the
    // view once, in ranges of rows, not row by row.
    m_changed.insert(node);
    // Every change in the same turn of the event loop shares one timer.
    scheduleRefilter();
}

void TreeFilterModel::setPinned(const TreeNode* node, bool now) {
    if (node == m_pinned)
        return;
    m_pinned = node;
    // Without a match every row shows anyway, so no refilter is needed.
    if (!m_match)
        return;
    if (now)
        refilterNow();
    else
        scheduleRefilter();
}

void TreeFilterModel::scheduleRefilter() {
    if (m_refilterPending)
        return;
    m_refilterPending = true;
    // The zero-delay shot runs once the current events are handled; the flag check skips it when
    // refilterNow or setMatch already ran. The timer is tied to this object.
    QTimer::singleShot(0, this, [this] {
        if (m_refilterPending)
            refilterNow();
    });
}

void TreeFilterModel::refilterNow() {
    m_refilterPending = false;
    const int before = matchCount();
    if (m_match) {
        std::vector<const TreeNode*> now;
        std::vector<const TreeNode*> notNow;
        for (const TreeNode* node : m_changed)
            (m_match->matches(*node) ? now : notNow).push_back(node);
        remove(std::move(notNow));
        add(std::move(now));
    }
    m_changed.clear();
    // With dynamic filtering off, this is what makes the proxy ask filterAcceptsRow again; it also
    // runs when only the pinned node changed.
    invalidateRowsFilter();
    countChanged(before);
}

void TreeFilterModel::countChanged(int before) {
    if (matchCount() != before)
        emit matchCountChanged(matchCount());
}

bool TreeFilterModel::hasChildren(const QModelIndex& parent) const {
    // A leaf is answered from the tree: the proxy would otherwise keep a mapping of its own
    // for each of them (100,000 items expanded: 20 MB and much of the time).
    if (parent.isValid() && m_tree && !m_tree->hasChildren(mapToSource(parent)))
        return false;
    return QSortFilterProxyModel::hasChildren(parent);
}

int TreeFilterModel::rowCount(const QModelIndex& parent) const {
    // A leaf is answered 0 straight from the tree, for the same reason as in hasChildren.
    if (parent.isValid() && m_tree && !m_tree->hasChildren(mapToSource(parent)))
        return 0;
    return QSortFilterProxyModel::rowCount(parent);
}

bool TreeFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (!m_match || !m_tree)
        return true;
    const TreeNode* node = m_tree->nodeAt(m_tree->index(sourceRow, 0, sourceParent));
    // Accepted when it is the pinned node or was found; ancestors come in through recursive
    // filtering.
    return node && (node == m_pinned || isMatch(node));
}

} // namespace pellor
