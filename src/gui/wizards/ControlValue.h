#pragma once

#include "core/model/Variant.h"

class QWidget;

namespace pellor {

// Moves a value between a control of the robot pages and a variant: a text box gives its
// text, a check box whether it is ticked, a label its text; any other control gives an empty
// value. SetControlValue is the reverse (see ControlValueRules); other controls are left alone.
Variant GetControlValue(const QWidget* objControl);
void SetControlValue(QWidget* objControl, const Variant& vntValue);

} // namespace pellor
