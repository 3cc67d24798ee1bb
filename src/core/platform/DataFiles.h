#pragma once

#include <QString>
#include <QStringList>

namespace pellor {

// The read-only files that ship with the program (the language files, the script editor's
// keyword file, the manuals). In the build tree they lie beside the executable; installed,
// they lie in the data folder (<prefix>/share/pellorconfig), found relative to the executable
// so that a package unpacked anywhere finds its own files, and last at the data folder the
// build was configured to install into.
class DataFiles {
public:
    // The folders searched, in that order, each ending in "/": the program folder, the data
    // folder relative to it, the configured data folder (duplicates dropped).
    static QStringList folders(const QString& programFolder);
    // folders() of the running program.
    static QStringList folders();

    // The full path of name (a file or folder relative to a data folder, "VBScript.lng",
    // "LangRes/LangRes_1033.qm") in the first folder that holds it; empty when none does.
    static QString locate(const QString& name, const QStringList& folders);
    static QString locate(const QString& name);

    // One line that names what is missing and every place looked at:
    // "LangRes/LangRes_1033.qm is missing: looked for /a/LangRes/LangRes_1033.qm and ...".
    static QString missingText(const QString& name, const QStringList& folders);
};

} // namespace pellor
