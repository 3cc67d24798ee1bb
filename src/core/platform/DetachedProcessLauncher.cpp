/*
 * Starts a program as a detached process and later checks by id whether it still exists.
 * startDetached returns either the id or the error text.
 */
#include "core/platform/DetachedProcessLauncher.h"

#include <QProcess>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace pellor {

LaunchResult DetachedProcessLauncher::startDetached(const QString& program,
                                                    const QStringList& arguments,
                                                    const QString& workingFolder) {
    LaunchResult result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    // The started program reads end of file at once instead of the editor's input.
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    result.started = process.startDetached(&pid);
    if (result.started)
        result.processId = pid;
    else
        result.errorString = process.errorString();
    return result;
}

bool DetachedProcessLauncher::isRunning(qint64 processId) {
    if (processId <= 0)
        return false;
    // Signal 0 only probes the id. EPERM means the process exists but may not be signalled, so it
    // counts as running.
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

} // namespace pellor
