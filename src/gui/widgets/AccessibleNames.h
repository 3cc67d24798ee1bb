#pragma once

class QString;
class QWidget;

namespace pellor {

// Gives every control a user can reach a name that screen readers (and tests that find
// controls the way they do) can use: the text of the label in front of it, else its own
// caption, else its tool tip, else the label in front of its row (a widget named "row"). Tool-bar buttons are named by their tool tips. Names set already are
// kept. Call it after the window is localised.
namespace AccessibleNames {
void nameControls(QWidget* window);
// The name a caption gives: "&Retry Count  : " -> "Retry Count".
QString fromCaption(const QString& caption);
} // namespace AccessibleNames

} // namespace pellor
