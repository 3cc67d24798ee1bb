/*
 * Runs a text box's rule when the focus leaves it, through an event filter installed on the box,
 * which also owns the check. A kept text replaces the box's text when the rule changed it. A
 * refused one calls onRefused, and the focus is queued back to the box. runOn finds the check by
 * object name among the box's direct children.
 */
#include "gui/dialogs/LeaveCheck.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace pellor {

LeaveCheck::LeaveCheck(QLineEdit* box, Rule rule) : QObject(box), m_box(box), m_rule(std::move(rule)) {
    setObjectName(QStringLiteral("leaveCheck"));
    box->installEventFilter(this);
}

bool LeaveCheck::run() {
    const std::optional<QString> shown = m_rule(m_box->text());
    if (shown) {
        if (*shown != m_box->text())
            m_box->setText(*shown);
        return true;
    }
    if (onRefused)
        onRefused();
    m_box->selectAll();
    // The focus is moving away right now: it is taken back once the move is done.
    QTimer::singleShot(0, m_box, [box = m_box] {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    });
    return false;
}

bool LeaveCheck::runOn(QLineEdit* box) {
    auto* check = box->findChild<LeaveCheck*>(QStringLiteral("leaveCheck"), Qt::FindDirectChildrenOnly);
    return !check || check->run();
}

bool LeaveCheck::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_box && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A disabled box is not checked, so it cannot pull the focus back.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && m_box->isEnabled())
            run();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pellor
