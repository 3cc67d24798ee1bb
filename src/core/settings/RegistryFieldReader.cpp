/*
 * Reads values of one open key into settings fields. Each public getter passes a SettingsValue
 * converter to read(). read() tells a missing value apart from one that cannot be converted, and
 * writes the field only when both the query and the conversion succeed. The key is held by
 * reference; the key path is used only in the warning.
 */
#include "core/settings/RegistryFieldReader.h"

#include "core/settings/SettingsValue.h"
#include "core/registry/clsRegKey.h"
#include "core/platform/PellorLog.h"

namespace pellor {

template <typename T, typename Convert>
RegistryFieldReader::Result RegistryFieldReader::read(const QString& name, T& field,
                                                      Convert convert) {
    QVariant value;
    // Any query error counts as Missing, not only an absent value, and nothing is logged for it.
    if (m_key.QueryValue(value, name) != RegError::Success)
        return Result::Missing;
    const std::optional<T> converted = convert(value);
    if (!converted) {
        qCWarning(lcPellor).noquote() << "Registry value" << name << "of" << m_keyPath
                                      << "cannot be read as a setting:" << value;
        return Result::Invalid;
    }
    // On Missing or Invalid the field is untouched, so a default the caller set beforehand stays.
    field = *converted;
    return Result::Read;
}

RegistryFieldReader::Result RegistryFieldReader::text(const QString& name, QString& field) {
    return read(name, field, SettingsValue::toText);
}

RegistryFieldReader::Result RegistryFieldReader::longValue(const QString& name, qint32& field) {
    return read(name, field, SettingsValue::toLong);
}

RegistryFieldReader::Result RegistryFieldReader::integer(const QString& name, qint16& field) {
    return read(name, field, SettingsValue::toInteger);
}

RegistryFieldReader::Result RegistryFieldReader::boolean(const QString& name, bool& field) {
    return read(name, field, SettingsValue::toBoolean);
}

} // namespace pellor
