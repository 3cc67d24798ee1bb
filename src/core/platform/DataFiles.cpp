/*
 * Builds the ordered list of folders that hold the shipped read-only files and finds a named file
 * in the first folder that has it. folders() gives every candidate a trailing slash and drops
 * duplicates, so locate() can join folder and name by plain concatenation. missingText() walks the
 * same list to name every path that was tried.
 */
#include "core/platform/DataFiles.h"

#include "core/platform/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>

// Set by the build from the install folders: the data folder relative to the folder of the
// executables, and the data folder itself.
#ifndef PELLOR_DATA_RELATIVE
#define PELLOR_DATA_RELATIVE "../share/pellorconfig"
#endif
#ifndef PELLOR_DATA_INSTALLED
#define PELLOR_DATA_INSTALLED "/usr/local/share/pellorconfig"
#endif

namespace pellor {

QStringList DataFiles::folders(const QString& programFolder) {
    const QString program = ProgramPaths::withTrailingSlash(programFolder);
    // cleanPath resolves the "../" against the program folder: "/opt/p/bin/" plus
    // "../share/pellorconfig" gives "/opt/p/share/pellorconfig". It also drops the trailing slash,
    // which the loop below adds back.
    const QStringList candidates{
        program,
        QDir::cleanPath(program + QStringLiteral(PELLOR_DATA_RELATIVE)),
        QDir::cleanPath(QStringLiteral(PELLOR_DATA_INSTALLED)),
    };
    QStringList result;
    for (const QString& folder : candidates) {
        const QString withSlash = ProgramPaths::withTrailingSlash(folder);
        // Comparing the slashed forms catches a program folder that is also the configured data
        // folder.
        if (!result.contains(withSlash))
            result.append(withSlash);
    }
    return result;
}

QStringList DataFiles::folders() {
    return folders(ProgramPaths::folder());
}

QString DataFiles::locate(const QString& name, const QStringList& folders) {
    if (name.isEmpty())
        return {};
    for (const QString& folder : folders) {
        const QString path = folder + name;
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString DataFiles::locate(const QString& name) {
    return locate(name, folders());
}

QString DataFiles::missingText(const QString& name, const QStringList& folders) {
    QStringList tried;
    for (const QString& folder : folders)
        tried.append(QDir::toNativeSeparators(folder + name));
    return QStringLiteral("%1 is missing: looked for %2").arg(name, tried.join(QStringLiteral(", ")));
}

} // namespace pellor
