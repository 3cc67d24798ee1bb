/*
 * Serves registry calls from one text file that holds a tree of keys and values. Handles are
 * numbers mapped in m_open to a key path and the access mask given at open time. Each call
 * resolves its handle, checks the access bits it needs and looks the path up again in the current
 * tree, so a key deleted meanwhile gives KeyDeleted. currentTree rereads the file on every call
 * and reparses only when the file's bytes or existence changed. Every edit goes through change(),
 * which locks, reloads, edits the tree and, when the tree changed, rewrites the whole file.
 */
#include "core/registry/FileRegistry.h"

#include "core/platform/ProgramPaths.h"

#include "core/registry/RegistryTextReader.h"
#include "core/registry/RegistryTextWriter.h"
#include "core/platform/PellorLog.h"
#include "core/platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <unistd.h>

namespace pellor {

namespace {

// How long change() waits for the lock file.
constexpr int kLockTimeoutMs = 10000;

// Tab is the only character below U+0020 allowed in value names.
bool hasControlCharacter(const QString& name) {
    for (const QChar c : name) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return true;
    }
    return false;
}

// The names of a key path relative to an open key; the empty path is the key itself.
qint32 splitKeyPath(const QString& subKey, QStringList* names) {
    names->clear();
    if (subKey.isEmpty())
        return RegError::Success;
    QStringList parts = subKey.split(QLatin1Char('\\'));
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast(); // a trailing backslash
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > RegMaxKeyNameLength)
            return RegError::InvalidParameter;
        for (const QChar c : part) {
            if (c.unicode() < 0x20)
                return RegError::InvalidParameter;
        }
    }
    *names = parts;
    return RegError::Success;
}

bool isTextType(quint32 type) {
    return type == RegType::Sz || type == RegType::ExpandSz || type == RegType::MultiSz;
}

