#include "gui/app/TreeSelection.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/platform/modLocale.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/pages/PropertyPages.h"

#include <utility>
#include <vector>

namespace pellor {

TreeSelection::TreeSelection(ConfigTreeView& view, ConfigTreeModel& model, ConfigDocument& document,
                             PropertyPages& pages, const ProgramState& state,
                             const modLocale& locale, QObject* parent)
    : QObject(parent), m_view(view), m_model(model), m_document(document), m_pages(pages),
      m_state(state), m_locale(locale) {
    connectView();
    connectModel();
}

void TreeSelection::connectView() {
    connect(&m_view, &ConfigTreeView::currentNodeChanged, this, [this](const QModelIndex& current) {
        if (!m_ready)
            return;
        TreeNode* node = m_model.nodeAt(current);
        if (m_state.isLinkMode()) {
            // Only the mouse feeds the link pop-up, not moving through the tree.
            if (m_view.isPressing())
                NodeClick(node);
            return;
        }
        if (m_view.isPressing()) {
            m_pressedNode = current; // shown on release, unless a drag starts
            return;
        }
        if (m_view.selectedCount() > 1)
            return; // the selection's change shows them
        NodeClick(node);
    });
    connect(&m_view, &ConfigTreeView::clickReleased, this, [this] {
        const QPersistentModelIndex pressed = std::exchange(m_pressedNode, {});
        if (m_view.selectedCount() > 1 || m_pages.showsSeveral()) {
            showSelection();
            return;
        }
        if (TreeNode* node = m_model.nodeAt(pressed))
            NodeClick(node);
    });
    connect(&m_view, &ConfigTreeView::nodeSelectionChanged, this, [this] {
        if (!m_ready || m_state.isLinkMode() || m_view.isPressing())
            return;
        if (m_view.selectedCount() > 1 || m_pages.showsSeveral())
            showSelection();
    });
    connect(&m_view, &ConfigTreeView::nodeExpanded, this, [this](const QModelIndex& i) {
        if (TreeNode* n = m_model.nodeAt(i))
            n->setExpanded(true);
    });
    connect(&m_view, &ConfigTreeView::nodeCollapsed, this, [this](const QModelIndex& i) {
        TreeNode* n = m_model.nodeAt(i);
        if (!n)
            return;
        n->setExpanded(false);
        // A collapsed node becomes the selected node and is shown as if clicked.
        m_view.setCurrentIndex(i);
        NodeClick(n);
    });
    // An item being dragged shows its picture and a hint in the message pane.
    connect(&m_view, &ConfigTreeView::dragStarted, this, [this](const QModelIndex& index) {
        if (!TreeRules::itemOf(m_model.nodeAt(index)))
            return;
        emit paneTextChanged(1, m_locale.GetString(101));
        emit statusPictureChanged(1, NodeImages::DragItem);
    });
    connect(&m_view, &ConfigTreeView::dragFinished, this, [this] {
        emit paneTextChanged(1, QString());
        emit statusPictureChanged(1, -1);
        // A node pressed to be dragged was never shown: the tree goes back to the node the
        // pages show (written back first, so a reference just dropped is kept).
        if (std::exchange(m_pressedNode, {}).isValid())
            showSelectedNode(m_document.selectedNode());
    });
}

void TreeSelection::connectModel() {
    // Large edits tell the view once; it shows the tree as far as it was expanded.
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { showTreeState(); });
    // Nodes coming back (an undone delete) show again as far as they were expanded.
    connect(&m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                for (int row = first; row <= last; ++row)
                    showTreeState(m_model.nodeAt(m_model.index(row, 0, parent)));
            });
}

void TreeSelection::NodeClick(TreeNode* node) {
    m_pages.showNode(node);
}

void TreeSelection::showSelectedNode(TreeNode* node) {
    const QModelIndex index = m_model.indexOf(node);
    if (!index.isValid())
        return;
    m_view.scrollTo(index);
    const bool moves = m_view.currentIndex() != index;
    m_view.setCurrentIndex(index);
    if (!moves || !m_ready)
        NodeClick(node); // otherwise currentChanged has shown it as clicked
}

void TreeSelection::showSelection() {
    const std::vector<TreeNode*> nodes = m_view.selectedNodes();
    TreeNode* current = m_view.currentNode();
    if (nodes.size() > 1)
        m_pages.showItems(nodes, current);
    else if (!nodes.empty())
        NodeClick(nodes.front());
    else if (current)
        NodeClick(current);
    emit availabilityChanged();
}

void TreeSelection::selectFirstNode() {
    if (TreeNode* first = m_document.root()) {
        m_view.setCurrentIndex(m_model.indexOf(first));
        NodeClick(first);
    }
}

void TreeSelection::showTreeState(TreeNode* from) {
    std::vector<TreeNode*> pending;
    if (from)
        pending.push_back(from);
    else
        for (const auto& n : m_document.nodes().topLevel())
            pending.push_back(n.get());
    while (!pending.empty()) {
        TreeNode* n = pending.back();
        pending.pop_back();
        if (n->childCount() == 0)
            continue;
        if (n->isExpanded())
            m_view.setExpanded(m_model.indexOf(n), true);
        for (const auto& c : n->children())
            if (c->childCount() > 0)
                pending.push_back(c.get());
    }
}

} // namespace pellor
