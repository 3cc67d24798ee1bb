/*
 * Opens an existing file by starting the opener program detached through a ProcessLauncher and
 * returns the started process's id. ShellEnd then polls that id until it ends, calling the event
 * callback between looks. The process being watched is the opener program that was started.
 */
#include "core/platform/clsShowGuide.h"

#include "core/platform/PellorLog.h"
#include "core/platform/ProcessLauncher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

namespace pellor {

clsShowGuide::clsShowGuide(ProcessLauncher& launcher, std::function<void()> processEvents,
                           QString opener)
    : m_launcher(launcher), m_processEvents(std::move(processEvents)), m_opener(std::move(opener)) {
    // Without a callback, each pause handles pending events for up to 50 ms and then sleeps 20 ms,
    // so the wait loop does not spin the processor.
    if (!m_processEvents)
        m_processEvents = [] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        };
}

qint64 clsShowGuide::ShellStart(qint64 lngOwnerhWnd, const QString& strVerb,
                                const QString& strExecPath, int WindowStyle) {
    Q_UNUSED(lngOwnerhWnd);
    Q_UNUSED(WindowStyle);
    // An empty verb counts as "open"; any other verb, in any letter case, is refused.
    if (!strVerb.isEmpty() && strVerb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0) {
        qCWarning(lcPellor).noquote() << "clsShowGuide.ShellStart - verb not supported:" << strVerb;
        return 0;
    }
    // The viewer reports a missing file only in a window of its own; it is refused here so
    // that the caller can say so.
    if (strExecPath.isEmpty() || !QFileInfo::exists(strExecPath)) {
        qCWarning(lcPellor).noquote() << "clsShowGuide.ShellStart - no such file:" << strExecPath;
        return 0;
    }
    // The path is one argument, so spaces in it need no quoting. No working folder is given.
    const LaunchResult r = m_launcher.startDetached(m_opener, {strExecPath});
    // A started process without a positive id is also treated as a failure, so 0 always means no
    // process.
    if (!r.started || r.processId <= 0) {
        qCWarning(lcPellor).noquote() << "clsShowGuide.ShellStart -" << r.errorString;
        return 0;
    }
    return r.processId;
}

void clsShowGuide::ShellEnd(qint64 lhProcess) {
    if (lhProcess <= 0) {
        qCWarning(lcPellor).noquote() << "clsShowGuide.ShellEnd - no process" << lhProcess;
        return;
    }
    // There is no time limit: the loop ends only when the launcher reports that the process is no
    // longer running.
    while (m_launcher.isRunning(lhProcess))
        m_processEvents();
}

} // namespace pellor
