/*
 * Gives a borderless pop-up a raised styled frame that fills it with no margins; callers put their
 * controls into the returned layout inside that frame.
 */
#include "gui/dialogs/PopupFrame.h"

#include <QFrame>
#include <QVBoxLayout>

namespace pellor {

QVBoxLayout* borderedPopupBody(QWidget* popup) {
    auto* outer = new QVBoxLayout(popup);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QFrame(popup);
    body->setFrameShape(QFrame::StyledPanel);
    body->setFrameShadow(QFrame::Raised);
    outer->addWidget(body);
    return new QVBoxLayout(body);
}

} // namespace pellor