bool isUtf8(const QByteArray& bytes) {
    // Stateless decoding judges the bytes alone, so any invalid sequence sets hasError.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

// A per-segment prefix test that ignores case: a path A, b, C starts with a, B, but a single
// segment AB does not start with A.
bool startsWith(const QStringList& path, const QStringList& prefix) {
    if (path.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (path.at(i).compare(prefix.at(i), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// Only a permissions failure maps to AccessDenied. Every other error gets the caller's code.
qint32 codeOfFileError(QFileDevice::FileError error, qint32 otherwise) {
    return error == QFileDevice::PermissionsError ? RegError::AccessDenied : otherwise;
}

// Reads a whole file; a missing file is no error (exists is set to false).
qint32 readWholeFile(const QString& path, QByteArray* text, bool* exists, QString* error) {
    text->clear();
    const QFileInfo info(path);
    *exists = info.exists();
    if (!*exists)
        return RegError::Success;
    // A folder at the path is an error rather than a missing file, so it is never taken for an
    // empty registry.
    if (info.isDir()) {
        *error = QStringLiteral("%1: is a folder, not a file").arg(path);
        return RegError::CannotRead;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return codeOfFileError(file.error(), RegError::CannotRead);
    }
    *text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return RegError::CannotRead;
    }
    return RegError::Success;
}

} // namespace

FileRegistry::FileRegistry(QString filePath) : m_filePath(std::move(filePath)) {}

QString FileRegistry::defaultPath() {
    // A non-empty PELLOR_REGISTRY environment variable overrides the file in the configuration
    // folder. An empty one is ignored.
    const QString configured = qEnvironmentVariable("PELLOR_REGISTRY");
    if (!configured.isEmpty())
        return configured;
    return ProgramPaths::configFolder() + QStringLiteral("registry.reg");
}

// Records the message for later reporting and logs it, then passes the code through, so callers
// can return fail(...) directly.
qint32 FileRegistry::fail(qint32 code, const QString& what) {
    m_lastError = what;
    qCWarning(lcPellor).noquote() << "Registry:" << what;
    return code;
}

RegKeyHandle FileRegistry::newHandle(const QStringList& path, quint32 access) {
    // Handle numbers come from a counter that is incremented on every open.
    const RegKeyHandle handle = m_nextHandle++;
    m_open.insert(handle, {path, access});
    return handle;
}

qint32 FileRegistry::resolve(RegKeyHandle key, quint32 neededAccess, QStringList* path) const {
    // HKEY_CLASSES_ROOT stands for the tree root. It needs no open and passes every access check.
    if (key == HKEY_CLASSES_ROOT) {
        path->clear();
        return RegError::Success;
    }
    const auto it = m_open.constFind(key);
    if (it == m_open.constEnd())
        return RegError::InvalidHandle;
    // Every bit of neededAccess must be in the mask given at open time. A needed mask of 0, which
    // openKey, deleteKey, saveKey and restoreKey pass, only checks that the handle is open.
    if ((it->access & neededAccess) != neededAccess)
        return RegError::AccessDenied;
    *path = it->path;
    return RegError::Success;
}

qint32 FileRegistry::currentTree(RegistryKeyNode** root) {
    QByteArray text;
    bool exists = false;
    QString error;
    // A missing file succeeds here with exists set to false, and it becomes an empty tree.
    if (const qint32 rc = readWholeFile(m_filePath, &text, &exists, &error))
        return fail(rc, error);
    // The file is reread on every call. The parsed tree is reused only when both its existence and
    // its bytes match the last parse, so changes made by other processes show up at once.
    if (m_tree && exists == m_treeFileExists && text == m_treeText) {
        *root = m_tree.get();
        m_lastError.clear();
        return RegError::Success;
    }
    // The old tree is dropped before parsing. After a parse failure no stale tree is cached, and
    // every later call tries the file again.
    m_tree.reset();
    auto tree = std::make_unique<RegistryKeyNode>();
    if (exists) {
        RegistryTextReader reader(m_filePath);
        if (!reader.read(text, *tree)) {
            m_lastError = reader.errorString();
            // The warning is logged once for each distinct bad content, while m_lastError is set
            // on every failing call.
            if (text != m_reportedBadText) {
                m_reportedBadText = text;
                qCWarning(lcPellor).noquote()
                    << "Registry file cannot be parsed and is left as it is:" << m_lastError;
            }
            return RegError::BadDatabase;
        }
    }
    m_tree = std::move(tree);
    m_treeText = text;
    m_treeFileExists = exists;
    m_lastError.clear();
    *root = m_tree.get();
    return RegError::Success;
}

qint32 FileRegistry::keyNode(const QStringList& path, RegistryKeyNode** node) {
    RegistryKeyNode* root = nullptr;
    if (const qint32 rc = currentTree(&root))
        return rc;
    *node = root->find(path);
    return *node ? RegError::Success : RegError::KeyDeleted;
}

qint32 FileRegistry::change(const Change& apply) {
    const QFileInfo info(m_filePath);
    // The folder is created first because the lock file lives next to the registry file.
    if (!QDir().mkpath(info.absolutePath()))
        return fail(RegError::CannotWrite,
                    QStringLiteral("%1: cannot create the folder").arg(info.absolutePath()));

    QLockFile lock(m_filePath + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockTimeoutMs)) {
        const QString why = lock.error() == QLockFile::LockFailedError
                                ? QStringLiteral("locked by another process")
                                : QStringLiteral("cannot create the lock file");
        return fail(lock.error() == QLockFile::PermissionError ? RegError::AccessDenied
                                                               : RegError::CannotWrite,
                    QStringLiteral("%1: %2").arg(m_filePath, why));
    }

    RegistryKeyNode* root = nullptr;
    // The tree is reloaded under the lock, so the callback sees any change another process made
    // before the lock was taken.
    if (const qint32 rc = currentTree(&root))
        return rc;
    bool changed = false;
    const qint32 rc = apply(*root, changed);
    // A successful callback that leaves changed false writes nothing and returns Success.
    if (rc != RegError::Success || !changed) {
        if (rc != RegError::Success)
            m_tree.reset(); // it may be half changed: read the file again next time
        return rc;
    }

    const QByteArray text = RegistryTextWriter::registryText(*root);
    QSaveFile file(m_filePath);
    QString error;
    bool written = file.open(QIODevice::WriteOnly);
    if (written)
        written = RegistryTextWriter::write(file, text, &error);
    else
        error = file.errorString();
    if (written)
        written = SafeFile::commit(file, &error);
    if (!written) {
        // The new text goes to a temporary file that replaces the old one only on commit. On
        // failure the old file stays, and the cached tree, which already holds the edit, is
        // dropped.
        m_tree.reset();
        return fail(codeOfFileError(file.error(), RegError::CannotWrite),
                    QStringLiteral("%1: cannot be written: %2").arg(m_filePath, error));
    }
    // The written bytes become the cache key. If the file still holds exactly these bytes, the
    // next currentTree reuses the edited tree without parsing.
    m_treeText = text;
    m_treeFileExists = true;
    return RegError::Success;
}

qint32 FileRegistry::openKey(RegKeyHandle parent, const QString& subKey, quint32 samDesired,
                             RegKeyHandle* result) {
    if (!result)
        return RegError::InvalidParameter;
    QStringList path;
    QStringList names;
    // Opening needs no rights on the parent. samDesired is only stored, for checks on later calls
    // made with the new handle.
    if (const qint32 rc = resolve(parent, 0, &path))
        return rc;
    if (const qint32 rc = splitKeyPath(subKey, &names))
        return rc;
    RegistryKeyNode* node = nullptr;
    if (const qint32 rc = keyNode(path, &node))
        return rc;
    for (const QString& name : names) {
        node = node->child(name);
        if (!node)
            return RegError::FileNotFound;
        // The stored path uses node->name() for each step, so later lookups go by the tree's own
        // spelling of each name.
        path.append(node->name());
    }
    *result = newHandle(path, samDesired);
    return RegError::Success;
}

qint32 FileRegistry::createKey(RegKeyHandle parent, const QString& subKey, quint32 options,
                               quint32 samDesired, RegKeyHandle* result, quint32* disposition) {
    // options has no effect in this store.
    Q_UNUSED(options);
    if (!result)
        return RegError::InvalidParameter;
    QStringList base;
    QStringList names;
    if (const qint32 rc = resolve(parent, RegAccess::CreateSubKey, &base))
        return rc;
    if (const qint32 rc = splitKeyPath(subKey, &names))
        return rc;
    if (base.size() + names.size() > RegMaxKeyDepth)
        return RegError::InvalidParameter; // deeper than a registry key can lie

    // An existing key is opened without touching the file.
    RegistryKeyNode* node = nullptr;
    if (const qint32 rc = keyNode(base, &node))
        return rc;
    QStringList path = base;
    // Walks as far as existing keys reach. node ends null when any name is missing, and path then
    // holds only the prefix that was found, which the callback rebuilds.
    for (const QString& name : names) {
        node = node ? node->child(name) : nullptr;
        if (node)
            path.append(node->name());
    }
    bool created = false;
    if (!node) {
        // Under the lock the walk restarts from base. addChild yields the child with that name,
        // and c tells whether it had to be added. If another process created the whole path
        // meanwhile, changed stays false and nothing is written.
        const qint32 rc = change([&](RegistryKeyNode& root, bool& changed) {
            RegistryKeyNode* n = root.find(base);
            if (!n)
                return RegError::KeyDeleted;
            path = base;
            for (const QString& name : names) {
                bool c = false;
                n = n->addChild(name, &c);
                created = created || c;
                path.append(n->name());
            }
            changed = created;
            return RegError::Success;
        });
        if (rc != RegError::Success)
            return rc;
    }
    *result = newHandle(path, samDesired);
    // disposition reports CreatedNewKey only when this call added at least one key.
    if (disposition)
        *disposition = created ? RegDisposition::CreatedNewKey : RegDisposition::OpenedExistingKey;
    return RegError::Success;
}

qint32 FileRegistry::closeKey(RegKeyHandle key) {
    // Closing HKEY_CLASSES_ROOT does nothing. Any other unknown or already closed handle gives
    // InvalidHandle.
    if (key == HKEY_CLASSES_ROOT)
        return RegError::Success;
    return m_open.remove(key) ? RegError::Success : RegError::InvalidHandle;
}

qint32 FileRegistry::queryValue(RegKeyHandle key, const QString& name, quint32* type,
                                QByteArray* data) {
    QStringList path;
    if (const qint32 rc = resolve(key, RegAccess::QueryValue, &path))
        return rc;
    RegistryKeyNode* node = nullptr;
    if (const qint32 rc = keyNode(path, &node))
        return rc;
    const RegistryValue* value = node->value(name);
    // A missing value gives FileNotFound, while a missing key, found by keyNode, gives KeyDeleted.
    if (!value)
        return RegError::FileNotFound;
    // type and data may each be null, to ask only whether the value exists or for just one part of
    // it.
    if (type)
        *type = value->type;
    if (data)
        *data = value->data;
    return RegError::Success;
}

qint32 FileRegistry::setValue(RegKeyHandle key, const QString& name, quint32 type,
                              const QByteArray& data) {
    QStringList path;
    if (const qint32 rc = resolve(key, RegAccess::SetValue, &path))
        return rc;
    // These checks run before the lock is taken. An over-long name, or one with a control
    // character other than tab, gives InvalidParameter. Text types (Sz, ExpandSz, MultiSz) must
    // hold valid UTF-8.
    if (name.size() > RegMaxValueNameLength || hasControlCharacter(name))
        return RegError::InvalidParameter;
    if (isTextType(type) && !isUtf8(data))
        return RegError::InvalidData;
    return change([&](RegistryKeyNode& root, bool& changed) {
        RegistryKeyNode* node = root.find(path);
        if (!node)
            return RegError::KeyDeleted;
        const RegistryValue* old = node->value(name);
        // Writing the same type and data again leaves changed false, so the file is not rewritten.
        changed = !old || old->type != type || old->data != data;
        if (changed)
            node->setValue(name, type, data);
        return RegError::Success;
    });
}

qint32 FileRegistry::deleteValue(RegKeyHandle key, const QString& name) {
    QStringList path;
    if (const qint32 rc = resolve(key, RegAccess::SetValue, &path))
        return rc;
    return change([&](RegistryKeyNode& root, bool& changed) {
        RegistryKeyNode* node = root.find(path);
        if (!node)
            return RegError::KeyDeleted;
        // A value that is not there gives FileNotFound, and with changed false nothing is written.
        changed = node->removeValue(name);
        return changed ? RegError::Success : RegError::FileNotFound;
    });
}

qint32 FileRegistry::deleteKey(RegKeyHandle key, const QString& subKey) {
    QStringList path;
    QStringList names;
    if (const qint32 rc = resolve(key, 0, &path))
        return rc;
    if (const qint32 rc = splitKeyPath(subKey, &names))
        return rc;
    // An empty subKey would name the open key itself, which this call does not delete.
    if (names.isEmpty())
        return RegError::InvalidParameter;
    return change([&](RegistryKeyNode& root, bool& changed) {
        RegistryKeyNode* parent = root.find(path);
        if (!parent)
            return RegError::KeyDeleted;
        // The last name is split off and the rest leads to the parent. For example, A\B\C finds
        // A\B under the handle's key and removes its child C.
        const QString last = names.takeLast();
        parent = parent->find(names);
        RegistryKeyNode* target = parent ? parent->child(last) : nullptr;
        if (!target)
            return RegError::FileNotFound;
        // A key that still has subkeys is refused with AccessDenied. Values alone do not block the
        // deletion.
        if (!target->children().empty())
            return RegError::AccessDenied;
        changed = parent->removeChild(last);
        return RegError::Success;
    });
}

qint32 FileRegistry::enumKey(RegKeyHandle key, quint32 index, QString* name) {
    QStringList path;
    if (const qint32 rc = resolve(key, RegAccess::EnumerateSubKeys, &path))
        return rc;
    RegistryKeyNode* node = nullptr;
    if (const qint32 rc = keyNode(path, &node))
        return rc;
    // Indexes follow the tree's child order, and an index at or past the count gives NoMoreItems.
    // Each call rereads the file, so a change between calls can shift entries.
    if (index >= node->children().size())
        return RegError::NoMoreItems;
    if (name)
        *name = node->children().at(index)->name();
    return RegError::Success;
}

qint32 FileRegistry::enumValue(RegKeyHandle key, quint32 index, QString* name) {
    QStringList path;
    if (const qint32 rc = resolve(key, RegAccess::QueryValue, &path))
        return rc;
    RegistryKeyNode* node = nullptr;
    if (const qint32 rc = keyNode(path, &node))
        return rc;
    // Same scheme as enumKey, but over values, and it needs QueryValue rather than
    // EnumerateSubKeys.
    if (index >= quint32(node->values().size()))
        return RegError::NoMoreItems;
    if (name)
        *name = node->values().at(index).name;
    return RegError::Success;
}

qint32 FileRegistry::queryInfoKey(RegKeyHandle key, RegistryKeyInfo* info) {
    QStringList path;
    if (const qint32 rc = resolve(key, RegAccess::QueryValue, &path))
        return rc;
    RegistryKeyNode* node = nullptr;
    if (const qint32 rc = keyNode(path, &node))
        return rc;
    RegistryKeyInfo result;
    result.subKeys = quint32(node->children().size());
    // The name maxima count UTF-16 characters and the data maximum counts bytes. A key without
    // subkeys or values keeps RegistryKeyInfo's initial values.
    for (const auto& child : node->children())
        result.maxSubKeyLength = std::max(result.maxSubKeyLength, quint32(child->name().size()));
    result.values = quint32(node->values().size());
    for (const RegistryValue& value : node->values()) {
        result.maxValueNameLength = std::max(result.maxValueNameLength, quint32(value.name.size()));
        result.maxValueDataLength = std::max(result.maxValueDataLength, quint32(value.data.size()));
    }
    // info may be null, and the call then only checks that the key can be read.
    if (info)
        *info = result;
    return RegError::Success;
}

qint32 FileRegistry::saveKey(RegKeyHandle key, const QString& filePath) {
    QStringList path;
    if (const qint32 rc = resolve(key, 0, &path))
        return rc;
    RegistryKeyNode* node = nullptr;
    if (const qint32 rc = keyNode(path, &node))
        return rc;
    const QFileInfo info(filePath);
    // isSymLink also catches a link whose target is missing, which exists() reports as absent, so
    // nothing is ever written through a link.
    if (info.exists() || info.isSymLink())
        return RegError::AlreadyExists;
    if (!info.absoluteDir().exists())
        return RegError::PathNotFound;

    const QByteArray text = RegistryTextWriter::subtreeText(*node, path);
    QFile file(filePath);
    // NewOnly makes the open fail if the file appeared after the check above, and that case still
    // returns AlreadyExists.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(filePath))
            return RegError::AlreadyExists;
        return fail(codeOfFileError(file.error(), RegError::CannotWrite),
                    QStringLiteral("%1: %2").arg(filePath, file.errorString()));
    }
    QString error;
    // flush and fsync put the data on disk before success is returned.
    bool written = RegistryTextWriter::write(file, text, &error) && file.flush() &&
                   ::fsync(file.handle()) == 0;
    if (!written) {
        if (error.isEmpty())
            error = file.errorString();
        file.close();
        // A partly written file is removed, so no truncated export is left behind.
        file.remove();
        return fail(RegError::CannotWrite, QStringLiteral("%1: %2").arg(filePath, error));
    }
    return RegError::Success;
}

qint32 FileRegistry::restoreKey(RegKeyHandle key, const QString& filePath, quint32 flags) {
    QStringList path;
    if (const qint32 rc = resolve(key, 0, &path))
        return rc;

    QByteArray text;
    bool exists = false;
    QString error;
    if (const qint32 rc = readWholeFile(filePath, &text, &exists, &error))
        return fail(rc, error);
    if (!exists)
        return RegError::FileNotFound;
    RegistryKeyNode saved;
    RegistryTextReader reader(filePath);
    if (!reader.read(text, saved))
        return fail(RegError::BadDatabase, reader.errorString());
    // The first key in the file is taken as the saved key, and every other key must lie under it.
    // A file holding two unrelated trees is therefore rejected.
    if (reader.keyPaths().isEmpty())
        return fail(RegError::BadDatabase, QStringLiteral("%1: holds no key").arg(filePath));
    const QStringList savedPath = reader.keyPaths().first();
    for (const QStringList& keyPath : reader.keyPaths()) {
        if (!startsWith(keyPath, savedPath))
            return fail(RegError::BadDatabase,
                        QStringLiteral("%1: holds keys outside the saved key").arg(filePath));
    }
    RegistryKeyNode* source = saved.find(savedPath);
    // The target path's length plus source->depth() must not exceed RegMaxKeyDepth.
    if (path.size() + source->depth() > RegMaxKeyDepth)
        return fail(RegError::BadDatabase,
                    QStringLiteral("%1: its keys would lie more than %2 levels deep")
                        .arg(filePath)
                        .arg(RegMaxKeyDepth));

    // Without REG_FORCE_RESTORE, any other open handle at or below the target key blocks the
    // restore with AccessDenied. The handle passed in is exempt.
    if (!(flags & REG_FORCE_RESTORE)) {
        for (auto it = m_open.cbegin(); it != m_open.cend(); ++it) {
            if (it.key() != key && startsWith(it->path, path))
                return RegError::AccessDenied;
        }
    }
    return change([&](RegistryKeyNode& root, bool& changed) {
        RegistryKeyNode* target = root.find(path);
        if (!target)
            return RegError::KeyDeleted;
        // takeContent gives the target key the content of the saved key. changed is set without
        // any comparison, so a restore always rewrites the file.
        target->takeContent(*source);
        changed = true;
        return RegError::Success;
    });
}

} // namespace pellor
