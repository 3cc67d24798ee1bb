#pragma once

#include "core/model/NodeTreeObserver.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <functional>
#include <memory>

namespace pellor {

class NodeTree;
class TreeNode;

// Shows a NodeTree in a QTreeView: one column, the node's text, its image (the selected
// image while selected), bold font and colours. The model follows every change of the tree
// it observes: rows come and go one by one, a sort is a layout change that keeps the view's
// expansion and selection, and the tree's bulk work resets the view once.
class ConfigTreeModel : public QAbstractItemModel, private NodeTreeObserver {
    Q_OBJECT

public:
    using IconProvider = std::function<QIcon(int imageIndex)>;

    explicit ConfigTreeModel(std::shared_ptr<NodeTree> tree, IconProvider icons,
                             QObject* parent = nullptr);
    ~ConfigTreeModel() override;

    NodeTree& tree() const { return *m_tree; }
    TreeNode* nodeAt(const QModelIndex& index) const;
    QModelIndex indexOf(const TreeNode* node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;

    // Items can be dragged out of the tree: the drag carries the item's reference as text
    // ("RC1\[G1]Temp"), to be dropped on a name or link box.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    void nodeAboutToBeAdded(TreeNode* parent, int row) override;
    void nodeAdded(TreeNode* node) override;
    void nodeAboutToBeRemoved(TreeNode* node) override;
    void nodeRemoved() override;
    void nodeChanged(TreeNode* node) override;
    void childrenAboutToBeReordered() override;
    void childrenReordered() override;
    void treeAboutToBeReset() override;
    void treeReset() override;

    std::shared_ptr<NodeTree> m_tree;
    IconProvider m_icons;
    // Persistent indexes and their nodes while children are reordered.
    QModelIndexList m_movingIndexes;
    std::vector<TreeNode*> m_movingNodes;
};

} // namespace pellor
