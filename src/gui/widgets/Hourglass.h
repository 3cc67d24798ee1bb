#pragma once

#include "gui/widgets/MousePointerStack.h"

#include <QCursor>

namespace pellor {

// Shows the hourglass pointer for as long as it lives (a long operation's scope).
class Hourglass {
public:
    Hourglass() { m_pointers.PushMousePointer(QCursor(Qt::WaitCursor)); }
    ~Hourglass() { m_pointers.PopMousePointer(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    MousePointerStack m_pointers;
};

} // namespace pellor
