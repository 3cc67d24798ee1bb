/*
 * Splits a "FIELD=TEXT" argument at its first "=" and trims only the field, so " a = b=c" gives
 * field "a" and text " b=c".
 */
#include "core/bulk/FieldAssignment.h"

namespace pellor {

std::optional<FieldAssignment> FieldAssignment::parse(QStringView argument) {
    const qsizetype equals = argument.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const QStringView field = argument.left(equals).trimmed();
    if (field.isEmpty())
        return std::nullopt;
    return FieldAssignment{field.toString(), argument.mid(equals + 1).toString()};
}

} // namespace pellor
