#pragma once

#include "core/platform/ProcessLauncher.h"

namespace pellor {

// Starts programs with QProcess::startDetached: they inherit the environment of the editor
// and keep running when it ends.
class DetachedProcessLauncher : public ProcessLauncher {
public:
    LaunchResult startDetached(const QString& program, const QStringList& arguments,
                               const QString& workingFolder = QString()) override;
    // True while a process of that id exists (a detached process is no child of ours, so
    // its exit code cannot be read; its disappearance is what ends the wait).
    bool isRunning(qint64 processId) override;
};

} // namespace pellor
