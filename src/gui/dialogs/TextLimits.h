#pragma once

class QWidget;

namespace pellor {

// Text boxes take texts of any length: a box that cut a long stored value (Qt's default limit
// is 32767 characters) would store the cut text at the next write-back.
void allowLongTexts(QWidget* window);

} // namespace pellor
