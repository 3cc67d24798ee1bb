/*
 * A line edit that accepts dragged text and hands a drop on through referenceDropped rather than
 * inserting it.
 */
#include "gui/pages/ReferenceDropBox.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace pellor {

ReferenceDropBox::ReferenceDropBox(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(true);
}

void ReferenceDropBox::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ReferenceDropBox::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

// A drop without text is ignored; the base handler is never called, so the box's text stays
// unchanged.
void ReferenceDropBox::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit referenceDropped(event->mimeData()->text());
}

} // namespace pellor
