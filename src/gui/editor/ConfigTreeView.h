#pragma once

#include "core/check/ItemMatch.h"

#include <QPointer>
#include <QTreeView>

#include <vector>

namespace pellor {

class ConfigTreeModel;
class TreeFilterModel;
class TreeNode;

// The configuration tree's view: a tree view that says when a drag of one of its rows
// starts and ends, and when a click ends without a drag, so that the window shows a node
// clicked with the mouse only once the button is released (a press that starts a drag of an
// item leaves the pages showing the item the reference is dropped on).
//
// It can show the tree filtered (setFilter): then it shows a TreeFilterModel over the tree's
// model, everything expanded. Whoever uses the view keeps speaking the tree model's indexes:
// the functions and signals below take and give them whether a filter is on or not. While
// filtered, expanding and collapsing are the filter's own and are not reported; clearing the
// filter shows the tree expanded as the nodes store it, with the current node shown.
//
// Several items can be selected at once (Ctrl+click, Shift+click, Shift+arrows): a selection
// of more than one row holds items only, the other rows drop out of it.
class ConfigTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit ConfigTreeView(QWidget* parent = nullptr);
    ~ConfigTreeView() override;

    // The tree's model (a ConfigTreeModel); the view shows it through the filter when on.
    void setModel(QAbstractItemModel* model) override;
    TreeFilterModel& filterModel() const { return *m_filter; }

    // True from a mouse press in the view until its release or the end of the drag it started.
    bool isPressing() const { return m_pressing; }

    // Filters the tree: the items whose field holds text (letter case aside) and their
    // ancestors. An empty text shows the whole tree again.
    void setFilter(const QString& text, ItemMatch::Field field);
    bool isFiltered() const;

    // The tree model's indexes, filtered or not (a node the filter hides is shown when it is
    // made current).
    QModelIndex currentIndex() const;
    void setCurrentIndex(const QModelIndex& index);
    TreeNode* currentNode() const;
    void expand(const QModelIndex& index);
    void collapse(const QModelIndex& index);
    void setExpanded(const QModelIndex& index, bool expanded);
    bool isExpanded(const QModelIndex& index) const;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex sourceIndexAt(const QPoint& point) const;
    // The selected nodes, in the order the view has them; one node (or none) unless several
    // items are selected.
    std::vector<TreeNode*> selectedNodes() const;
    int selectedCount() const;
    // Selects the nodes together (items; others drop out as they do for the user's own
    // selection), current the node given, in view; the change is told as the user's is.
    void selectNodes(const std::vector<TreeNode*>& nodes, TreeNode* current);
    void reset() override;
    // The view's own index for an index of the tree model, and back.
    QModelIndex viewIndex(const QModelIndex& index) const;
    QModelIndex treeIndex(const QModelIndex& index) const;

signals:
    void dragStarted(const QModelIndex& index);
    void dragFinished();
    // The mouse button went up again without a drag.
    void clickReleased();
    // The current node changed (an index of the tree model).
    void currentNodeChanged(const QModelIndex& current);
    // The user expanded or collapsed a node of the unfiltered tree.
    void nodeExpanded(const QModelIndex& index);
    void nodeCollapsed(const QModelIndex& index);
    // The rows selected changed (after non-items are taken out of a selection of several).
    void nodeSelectionChanged();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    void showUnfiltered(const TreeNode* current);
    void expandStoredState();
    void expandShownRows(const QModelIndex& parent, int first, int last);
    // Makes the node current without telling (the pages show it already).
    void restoreCurrent(const TreeNode* node);

    bool m_pressing = false;
    ConfigTreeModel* m_tree = nullptr;
    TreeFilterModel* m_filter;
    bool m_trimming = false; // taking non-items out of a selection of several
    int m_quiet = 0;         // while above 0, current and expansion changes are the view's own
};

} // namespace pellor
