#pragma once

#include "core/check/ItemMatch.h"

#include <QSortFilterProxyModel>
#include <optional>
#include <unordered_set>
#include <vector>

namespace pellor {

class ConfigTreeModel;
class TreeNode;

// The configuration tree as a filter shows it: the items a match finds and their ancestors
// (Qt's recursive filtering), and one node kept in view besides (the selected one, so that a
// selected node that stops matching stays until the selection moves). The items found are
// kept in a set that follows the tree: nodes that come are matched, nodes that go are
// forgotten, renamed nodes and nodes whose fields change are matched again. Changing the
// match resets this model only, never the tree's model.
class TreeFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TreeFilterModel(QObject* parent = nullptr);

    // The tree's model (a ConfigTreeModel); nullptr stops following it.
    void setSourceModel(QAbstractItemModel* model) override;

    // Shows what the match finds. Typing on (a text that holds the previous one, same field)
    // looks only at what the previous text found.
    void setMatch(const QString& text, ItemMatch::Field field);
    void clearMatch();
    bool hasMatch() const { return m_match.has_value(); }
    QString matchText() const { return m_text; }
    ItemMatch::Field matchField() const { return m_field; }

    bool isMatch(const TreeNode* node) const;
    int matchCount() const { return int(m_found.size()); }

    // The node kept in view besides the matches. now: the view follows at once; otherwise
    // once the events of the moment are handled.
    void setPinned(const TreeNode* node, bool now = false);

    bool hasChildren(const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;

    // The fields of the node's object changed: it is matched again once the events of the
    // moment are handled.
    void nodeFieldsChanged(const TreeNode* node);

signals:
    void matchCountChanged(int count);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void matchAll();
    void matchSubtree(const TreeNode& node, std::vector<const TreeNode*>& found) const;
    void forgetSubtree(const TreeNode& node, std::vector<const TreeNode*>& leaving);
    void add(std::vector<const TreeNode*> nodes);
    void remove(std::vector<const TreeNode*> nodes);
    void scheduleRefilter();
    void refilterNow();
    void countChanged(int before);

    ConfigTreeModel* m_tree = nullptr;
    std::optional<ItemMatch> m_match;
    QString m_text;
    ItemMatch::Field m_field = ItemMatch::Field::Any;
    std::vector<const TreeNode*> m_found; // sorted: a quarter of a hash set's memory
    std::unordered_set<const TreeNode*> m_changed; // to be matched again
    const TreeNode* m_pinned = nullptr;
    bool m_refilterPending = false;
    QList<QMetaObject::Connection> m_sourceConnections;
};

} // namespace pellor
