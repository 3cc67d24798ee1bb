/*
 * Loads and saves the server settings through clsPellorData. Tovan uses profile target 4; every
 * other variant uses registry target 1. A registry save runs as a transaction: it backs up the
 * existing key to temp.hiv, deletes and rewrites the key, and on failure either restores the
 * backup or removes what was written. The modified flag in ProgramState is cleared only after a
 * successful load or save.
 */
#include "core/settings/ServerSettingsTransaction.h"

#include "core/app/ProgramState.h"
#include "core/settings/clsPellorData.h"
#include "core/registry/clsRegKey.h"
#include "core/platform/PellorLog.h"
#include "core/platform/ProgramPaths.h"

#include <QDir>
#include <QFile>

namespace pellor {

namespace {
// The targets passed to ReadInfo and WriteInfo.
constexpr qint32 kRegistryTarget = 1;
constexpr qint32 kTovanProfileTarget = 4;
} // namespace

ServerSettingsTransaction::ServerSettingsTransaction(clsPellorData& data,
                                                     const ProgramVariant& variant,
                                                     RegistryBackend& registry, ProgramState& state)
    : m_data(data), m_variant(variant), m_registry(registry), m_state(state) {}

QString ServerSettingsTransaction::backupFilePath() {
    return ProgramPaths::configFolder() + QStringLiteral("temp.hiv");
}

bool ServerSettingsTransaction::LoadRegData() {
    bool ok = false;
    if (m_variant.number == ProgramVariant::Tovan) {
        m_data.ReadReadTovanRegInfo(); // legacy values; their absence is no failure
        ok = m_data.ReadInfo(kTovanProfileTarget);
    } else {
        ok = m_data.ReadInfo(kRegistryTarget);
    }
    // A failed load leaves the modified flag as it was.
    if (ok)
        m_state.setModified(false);
    return ok;
}

bool ServerSettingsTransaction::SaveRegData() {
    if (m_variant.number == ProgramVariant::Tovan) {
        if (!m_data.WriteInfo(kTovanProfileTarget))
            return false;
        m_state.setModified(false);
        return true;
    }

    // A backup left by an interrupted save is older than the key: never restore from it.
    const QString backup = backupFilePath();
    // The config folder is created first, so the backup file has somewhere to be written.
    QDir().mkpath(QFileInfo(backup).absolutePath());
    // If a leftover backup cannot be removed, the save stops before any registry change.
    if (QFile::exists(backup) && !QFile::remove(backup)) {
        qCWarning(lcPellor) << "an old settings backup cannot be removed:" << backup;
        return false;
    }

    // Without a backup of an existing key, a failed write could not be undone: save nothing.
    bool keyExisted = false;
    {
        clsRegKey key(m_registry);
        const qint32 opened =
            key.OpenReg(HKEY_CLASSES_ROOT, m_variant.registryKey, RegAccess::Read);
        // FileNotFound is the only failure that lets the save go on, as a first save with nothing
        // to back up.
        if (opened == RegError::Success) {
            keyExisted = true;
            const qint32 saved = m_registry.saveKey(key.m_hKey(), backup);
            if (saved != RegError::Success) {
                qCWarning(lcPellor) << "the settings key could not be backed up, code" << saved;
                return false;
            }
        } else if (opened != RegError::FileNotFound) {
            qCWarning(lcPellor) << "the settings key cannot be read, code" << opened;
            return false;
        }
    }

    // The key is deleted before writing, so values the data no longer holds do not remain. Because
    // of the short-circuit, WriteInfo runs only after the delete succeeded.
    bool ok = m_data.DeleteRegInfo() == RegError::Success && m_data.WriteInfo(kRegistryTarget);
    if (ok)
        m_state.setModified(false);
    else
        restoreFromBackup(keyExisted);
    // The backup is removed after success and after failure alike. The result of the restore does
    // not change the returned false.
    QFile::remove(backup);
    return ok;
}

bool ServerSettingsTransaction::restoreFromBackup(bool keyExisted) {
    clsRegKey key(m_registry);
    if (!keyExisted) {
        // The key did not exist before this save: take away what the failed write left.
        clsRegKey softwareKey(m_registry);
        const QString path = m_variant.registryKey;
        // For "A\\B\\C", "A\\B" is opened and "C" is deleted. With no backslash, cut is -1, so an
        // empty path is opened and the whole path is deleted.
        const qsizetype cut = path.lastIndexOf(u'\\');
        if (softwareKey.OpenReg(HKEY_CLASSES_ROOT, path.left(qMax<qsizetype>(cut, 0)),
                                RegAccess::AllAccess) != RegError::Success)
            return false;
        return softwareKey.RecurseDeleteKey(path.mid(cut + 1)) == RegError::Success;
    }
    // DeleteRegInfo may have removed the key, so it is created again before the backup is restored
    // into it.
    if (key.CreateKey(HKEY_CLASSES_ROOT, m_variant.registryKey) != RegError::Success)
        return false;
    const qint32 restored =
        m_registry.restoreKey(key.m_hKey(), backupFilePath(), REG_FORCE_RESTORE);
    if (restored != RegError::Success)
        qCWarning(lcPellor) << "the settings key could not be restored from its backup, code"
                            << restored;
    return restored == RegError::Success;
}

} // namespace pellor
