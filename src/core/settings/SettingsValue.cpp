/*
 * Converts a stored QVariant into the field types by first turning it into a double through one
 * private helper, then passing that double to NumberText for rounding and range checks. Booleans
 * also accept the texts True and False, and text conversion keeps strings as they are and writes
 * whole numbers in decimal.
 */
#include "core/settings/SettingsValue.h"

#include "core/platform/NumberText.h"

namespace pellor::SettingsValue {

namespace {

// Booleans become -1 for true and 0 for false, and numeric types convert directly. Strings go
// through NumberText::parse, and any other type gives nullopt, so the caller reports the value as
// unconvertible.
std::optional<double> number(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? -1.0 : 0.0;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString:
        return NumberText::parse(value.toString());
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<qint32> toLong(const QVariant& value) {
    const std::optional<double> n = number(value);
    return n ? NumberText::toLong(*n) : std::nullopt;
}

std::optional<qint16> toInteger(const QVariant& value) {
    const std::optional<double> n = number(value);
    return n ? NumberText::toInteger(*n) : std::nullopt;
}

std::optional<bool> toBoolean(const QVariant& value) {
    // The text check comes first because "True" does not parse as a number. Other strings, such as
    // "1" or " 0 ", fall through to number(), so "1" gives true.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    const std::optional<double> n = number(value);
    if (!n)
        return std::nullopt;
    return *n != 0.0;
}

std::optional<QString> toText(const QVariant& value) {
    // Float and Double have no case here and give nullopt, unlike in number().
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return booleanText(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toString();
    default:
        return std::nullopt;
    }
}

} // namespace pellor::SettingsValue
