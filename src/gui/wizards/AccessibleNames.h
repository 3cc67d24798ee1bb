#pragma once

#include <QString>

class QWidget;

namespace pellor {

// Gives every control of a window an accessible name from what the user reads next to it,
// after the window has been localised: a control with a label (QLabel::buddy) takes the
// label's text, buttons, options and check boxes their own text, labels their text; "&"
// marks and a closing ":" are left out. Controls that already have a name keep it.
void nameControlsForAccessibility(QWidget* window);

// The text as a screen reader should say it: "&Next >" gives "Next >", "Port No. : " gives
// "Port No.".
QString accessibleText(const QString& caption);

} // namespace pellor
