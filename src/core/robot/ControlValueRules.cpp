/*
 * Turns a Variant into a control's text or check-box tick, giving empty text or no tick where
 * conversion fails.
 */
#include "core/robot/ControlValueRules.h"

namespace pellor::ControlValueRules {

QString textOf(const Variant& value) {
    if (value.isEmpty() || value.isObject())
        return QString();
    return value.toString().value_or(QString());
}

bool ticks(const Variant& value) {
    if (value.isObject())
        return false;
    return value.toBool().value_or(false);
}

} // namespace pellor::ControlValueRules
