#pragma once

#include "core/model/Variant.h"

namespace pellor {

// How the robot pages move a value into a control (SetControlValue): a text box and a label
// show the value as text, a check box is ticked by a value that is a non-zero number (True
// counts as -1). A value that has no text, or is no number, gives an empty text or an
// unticked box.
namespace ControlValueRules {

QString textOf(const Variant& value);
bool ticks(const Variant& value);

} // namespace ControlValueRules

} // namespace pellor
