/*
 * Fits the needed content size inside the available area less the frame, at least 1×1, centres the
 * framed window there (never left of or above the area), and returns the content rectangle.
 */
#include "core/app/FirstRunPlacement.h"

#include <algorithm>

namespace pellor {

QRect FirstRunPlacement::choose(QSize needed, QMargins frame, QRect available) {
    const QSize room = available.marginsRemoved(frame).size().expandedTo(QSize(1, 1));
    const QSize inner = needed.boundedTo(room).expandedTo(QSize(1, 1));
    const QSize outer = inner.grownBy(frame);
    const QPoint outerTopLeft(available.left() + std::max(0, (available.width() - outer.width()) / 2),
                              available.top() + std::max(0, (available.height() - outer.height()) / 2));
    return QRect(outerTopLeft + QPoint(frame.left(), frame.top()), inner);
}

} // namespace pellor
