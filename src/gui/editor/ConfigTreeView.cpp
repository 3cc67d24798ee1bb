/*
 * A tree view over a ConfigTreeModel that can switch to a TreeFilterModel laid over the same tree.
 * Callers pass and receive indexes of the tree model. viewIndex maps those into whichever model is
 * shown, and treeIndex maps them back, so the signals always carry tree indexes. A counter raised
 * by Quiet silences currentNodeChanged while the view moves the current row itself. m_trimming
 * stops selectionChanged from re-entering while a multiple selection is cut down to items.
 * Expansion is reported to listeners only while unfiltered; the filtered view expands what it
 * shows by itself.
 */
#include "gui/editor/ConfigTreeView.h"

#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/TreeFilterModel.h"

namespace pellor {

namespace {
// Quiet raises the counter for the length of its scope and lowers it again. Because it is a count,
// nested uses still leave the view quiet until the outermost one ends.
struct Quiet {
    int& depth;
    explicit Quiet(int& d) : depth(d) { ++depth; }
    ~Quiet() { --depth; }
};
} // namespace

ConfigTreeView::ConfigTreeView(QWidget* parent)
    : QTreeView(parent), m_filter(new TreeFilterModel(this)) {
    // Nodes can only be dragged out of the view, as copies; nothing can be dropped onto it.
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Nodes shown by making them current expand their ancestors: those count as the user's.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& i) {
        // While filtered, the view expands everything by itself, so those expansions are not
        // reported as the user's.
        if (!isFiltered())
            emit nodeExpanded(i);
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& i) {
        if (!isFiltered())
            emit nodeCollapsed(i);
    });
    // While filtered, what comes into view comes expanded.
    connect(m_filter, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (isFiltered())
                    expandShownRows(parent, first, last);
            });
}

std::vector<TreeNode*> ConfigTreeView::selectedNodes() const {
    std::vector<TreeNode*> nodes;
    // Without a tree model or a selection model, the result is empty.
    if (!m_tree || !selectionModel())
        return nodes;
    const QModelIndexList rows = selectionModel()->selectedRows();
    nodes.reserve(rows.size());
    for (const QModelIndex& row : rows)
        if (TreeNode* node = m_tree->nodeAt(treeIndex(row)))
            nodes.push_back(node);
    return nodes;
}

int ConfigTreeView::selectedCount() const {
    return selectionModel() ? int(selectionModel()->selectedRows().size()) : 0;
}

