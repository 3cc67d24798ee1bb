/*
 * Reads typed values from a profile the reader holds by reference, so the profile must outlive it.
 * Every typed getter fetches its text through text(), with the caller's default, and converts it.
 * On a failed conversion it logs a warning naming the profile file, section and key, then returns
 * std::nullopt.
 */
#include "core/settings/ProfileFieldReader.h"

#include "core/settings/SettingsValue.h"
#include "core/profile/clsProfile.h"
#include "core/platform/NumberText.h"
#include "core/platform/PellorLog.h"

namespace pellor {

void ProfileFieldReader::report(const QString& section, const QString& key,
                                const QString& text) const {
    // Only the first 80 characters of the bad text are logged, so a long value stays within one
    // log line.
    qCWarning(lcPellor).noquote() << "Profile" << m_profile.FileName() << "section" << section
                                  << "key" << key << "holds" << text.left(80)
                                  << "which is not a valid setting";
}

QString ProfileFieldReader::text(const QString& section, const QString& key,
                                 const QString& defVal) const {
    // defVal is passed straight to GetString. The getters below convert whatever comes back,
    // default included.
    return m_profile.GetString(section, key, defVal);
}

std::optional<qint32> ProfileFieldReader::longValue(const QString& section, const QString& key,
                                                    const QString& defVal) const {
    const QString value = text(section, key, defVal);
    // A default text that cannot be converted is reported just like a bad stored value.
    const std::optional<qint32> n = SettingsValue::toLong(value);
    if (!n)
        report(section, key, value);
    return n;
}

std::optional<qint16> ProfileFieldReader::integer(const QString& section, const QString& key,
                                                  const QString& defVal) const {
    const QString value = text(section, key, defVal);
    const std::optional<qint16> n = SettingsValue::toInteger(value);
    if (!n)
        report(section, key, value);
    return n;
}

std::optional<bool> ProfileFieldReader::boolean(const QString& section, const QString& key,
                                                const QString& defVal) const {
    const QString value = text(section, key, defVal);
    const std::optional<bool> b = SettingsValue::toBoolean(value);
    if (!b)
        report(section, key, value);
    return b;
}

std::optional<bool> ProfileFieldReader::flag(const QString& section, const QString& key,
                                             const QString& defVal) const {
    const QString value = text(section, key, defVal);
    // Unlike the other getters, this one does not go through SettingsValue. "True" fails and is
    // reported; "1" gives true, and "2" or "0" give false.
    const std::optional<double> n = NumberText::parse(value);
    if (!n) {
        report(section, key, value);
        return std::nullopt;
    }
    return *n == 1.0;
}

} // namespace pellor
