/*
 * Wraps one key handle of a RegistryBackend and converts between QVariant values and the typed
 * bytes the backend stores. The open, create and close calls keep m_key as the single held handle,
 * closing the old one only after a new one is obtained; value calls then act on m_key. Reads
 * decode UTF-8 up to the first NUL, text writes append one NUL, and numbers travel as 4
 * little-endian bytes. RecurseDeleteKey walks and deletes the subtree through a second object on
 * the same backend.
 */
#include "core/registry/clsRegKey.h"

#include "core/platform/Utf8Text.h"

#include "core/platform/EnvironmentStrings.h"
#include "core/platform/NumberText.h"

#include <cmath>

namespace pellor {

namespace {

// Text of registry data: the bytes up to the first NUL.
QString textBeforeNul(const QByteArray& data) {
    // With no NUL the whole data is text; "ab\0cd" gives "ab".
    const qsizetype nul = data.indexOf('\0');
    return Utf8Text::decode(nul < 0 ? data : data.first(nul));
}

bool isNumber(const QVariant& value) {
    // Character types count as numbers, so they are stored as REG_DWORD and not as text.
    switch (value.typeId()) {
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
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool hasNoText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QByteArrayList:
        return true;
    default:
        return false;
    }
}

QByteArray dwordBytes(qint32 n) {
    // Little-endian: -1 gives ff ff ff ff, and 1024 gives 00 04 00 00.
    const auto u = quint32(n);
    QByteArray bytes(4, '\0');
    for (int b = 0; b < 4; ++b)
        bytes[b] = char((u >> (8 * b)) & 0xff);
    return bytes;
}

} // namespace

qint32 clsRegKey::OpenReg(RegKeyHandle hKeyParent, const QString& lpszKeyName, quint32 samDesired) {
    RegKeyHandle key = 0;
    // Opening first keeps the held key intact when the open fails.
    const qint32 rc = m_registry.openKey(hKeyParent, lpszKeyName, samDesired, &key);
    if (rc != RegError::Success)
        return rc;
    const qint32 closed = CloseReg();
    m_key = key;
    return closed;
}

qint32 clsRegKey::CreateKey(RegKeyHandle hKeyParent, const QString& lpszKeyName, quint32 dwOptions,
                            quint32 samDesired, quint32* lpdwDisposition) {
    RegKeyHandle key = 0;
    quint32 disposition = 0;
    const qint32 rc =
        m_registry.createKey(hKeyParent, lpszKeyName, dwOptions, samDesired, &key, &disposition);
    // The disposition is passed out even when the call fails.
    if (lpdwDisposition)
        *lpdwDisposition = disposition;
    if (rc != RegError::Success)
        return rc;
    CloseReg();
    m_key = key;
    return rc;
}

qint32 clsRegKey::CloseReg() {
    if (m_key == 0)
        return RegError::Success;
    const qint32 rc = m_registry.closeKey(m_key);
    m_key = 0;
    return rc;
}

RegKeyHandle clsRegKey::Detach() {
    const RegKeyHandle key = m_key;
    m_key = 0;
    return key;
}

qint32 clsRegKey::QueryValue(QVariant& value, const QString& lpszValueName) {
    quint32 type = 0;
    QByteArray data;
    if (m_registry.queryValue(m_key, lpszValueName, &type, &data) != RegError::Success)
        return -1;
    switch (type) {
    case RegType::Sz:
        value = textBeforeNul(data);
        return RegError::Success;
    case RegType::ExpandSz:
        value = expandEnvironmentStrings(textBeforeNul(data));
        return RegError::Success;
    case RegType::Binary:
        value = data;
        return RegError::Success;
    case RegType::Dword: {
        // Shorter data is accepted: 2 bytes 34 12 give 0x1234, and the final cast turns ffffffff
        // into -1.
        if (data.size() > 4)
            return RegError::MoreData;
        quint32 n = 0;
        for (qsizetype b = data.size() - 1; b >= 0; --b)
            n = (n << 8) | static_cast<unsigned char>(data.at(b));
        value = qint32(n);
        return RegError::Success;
    }
    case RegType::MultiSz: {
        if (data.size() < 1)
            return -1;
        // Splitting "a\0b\0\0" gives a, b and two empty parts. Only trailing empty parts are
        // dropped, so empty strings inside the list are kept, and data of a single NUL gives an
        // empty list.
        QList<QByteArray> parts = data.split('\0');
        while (!parts.isEmpty() && parts.last().isEmpty())
            parts.removeLast(); // the terminating NULs
        QStringList texts;
        for (const QByteArray& part : parts)
            texts.append(Utf8Text::decode(part));
        value = texts;
        return RegError::Success;
    }
    default:
        return -1;
    }
}

qint32 clsRegKey::SetValue(const QVariant& value, const QString& lpszValueName) {
    // Bool is handled on its own: true is stored as -1 and false as 0.
    if (value.typeId() == QMetaType::Bool)
        return m_registry.setValue(m_key, lpszValueName, RegType::Dword,
                                   dwordBytes(value.toBool() ? -1 : 0));
    if (isNumber(value)) {
        // Every numeric type goes through double, and NumberText::toLong decides the 32-bit value;
        // an empty result is refused with InvalidParameter.
        const std::optional<qint32> n = NumberText::toLong(value.toDouble());
        if (!n)
            return RegError::InvalidParameter;
        return m_registry.setValue(m_key, lpszValueName, RegType::Dword, dwordBytes(*n));
    }
    // Tested before hasNoText and the text fallback, so byte arrays keep their bytes as
    // REG_BINARY.
    if (value.typeId() == QMetaType::QByteArray)
        return m_registry.setValue(m_key, lpszValueName, RegType::Binary, value.toByteArray());
    if (hasNoText(value))
        return RegError::InvalidParameter;
    return m_registry.setValue(m_key, lpszValueName, RegType::Sz,
                               value.toString().toUtf8() + QByteArray(1, '\0'));
}

qint32 clsRegKey::DeleteValue(const QString& lpszValue) {
    return m_registry.deleteValue(m_key, lpszValue);
}

qint32 clsRegKey::DeleteSubKey(const QString& lpszSubKey) {
    return m_registry.deleteKey(m_key, lpszSubKey);
}

qint32 clsRegKey::RecurseDeleteKey(const QString& lpszKey) {
    // An empty name would open the held key itself and empty it before failing.
    if (lpszKey.isEmpty())
        return RegError::InvalidParameter;
    // A second object on the same backend holds the subkey, so m_key stays on the parent for the
    // final DeleteSubKey.
    clsRegKey key(m_registry);
    qint32 rc = key.OpenReg(m_key, lpszKey, RegAccess::AllAccess);
    if (rc != RegError::Success)
        return rc;
    while (true) {
        QString first;
        // Index 0 is read each time because deleting the first child shifts the rest down. Once
        // enumeration stops succeeding, the subkey itself is deleted from the parent.
        if (m_registry.enumKey(key.m_hKey(), 0, &first) != RegError::Success) {
            rc = DeleteSubKey(lpszKey);
            break;
        }
        // A failed child deletion ends the loop, and its code is returned without deleting this
        // subkey.
        rc = key.RecurseDeleteKey(first);
        if (rc != RegError::Success)
            break;
    }
    key.CloseReg();
    return rc;
}

qint32 clsRegKey::enumNames(bool subKeys, QStringList& result) {
    RegistryKeyInfo info;
    // The count is read once up front, names are then fetched by index, and result is replaced
    // only after every fetch succeeds.
    qint32 rc = m_registry.queryInfoKey(m_key, &info);
    if (rc != RegError::Success)
        return rc;
    const quint32 count = subKeys ? info.subKeys : info.values;
    QStringList names;
    names.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        rc = subKeys ? m_registry.enumKey(m_key, i, &name) : m_registry.enumValue(m_key, i, &name);
        if (rc != RegError::Success)
            return rc;
        names.append(name);
    }
    result = names;
    return RegError::Success;
}

qint32 clsRegKey::EnumSubKeyNames(QStringList& vntKeyNames) {
    return enumNames(true, vntKeyNames);
}

qint32 clsRegKey::EnumValueNames(QStringList& vntValueNames) {
    return enumNames(false, vntValueNames);
}

} // namespace pellor