void ConfigTreeView::selectionChanged(const QItemSelection& selected,
                                      const QItemSelection& deselected) {
    QTreeView::selectionChanged(selected, deselected);
    // The deselect below calls selectionChanged again. That inner call returns here, so
    // nodeSelectionChanged is emitted once, by the outer call.
    if (m_trimming)
        return;
    // A selection of two or more rows may hold only items: every row whose node is not an item is
    // deselected. For example, a controller and two items selected together leave only the two
    // items. A single non-item row stays selected.
    if (m_tree && selectionModel() && selectionModel()->selectedRows().size() > 1) {
        QItemSelection others;
        for (const QModelIndex& row : selectionModel()->selectedRows())
            if (!TreeRules::itemOf(m_tree->nodeAt(treeIndex(row))))
                others.select(row, row);
        if (!others.isEmpty()) {
            m_trimming = true;
            selectionModel()->select(others,
                                     QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
            m_trimming = false;
        }
    }
    emit nodeSelectionChanged();
}

void ConfigTreeView::selectNodes(const std::vector<TreeNode*>& nodes, TreeNode* current) {
    if (!m_tree || !selectionModel())
        return;
    // Neighbouring rows make one range: a selection of 10,000 items of a controller is a few.
    QItemSelection selection;
    QModelIndex first;
    QModelIndex last;
    const auto flush = [&] {
        if (first.isValid())
            selection.select(first, last);
    };
    for (TreeNode* node : nodes) {
        const QModelIndex index = viewIndex(m_tree->indexOf(node));
        // Nodes the filter hides have no index in the view and are left out of the selection.
        if (!index.isValid())
            continue;
        // A row directly below the last one, under the same parent, extends the current range. For
        // example, rows 4, 5, 6 and 9 of one parent become the ranges 4 to 6 and 9 to 9.
        if (last.isValid() && index.parent() == last.parent() && index.row() == last.row() + 1) {
            last = index;
            continue;
        }
        flush();
        first = last = index;
    }
    flush();
    const QModelIndex shown = viewIndex(m_tree->indexOf(current));
    {
        // The current row is moved quietly and without changing the selection; the selection is
        // replaced on the next step.
        Quiet quiet(m_quiet);
        if (shown.isValid())
            selectionModel()->setCurrentIndex(shown, QItemSelectionModel::NoUpdate);
    }
    // ClearAndSelect replaces the whole selection, so an empty list of nodes clears it.
    selectionModel()->select(selection,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (shown.isValid())
        QTreeView::scrollTo(shown);
}

void ConfigTreeView::reset() {
    QTreeView::reset();
    if (isFiltered()) // a new match, or the tree's bulk work: everything shown is expanded
        expandAll();
}

ConfigTreeView::~ConfigTreeView() = default;

void ConfigTreeView::setModel(QAbstractItemModel* model) {
    // A model that is not a ConfigTreeModel leaves m_tree null, and the methods that need the tree
    // then do nothing.
    m_tree = qobject_cast<ConfigTreeModel*>(model);
    QTreeView::setModel(model);
    // The filter is detached from the previous tree, so the view starts unfiltered on the new
    // model.
    m_filter->clearMatch();
    m_filter->setSourceModel(nullptr);
}

bool ConfigTreeView::isFiltered() const {
    return model() && model() == m_filter;
}

void ConfigTreeView::setFilter(const QString& text, ItemMatch::Field field) {
    if (!m_tree)
        return;
    // The current node is read before the models are swapped, because swapping resets the view and
    // loses its current index.
    const TreeNode* current = currentNode();
    if (text.isEmpty()) {
        if (isFiltered())
            showUnfiltered(current);
        return;
    }
    if (!isFiltered()) {
        // The current node is pinned before the match is set, so it stays in view even when it
        // does not match.
        m_filter->setSourceModel(m_tree);
        m_filter->setPinned(current);
        m_filter->setMatch(text, field);
        Quiet quiet(m_quiet);
        // Taking the model resets the view, and reset() expands everything the filter shows.
        QTreeView::setModel(m_filter);
    } else {
        // The filter model's reset expands everything again (reset()).
        m_filter->setPinned(current);
        m_filter->setMatch(text, field);
    }
    // After the view has changed, the node that was current is made current again and shown.
    restoreCurrent(current);
}

void ConfigTreeView::showUnfiltered(const TreeNode* current) {
    {
        Quiet quiet(m_quiet);
        // The view leaves the filter first: clearing the match while shown would lay out the
        // whole tree expanded for nothing.
        QTreeView::setModel(m_tree);
        m_filter->clearMatch();
        m_filter->setSourceModel(nullptr);
        // Back on the full tree, the nodes whose stored state is expanded are expanded again.
        expandStoredState();
    }
    restoreCurrent(current);
}

void ConfigTreeView::restoreCurrent(const TreeNode* node) {
    // A null node, or one the filter hides, leaves the current row unchanged.
    const QModelIndex index = viewIndex(m_tree->indexOf(node));
    if (!index.isValid())
        return;
    {
        Quiet quiet(m_quiet);
        // Making the node current also makes it the only selected row.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
    // The node shown: its ancestors expand, as if the user opened them.
    QTreeView::scrollTo(index, PositionAtCenter);
}

void ConfigTreeView::expandStoredState() {
    // The walk is depth-first with an explicit stack and pushes only nodes that have children. It
    // also goes below collapsed nodes, so a node stored as expanded is expanded even under a
    // collapsed parent.
    std::vector<const TreeNode*> pending;
    for (const auto& n : m_tree->tree().topLevel())
        pending.push_back(n.get());
    while (!pending.empty()) {
        const TreeNode* n = pending.back();
        pending.pop_back();
        if (n->childCount() == 0)
            continue;
        if (n->isExpanded())
            QTreeView::setExpanded(m_tree->indexOf(n), true);
        for (const auto& c : n->children())
            if (c->childCount() > 0)
                pending.push_back(c.get());
    }
}

void ConfigTreeView::expandShownRows(const QModelIndex& parent, int first, int last) {
    // Every ancestor of the new rows is expanded first, then each new row with everything beneath
    // it, all quietly.
    Quiet quiet(m_quiet);
    for (QModelIndex p = parent; p.isValid(); p = p.parent())
        QTreeView::expand(p);
    for (int row = first; row <= last; ++row)
        expandRecursively(m_filter->index(row, 0, parent));
}

QModelIndex ConfigTreeView::viewIndex(const QModelIndex& index) const {
    // An invalid index, or an index of the shown model, is returned as it is. A tree index is
    // mapped through the filter while filtered, which gives the invalid index for a hidden node.
    // Any other index gives the invalid index.
    if (!index.isValid() || index.model() == model())
        return index;
    if (isFiltered() && index.model() == m_tree)
        return m_filter->mapFromSource(index);
    return {};
}

QModelIndex ConfigTreeView::treeIndex(const QModelIndex& index) const {
    // Only filter indexes are mapped; a tree index passes through unchanged.
    if (isFiltered() && index.model() == m_filter)
        return m_filter->mapToSource(index);
    return index;
}

QModelIndex ConfigTreeView::currentIndex() const {
    return treeIndex(QTreeView::currentIndex());
}

TreeNode* ConfigTreeView::currentNode() const {
    return m_tree ? m_tree->nodeAt(currentIndex()) : nullptr;
}

void ConfigTreeView::setCurrentIndex(const QModelIndex& index) {
    QModelIndex shown = viewIndex(index);
    // A tree node the filter hides is pinned so that it appears, and its index is then looked up
    // again.
    if (!shown.isValid() && index.isValid() && isFiltered() && index.model() == m_tree) {
        // A node the filter hides is kept in view while it is current.
        m_filter->setPinned(m_tree->nodeAt(index), true);
        shown = viewIndex(index);
    }
    QTreeView::setCurrentIndex(shown);
}

// Like the overrides after it, this takes tree indexes and maps them to the shown model first.
void ConfigTreeView::expand(const QModelIndex& index) {
    QTreeView::expand(viewIndex(index));
}

void ConfigTreeView::collapse(const QModelIndex& index) {
    QTreeView::collapse(viewIndex(index));
}

void ConfigTreeView::setExpanded(const QModelIndex& index, bool expanded) {
    QTreeView::setExpanded(viewIndex(index), expanded);
}

bool ConfigTreeView::isExpanded(const QModelIndex& index) const {
    return QTreeView::isExpanded(viewIndex(index));
}

void ConfigTreeView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTreeView::scrollTo(viewIndex(index), hint);
}

QModelIndex ConfigTreeView::sourceIndexAt(const QPoint& point) const {
    return treeIndex(indexAt(point));
}

void ConfigTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    // A change made by the view itself, inside a Quiet scope, is not reported.
    if (m_quiet)
        return;
    const QModelIndex index = treeIndex(current);
    // A current node the user chose while filtered is pinned, so it stays visible when the match
    // changes.
    if (isFiltered() && index.isValid())
        m_filter->setPinned(m_tree->nodeAt(index));
    emit currentNodeChanged(index);
}

void ConfigTreeView::mousePressEvent(QMouseEvent* event) {
    // m_pressing marks a press whose release has not been seen yet.
    m_pressing = true;
    QTreeView::mousePressEvent(event);
}

void ConfigTreeView::startDrag(Qt::DropActions supportedActions) {
    // startDrag clears m_pressing when the drag ends, so the mouse release that follows is not
    // counted as a click.
    emit dragStarted(currentIndex());
    QTreeView::startDrag(supportedActions); // returns when the drag ends
    m_pressing = false;
    emit dragFinished();
}

void ConfigTreeView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    // clickReleased is emitted only when no drag took place since the press. dragFinished is
    // emitted on every release, drag or not.
    const bool clicked = m_pressing;
    m_pressing = false;
    if (clicked)
        emit clickReleased();
    emit dragFinished();
}

} // namespace pellor
