/*
 * Fills the References dock for one item. A summary names the item and the number of references,
 * or uses a nothing-found text when there are none. Then comes one row per referring node: its
 * key, and whether it is a link item or a trigger, ahead of the entry. Each call retranslates,
 * replaces all rows and brings the dock forward.
 */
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

} // namespace

ReferencesDock::ReferencesDock(TextSource text, QWidget* parent)
    : NodeListDock({"dockReferences", "lblReferencesSummary", "tvReferences"}, 2, false, parent),
      m_text(std::move(text)) {}

void ReferencesDock::showReferences(const QString& reference,
                                    const std::vector<ItemReferences::Reference>& references) {
    retranslate();
    summary()->setText(references.empty()
                           ? m_text(kNothing, {reference})
                           : m_text(kSummary, {reference, QString::number(references.size())}));
    list()->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(qsizetype(references.size()));
    for (const ItemReferences::Reference& r : references) {
        const QString how = m_text(r.kind == ItemReferences::Reference::Kind::Link ? kLinkItem : kTrigger, {});
        auto* row = new QTreeWidgetItem({r.node->key(), how + QStringLiteral(": ") + r.entry});
        row->setData(0, KeyRole, r.node->key());
        row->setToolTip(0, r.node->key());
        rows << row;
    }
    list()->addTopLevelItems(rows);
    // The dock is shown before the column is sized and a row is selected; if it was hidden it
    // takes a quarter of the window's height.
    showInFront(4);
    list()->resizeColumnToContents(0);
    // The first row becomes current, so keyboard navigation starts on it.
    if (!rows.isEmpty())
        list()->setCurrentItem(rows.front());
}

void ReferencesDock::retranslate() {
    setWindowTitle(m_text(kTitle, {}));
    list()->setAccessibleName(m_text(kListName, {}));
    list()->setHeaderLabels({m_text(kNodeColumn, {}), m_text(kReferenceColumn, {})});
}

} // namespace pellor
