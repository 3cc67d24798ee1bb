/*
 * Builds the common frame of the list docks: a word-wrapped summary label above a tree widget,
 * each named from Names so it can be found by object name. Activating a row becomes a
 * nodeRequested signal that carries the key stored under KeyRole. showInFront brings the dock up
 * and sets its height only when it was hidden.
 */
#include "gui/editor/NodeListDock.h"

#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pellor {

NodeListDock::NodeListDock(const Names& names, int columns, bool rootDecorated, QWidget* parent)
    : QDockWidget(parent) {
    setObjectName(QLatin1String(names.dock));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    m_summary = new QLabel(body);
    m_summary->setObjectName(QLatin1String(names.summary));
    m_summary->setWordWrap(true);
    m_list = new QTreeWidget(body);
    m_list->setObjectName(QLatin1String(names.list));
    m_list->setColumnCount(columns);
    m_list->setRootIsDecorated(rootDecorated);
    m_list->setUniformRowHeights(true);
    m_list->header()->setStretchLastSection(true);
    // The buddy lets a mnemonic in the summary's text move focus to the list.
    m_summary->setBuddy(m_list);
    layout->addWidget(m_summary);
    layout->addWidget(m_list);
    setWidget(body);
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* row, int) {
        if (row)
            emit nodeRequested(row->data(0, KeyRole).toString());
    });
}

void NodeListDock::showInFront(int heightDivisor) {
    // Read before show(), so only a dock that was hidden gets resized and a height the user set is
    // kept. With a window 800 high and a divisor of 4 the dock gets 200 pixels; with a window 400
    // high it gets 100, raised to 120.
    const bool wasHidden = isHidden();
    show();
    raise();
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    if (window && wasHidden)
        window->resizeDocks({this}, {std::max(120, window->height() / heightDivisor)}, Qt::Vertical);
}

} // namespace pellor
