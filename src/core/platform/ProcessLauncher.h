#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace pellor {

// The result of starting a program without waiting for it.
struct LaunchResult {
    bool started = false;
    qint64 processId = 0;
    // Why it could not be started (the system's description), empty when it was.
    QString errorString;
};

// Starts programs that live on by themselves (companion tools, server registration, the
// document viewer) and tells whether a process started that way is still running.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    virtual LaunchResult startDetached(const QString& program, const QStringList& arguments,
                                       const QString& workingFolder = QString()) = 0;
    virtual bool isRunning(qint64 processId) = 0;
};

} // namespace pellor
