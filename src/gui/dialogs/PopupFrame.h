#pragma once

class QVBoxLayout;
class QWidget;

namespace pellor {

// The body of a borderless pop-up: a raised frame filling the window, so that the user sees
// where the pop-up ends. Returns the layout its controls go into.
QVBoxLayout* borderedPopupBody(QWidget* popup);

} // namespace pellor
