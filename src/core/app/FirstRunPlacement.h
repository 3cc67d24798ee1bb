#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace pellor {

// Where the main window opens when no placement is stored for the user: at the size its pages
// need to show whole, but never larger than the screen's available area, centred on it.
class FirstRunPlacement {
public:
    // needed: the inner size the window needs; frame: the window frame around it;
    // available: the screen's available area. Gives the inner geometry (frame excluded).
    static QRect choose(QSize needed, QMargins frame, QRect available);
};

} // namespace pellor
