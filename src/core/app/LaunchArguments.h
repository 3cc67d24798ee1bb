#pragma once

#include <QString>
#include <QStringList>

namespace pellor {

// What the editor's command line asks for, read from the arguments the system delivered
// (program name not included):
//
//   PellorConfig [VARIANT] [FILE]      start the variant, opening FILE
//   PellorConfig FILE                  the default variant, opening FILE
//   PellorConfig --help | -h | --version
//
// The variant word itself is chosen as ever (StartUp::chooseVariant over variantArguments()).
// A first argument that holds a "/" or ends in ".plr" or ".plx" (any letter case) is a file,
// never a variant word, so that a desktop can pass a double-clicked file alone. FILE is a
// configuration document (*.plr, opened) or an exported controller (*.plx, imported); a
// "file:" URL is taken as its local path.
class LaunchArguments {
public:
    enum class Action {
        Run,     // start the editor
        Help,    // print usageText() and exit 0
        Version, // print versionText() and exit 0
        Invalid, // print errorString() and a hint to --help, exit 2
    };

    static LaunchArguments parse(const QStringList& arguments);

    Action action() const { return m_action; }
    // What StartUp::chooseVariant() reads: the first argument unless it is the file.
    const QStringList& variantArguments() const { return m_variantArguments; }
    // The file to open as given (a "file:" URL made a path), empty for none.
    const QString& file() const { return m_file; }
    // Why the command line is wrong (Invalid only).
    const QString& errorString() const { return m_error; }

    // True for an argument that names a file rather than a variant (see above).
    static bool namesFile(const QString& argument);

    static QString usageText(const QString& programName);
    static QString versionText(const QString& programName, const QString& version);

    // The exit codes of the editor.
    enum ExitCode {
        ExitSuccess = 0,
        ExitFailure = 1, // could not start, or the running editor did not take the file
        ExitUsage = 2,   // a wrong command line
    };

private:
    Action m_action = Action::Run;
    QStringList m_variantArguments;
    QString m_file;
    QString m_error;
};

} // namespace pellor
