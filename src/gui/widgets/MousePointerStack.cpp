/*
 * Counts this program's pushes onto Qt's override-cursor stack, so that a pop never restores more
 * pointers than were pushed.
 */
#include "gui/widgets/MousePointerStack.h"

#include "core/platform/PellorLog.h"

#include <QGuiApplication>

namespace pellor {

void MousePointerStack::PushMousePointer(const QCursor& pointer) {
    QGuiApplication::setOverrideCursor(pointer);
    ++m_depth;
}

int MousePointerStack::PopMousePointer() {
    // A pop with nothing pushed, or with Qt's stack already empty, resets the count to zero.
    if (m_depth == 0 || !QGuiApplication::overrideCursor()) {
        qCWarning(lcPellor, "Error in UnChangeMousePointer");
        m_depth = 0;
        return 0;
    }
    QGuiApplication::restoreOverrideCursor();
    return --m_depth;
}

} // namespace pellor
