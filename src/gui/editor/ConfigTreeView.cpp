#include "gui/editor/ConfigTreeView.h"

namespace pellor {

ConfigTreeView::ConfigTreeView(QWidget* parent) : QTreeView(parent) {
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

void ConfigTreeView::startDrag(Qt::DropActions supportedActions) {
    emit dragStarted(currentIndex());
    QTreeView::startDrag(supportedActions); // returns when the drag ends
    emit dragFinished();
}

void ConfigTreeView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    emit dragFinished();
}

} // namespace pellor
