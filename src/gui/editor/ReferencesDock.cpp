#include "gui/editor/ReferencesDock.h"

#include "core/model/TreeNode.h"

#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pellor {

namespace {

// Text ids of the dock.
enum : int {
    kLinkItem = 20112,
    kTitle = 20118,
    kSummary = 20119,
    kNothing = 20120,
    kTrigger = 20121,
    kListName = 20122,
    kNodeColumn = 20137,
    kReferenceColumn = 20138,
};

constexpr int kKeyRole = Qt::UserRole + 1;

} // namespace

ReferencesDock::ReferencesDock(TextSource text, QWidget* parent)
    : QDockWidget(parent), m_text(std::move(text)) {
    setObjectName(QStringLiteral("dockReferences"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    m_summary = new QLabel(body);
    m_summary->setObjectName(QStringLiteral("lblReferencesSummary"));
    m_summary->setWordWrap(true);
    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("tvReferences"));
    m_list->setColumnCount(2);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setStretchLastSection(true);
    m_summary->setBuddy(m_list);
    layout->addWidget(m_summary);
    layout->addWidget(m_list);
    setWidget(body);
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* row, int) {
        if (row)
            emit nodeRequested(row->data(0, kKeyRole).toString());
    });
}

void ReferencesDock::showReferences(const QString& reference,
                                    const std::vector<ItemReferences::Reference>& references) {
    retranslate();
    m_summary->setText(references.empty()
                           ? m_text(kNothing, {reference})
                           : m_text(kSummary, {reference, QString::number(references.size())}));
    m_list->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(qsizetype(references.size()));
    for (const ItemReferences::Reference& r : references) {
        const QString how = m_text(r.kind == ItemReferences::Reference::Kind::Link ? kLinkItem : kTrigger, {});
        auto* row = new QTreeWidgetItem({r.node->key(), how + QStringLiteral(": ") + r.entry});
        row->setData(0, kKeyRole, r.node->key());
        row->setToolTip(0, r.node->key());
        rows << row;
    }
    m_list->addTopLevelItems(rows);
    const bool wasHidden = isHidden();
    show();
    raise();
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    if (window && wasHidden)
        window->resizeDocks({this}, {std::max(120, window->height() / 4)}, Qt::Vertical);
    m_list->resizeColumnToContents(0);
    if (!rows.isEmpty())
        m_list->setCurrentItem(rows.front());
}

void ReferencesDock::retranslate() {
    setWindowTitle(m_text(kTitle, {}));
    m_list->setAccessibleName(m_text(kListName, {}));
    m_list->setHeaderLabels({m_text(kNodeColumn, {}), m_text(kReferenceColumn, {})});
}

} // namespace pellor
