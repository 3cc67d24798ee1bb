#include "gui/editor/CompareDock.h"

#include <QHeaderView>
#include <QLabel>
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
        rows << row;
        changedNode = nullptr;
    }
    m_list->addTopLevelItems(rows);
    m_list->expandAll();
    m_list->resizeColumnToContents(0);
    QDockWidget::show();
    raise();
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
