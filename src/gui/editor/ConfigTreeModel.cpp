/*
 * Adapts a NodeTree to QAbstractItemModel. Each valid index carries its TreeNode as the internal
 * pointer, and the invalid index stands for the tree's top level. The model registers itself as
 * the tree's observer and turns each pair of callbacks into the matching begin/end notification of
 * Qt's model API. The tree must therefore send each "about to" callback before the change and its
 * partner after it. While children are reordered, the model keeps the persistent indexes and their
 * nodes between the two calls.
 */
#include "gui/editor/ConfigTreeModel.h"

#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QMimeData>
#include <QPalette>

namespace pellor {

namespace {

// A stored colour: a plain RGB value in Windows byte order (0x00BBGGRR), or a system colour
// (high bit set) which the view leaves to its palette.
std::optional<QColor> storedColour(qint32 value) {
    // A negative value has the high bit set and marks a system colour, so no colour is returned
    // and the role is left empty for the view's palette.
    if (value < 0)
        return std::nullopt;
    const auto v = quint32(value);
    // For example, 0x00332211 gives red 0x11, green 0x22 and blue 0x33.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

} // namespace

ConfigTreeModel::ConfigTreeModel(std::shared_ptr<NodeTree> tree, IconProvider icons,
                                 QObject* parent)
    : QAbstractItemModel(parent), m_tree(std::move(tree)), m_icons(std::move(icons)) {
    // Only one observer is set here. The destructor clears it only if it is still this model, so
    // an observer that replaced this one is left in place.
    m_tree->setObserver(this);
}

ConfigTreeModel::~ConfigTreeModel() {
    if (m_tree->isObservedBy(this))
        m_tree->setObserver(nullptr);
}

TreeNode* ConfigTreeModel::nodeAt(const QModelIndex& index) const {
    return index.isValid() ? static_cast<TreeNode*>(index.internalPointer()) : nullptr;
}

QModelIndex ConfigTreeModel::indexOf(const TreeNode* node) const {
    // A null node, or a node from another tree, gives the invalid index, which also stands for the
    // root. parent() relies on this.
    if (!node || node->tree() != m_tree.get())
        return {};
    // The row is the node's current position among its siblings, so the index is correct only for
    // the tree as it is now.
    return createIndex(node->siblingIndex(), 0, const_cast<TreeNode*>(node));
}

QModelIndex ConfigTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // The model has only column 0, and negative rows are refused.
    if (column != 0 || row < 0)
        return {};
    const TreeNode* p = nodeAt(parent);
    const auto& rows = p ? p->children() : m_tree->topLevel();
    if (size_t(row) >= rows.size())
        return {};
    return createIndex(row, 0, rows[size_t(row)].get());
}

QModelIndex ConfigTreeModel::parent(const QModelIndex& child) const {
    const TreeNode* n = nodeAt(child);
    return n ? indexOf(n->parent()) : QModelIndex();
}

int ConfigTreeModel::rowCount(const QModelIndex& parent) const {
    // Following Qt's convention, only items in column 0 have children.
    if (parent.column() > 0)
        return 0;
    const TreeNode* p = nodeAt(parent);
    return p ? p->childCount() : int(m_tree->topLevel().size());
}

int ConfigTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool ConfigTreeModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant ConfigTreeModel::data(const QModelIndex& index, int role) const {
    const TreeNode* n = nodeAt(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return n->text();
    case Qt::DecorationRole: {
        // There is no icon when no provider was given or the image number is 0 or less.
        if (!m_icons || n->image() <= 0)
            return {};
        QIcon icon = m_icons(n->image());
        // A different selected image is added as the Selected mode of the icon, at every size the
        // selected icon has, so the view switches icons when the row is selected.
        if (n->selectedImage() > 0 && n->selectedImage() != n->image()) {
            const QIcon selected = m_icons(n->selectedImage());
            for (const QSize& size : selected.availableSizes())
                icon.addPixmap(selected.pixmap(size), QIcon::Selected);
        }
        return icon;
    }
    case Qt::FontRole:
        if (n->isBold()) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::ForegroundRole:
        if (auto c = storedColour(n->foreColor()))
            return QBrush(*c);
        return {};
    case Qt::BackgroundRole:
        if (auto c = storedColour(n->backColor()))
            return QBrush(*c);
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags ConfigTreeModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    // Items are dragged as references, and are leaves: saying so spares a view (and the
    // filter over it) asking each item row for children when it lays out 100,000 of them.
    if (TreeRules::itemOf(nodeAt(index)))
        f |= Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
    return f;
}

QStringList ConfigTreeModel::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

// Only the first index with a non-empty reference is used. When no index has one, nullptr is
// returned and the drag carries no data.
QMimeData* ConfigTreeModel::mimeData(const QModelIndexList& indexes) const {
    for (const QModelIndex& i : indexes) {
        const QString reference = TreeRules::itemReference(nodeAt(i));
        if (!reference.isEmpty()) {
            auto* data = new QMimeData;
            data->setText(reference);
            return data;
        }
    }
    return nullptr;
}

void ConfigTreeModel::nodeAboutToBeAdded(TreeNode* parent, int row) {
    // Nodes are added one at a time, so each add is a single-row insert under the parent's index.
    beginInsertRows(indexOf(parent), row, row);
}

void ConfigTreeModel::nodeAdded(TreeNode*) {
    endInsertRows();
}

void ConfigTreeModel::nodeAboutToBeRemoved(TreeNode* node) {
    // The row is read from the node's current position, so this must be called while the node is
    // still in the tree.
    beginRemoveRows(indexOf(node->parent()), node->siblingIndex(), node->siblingIndex());
}

void ConfigTreeModel::nodeRemoved() {
    endRemoveRows();
}

void ConfigTreeModel::nodeChanged(TreeNode* node) {
    const QModelIndex i = indexOf(node);
    emit dataChanged(i, i);
}

// The persistent indexes (the view's expansion, selection and current row) and the nodes behind
// them are captured before the tree reorders the children.
void ConfigTreeModel::childrenAboutToBeReordered() {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_movingIndexes = persistentIndexList();
    m_movingNodes.clear();
    m_movingNodes.reserve(size_t(m_movingIndexes.size()));
    for (const QModelIndex& i : m_movingIndexes)
        m_movingNodes.push_back(nodeAt(i));
}

void ConfigTreeModel::childrenReordered() {
    // After the reorder, indexOf gives each saved node its new row. Qt then moves every persistent
    // index to follow its node, which keeps expansion and selection through a sort.
    QModelIndexList now;
    now.reserve(m_movingIndexes.size());
    for (TreeNode* n : m_movingNodes)
        now.append(indexOf(n));
    changePersistentIndexList(m_movingIndexes, now);
    m_movingIndexes.clear();
    m_movingNodes.clear();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ConfigTreeModel::treeAboutToBeReset() {
    // The tree's bulk work is one model reset between these two calls, not a notification for each
    // row.
    beginResetModel();
}

void ConfigTreeModel::treeReset() {
    endResetModel();
}

} // namespace pellor
