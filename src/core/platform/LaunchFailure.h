#pragma once

#include <QString>

namespace pellor {

class modLocale;

// Why a program could not be started, in words a user can act on: what is missing or wrong,
// and where, instead of the text of the failed system call ("…/PellorTester: execv: No such
// file or directory" becomes "PellorTester is not installed: no program at …/PellorTester.").
class LaunchFailure {
public:
    enum class Reason {
        NotInstalled,        // no file at the path
        NotFoundOnPath,      // a bare name that no folder of PATH holds
        IsFolder,            // the path names a folder
        NotExecutable,       // a file that may not be run
        NeedsMissingProgram, // runnable, but the interpreter or loader it names is missing
        Other,               // anything else: the system's reason is given
    };

    // program: the path started (or a bare name looked up on PATH); systemText: the system's
    // description of the failure (may be empty).
    static Reason reason(const QString& program, const QString& systemText);
    // The text id of the message for a reason (its arguments: %1% the program's file name,
    // %2% its path, %3% the system's reason).
    static int messageId(Reason reason);
    // The message to show, in the current language.
    static QString describe(const modLocale& locale, const QString& program,
                            const QString& systemText);
    // The system's text without the name of the call that failed: "execv: Permission denied"
    // -> "Permission denied".
    static QString plainSystemText(const QString& systemText);
};

} // namespace pellor
