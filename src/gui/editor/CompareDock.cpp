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

constexpr int kKeyRole = Qt::UserRole + 1;

} // namespace

CompareDock::CompareDock(TextSource text, QWidget* parent)
    : QDockWidget(parent), m_text(std::move(text)) {
    setObjectName(QStringLiteral("dockCompare"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    m_summary = new QLabel(body);
    m_summary->setObjectName(QStringLiteral("lblCompareSummary"));
    m_summary->setWordWrap(true);
    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("tvCompare"));
    m_list->setColumnCount(3);
    m_list->setUniformRowHeights(true);
    m_list->setRootIsDecorated(true);
    m_list->header()->setStretchLastSection(true);
    m_summary->setBuddy(m_list);
    layout->addWidget(m_summary);
    layout->addWidget(m_list);
    setWidget(body);
    connect(m_list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* row, int) { activated(row); });
}

void CompareDock::showComparison(const QString& summary, const std::vector<NodeDifference>& differences) {
    retranslate();
    m_summary->setText(summary);
    m_list->clear();
    QList<QTreeWidgetItem*> rows;
    QTreeWidgetItem* changedNode = nullptr;
    for (const NodeDifference& d : differences) {
        if (d.change == NodeDifference::Change::Changed) {
            if (!changedNode || changedNode->data(0, kKeyRole).toString() != d.key) {
                changedNode = new QTreeWidgetItem(
                    {QStringLiteral("~ %1 (%2)").arg(d.key, m_text(kChanged))});
                changedNode->setData(0, kKeyRole, d.key);
                changedNode->setToolTip(0, d.key);
                rows << changedNode;
            }
            auto* field = new QTreeWidgetItem(changedNode, {d.field, d.oldValue, d.newValue});
            field->setData(0, kKeyRole, d.key);
            field->setToolTip(1, d.oldValue);
            field->setToolTip(2, d.newValue);
            continue;
        }
        const bool added = d.change == NodeDifference::Change::Added;
        auto* row = new QTreeWidgetItem({QStringLiteral("%1 %2 (%3)")
                                             .arg(QChar(added ? u'+' : u'-'))
                                             .arg(d.key, m_text(added ? kAdded : kRemoved))});
        row->setData(0, kKeyRole, d.key);
        row->setToolTip(0, d.key);
        rows << row;
        changedNode = nullptr;
    }
    m_list->addTopLevelItems(rows);
    m_list->expandAll();
    const bool wasHidden = isHidden();
    QDockWidget::show();
    raise();
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    // A dock shown for the first time takes about a third of the window's height.
    if (window && wasHidden)
        window->resizeDocks({this}, {std::max(120, window->height() / 3)}, Qt::Vertical);
    // Names and old values as wide as they need, up to a third of the width each; the new
    // values take the rest (full texts in the tool tips).
    const int limit = std::max(160, (window ? window->width() : m_list->width()) / 3);
    for (int column : {0, 1}) {
        m_list->resizeColumnToContents(column);
        m_list->setColumnWidth(column, std::min(m_list->columnWidth(column), limit));
    }
}

void CompareDock::retranslate() {
    setWindowTitle(m_text(kTitle));
    m_list->setAccessibleName(m_text(kListName));
    m_list->setHeaderLabels({m_text(kNodeColumn), m_text(kOldColumn), m_text(kNewColumn)});
}

void CompareDock::activated(QTreeWidgetItem* row) {
    if (row)
        emit nodeRequested(row->data(0, kKeyRole).toString());
}

} // namespace pellor
