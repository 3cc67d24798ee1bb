/*
 * Fakes process starts: every call is logged first, so failed launches are recorded too, and
 * started ones get rising ids that stay running until end() removes them.
 */
#include "RecordingLauncher.h"

namespace pellor {

LaunchResult RecordingLauncher::startDetached(const QString& program, const QStringList& arguments,
                                              const QString& workingFolder) {
    launches.append({program, arguments, workingFolder});
    LaunchResult result;
    if (m_failing.contains(program)) {
        result.errorString = m_failing.value(program);
        return result;
    }
    result.started = true;
    // Ids start at 1000, so the first start gets 1000, the next 1001, and so on.
    result.processId = m_nextId++;
    m_running.insert(result.processId);
    return result;
}

bool RecordingLauncher::isRunning(qint64 processId) {
    ++runningChecks;
    return m_running.contains(processId);
}

} // namespace pellor
