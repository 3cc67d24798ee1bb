#include "gui/editor/ConfigTreeView.h"

namespace pellor {

ConfigTreeView::ConfigTreeView(QWidget* parent) : QTreeView(parent) {
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

void ConfigTreeView::mousePressEvent(QMouseEvent* event) {
    m_pressing = true;
    QTreeView::mousePressEvent(event);
}

void ConfigTreeView::startDrag(Qt::DropActions supportedActions) {
    emit dragStarted(currentIndex());
    QTreeView::startDrag(supportedActions); // returns when the drag ends
    m_pressing = false;
    emit dragFinished();
}

void ConfigTreeView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    const bool clicked = m_pressing;
    m_pressing = false;
    if (clicked)
        emit clickReleased();
    emit dragFinished();
}

} // namespace pellor
