#pragma once

#include "core/model/Variant.h"

class QLabel;
class QString;
class QWidget;

namespace pellor {

// Moves a value between a control of the robot pages and a variant: a text box gives its
// text, a check box whether it is ticked, a label its text; any other control gives an empty
// value. SetControlValue is the reverse (see ControlValueRules); other controls are left alone.
Variant GetControlValue(const QWidget* objControl);
void SetControlValue(QWidget* objControl, const Variant& vntValue);
// A label that shows a value: its text, and its accessible description, so that a screen
// reader says the value after the caption that names the label.
void showLabelValue(QLabel* label, const QString& value);

} // namespace pellor
