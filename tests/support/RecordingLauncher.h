#pragma once

#include "core/platform/ProcessLauncher.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

namespace pellor {

// A launcher for tests: records what would have been started and starts nothing. Programs
// named in failing do not start (with the error text given); started processes count as
// running until the test ends them.
class RecordingLauncher : public ProcessLauncher {
public:
    struct Launch {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };

    LaunchResult startDetached(const QString& program, const QStringList& arguments,
                               const QString& workingFolder = QString()) override;
    bool isRunning(qint64 processId) override;

    void fail(const QString& program, const QString& error) { m_failing.insert(program, error); }
    void end(qint64 processId) { m_running.remove(processId); }

    QList<Launch> launches;
    // How often isRunning was asked.
    int runningChecks = 0;

private:
    QHash<QString, QString> m_failing;
    QSet<qint64> m_running;
    qint64 m_nextId = 1000;
};

} // namespace pellor
