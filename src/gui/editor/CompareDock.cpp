/*
 * Fills a three-column node list dock with the result of a comparison. showComparison takes the
 * current texts first, then rebuilds the list. Each added or removed node becomes one top-level
 * row marked "+" or "-", and each changed field becomes a child row under a "~" row for its node.
 * Every item, field rows included, stores its node key under KeyRole, and the name column's tool
 * tip shows the full key.
 */
#include "gui/editor/CompareDock.h"

#include <algorithm>

#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pellor {

namespace {

// Text ids of the dock.
enum : int {
    kTitle = 20303,
    kNodeColumn = 20307,
    kOldColumn = 20308,
    kNewColumn = 20309,
    kAdded = 20310,
    kRemoved = 20311,
    kChanged = 20312,
    kListName = 20314,
};

} // namespace

CompareDock::CompareDock(TextSource text, QWidget* parent)
    : NodeListDock({"dockCompare", "lblCompareSummary", "tvCompare"}, 3, true, parent),
      m_text(std::move(text)) {}

void CompareDock::showComparison(const QString& summary, const std::vector<NodeDifference>& differences) {
    // The titles and headers are refreshed before filling, so they match the language in use when
    // the comparison is shown.
    retranslate();
    NodeListDock::summary()->setText(summary);
    list()->clear();
    QList<QTreeWidgetItem*> rows;
    QTreeWidgetItem* changedNode = nullptr;
    for (const NodeDifference& d : differences) {
        if (d.change == NodeDifference::Change::Changed) {
            // A "~" row is reused only while consecutive Changed entries share its key. For
            // example, Changed A.x, Changed A.y, Changed B.z gives "~ A" with x and y beneath it,
            // then "~ B" with z. A Changed entry for A that comes after an added or removed row
            // starts a new "~ A" row, because those rows reset changedNode.
            if (!changedNode || changedNode->data(0, KeyRole).toString() != d.key) {
                changedNode = new QTreeWidgetItem(
                    {QStringLiteral("~ %1 (%2)").arg(d.key, m_text(kChanged))});
                changedNode->setData(0, KeyRole, d.key);
                changedNode->setToolTip(0, d.key);
                rows << changedNode;
            }
            auto* field = new QTreeWidgetItem(changedNode, {d.field, d.oldValue, d.newValue});
            field->setData(0, KeyRole, d.key);
            // The old and new values can be wider than their columns, so their full texts go into
            // the tool tips.
            field->setToolTip(1, d.oldValue);
            field->setToolTip(2, d.newValue);
            continue;
        }
        const bool added = d.change == NodeDifference::Change::Added;
        auto* row = new QTreeWidgetItem({QStringLiteral("%1 %2 (%3)")
                                             .arg(QChar(added ? u'+' : u'-'))
                                             .arg(d.key, m_text(added ? kAdded : kRemoved))});
        row->setData(0, KeyRole, d.key);
        row->setToolTip(0, d.key);
        rows << row;
        changedNode = nullptr;
    }
    // All top-level rows are added in one call after the loop, instead of one at a time.
    list()->addTopLevelItems(rows);
    list()->expandAll();
    showInFront(3); // the first time, a third of the window's height
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    // Names and old values as wide as they need, up to a third of the width each; the new
    // values take the rest (full texts in the tool tips).
    const int limit = std::max(160, (window ? window->width() : list()->width()) / 3);
    for (int column : {0, 1}) {
        list()->resizeColumnToContents(column);
        list()->setColumnWidth(column, std::min(list()->columnWidth(column), limit));
    }
}

// Sets the dock title, the list's accessible name and the three column headers from the text
// source.
void CompareDock::retranslate() {
    setWindowTitle(m_text(kTitle));
    list()->setAccessibleName(m_text(kListName));
    list()->setHeaderLabels({m_text(kNodeColumn), m_text(kOldColumn), m_text(kNewColumn)});
}

} // namespace pellor
