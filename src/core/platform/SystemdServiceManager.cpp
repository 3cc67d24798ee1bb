/*
 * Drives systemd units by running systemctl through a ProcessRunner. Every time limit is measured
 * on a WaitClock. queryState runs "systemctl show" and stateFromShow maps its key=value output to
 * ServiceManager's state codes. Start and stop each query first and refuse when the result is
 * negative. They then run the request with whatever is left of one shared time budget. Stop then
 * polls the state while it reads stop pending. The runner and the clock are swappable, so tests
 * can replay canned outcomes and advance time without sleeping.
 */
#include "core/platform/SystemdServiceManager.h"

#include "core/platform/PellorLog.h"
#include "core/platform/QProcessRunner.h"

#include <QMap>
#include <QtGlobal>

#include <algorithm>

namespace pellor {

namespace {

// These values are the ServiceManager state codes that callers compare against.
constexpr qint32 Stopped = 1;
constexpr qint32 StartPending = 2;
constexpr qint32 StopPending = 3;
constexpr qint32 Running = 4;
constexpr qint32 ContinuePending = 5;
constexpr qint32 PausePending = 6;
constexpr qint32 Paused = 7;
constexpr qint32 Unreadable = 0;
constexpr qint32 NoManager = -1;
constexpr qint32 NoService = -2;

// systemctl's exit codes for refused operations (LSB): 4 insufficient privilege, 5 not
// installed (unit not found or not loaded).
constexpr int ExitNoPermission = 4;
constexpr int ExitNotInstalled = 5;

// Each "Key=Value" line becomes one entry, and the value keeps any later '=' characters. Lines
// without '=' or with an empty key are skipped. When a key repeats, the last value wins, because
// QMap::insert replaces.
QMap<QString, QString> properties(const QByteArray& output) {
    QMap<QString, QString> values;
    for (const QByteArray& raw : output.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

} // namespace

// With a null runner or clock, the real QProcessRunner or SteadyWaitClock is used, so production
// callers pass nothing.
SystemdServiceManager::SystemdServiceManager(std::shared_ptr<ProcessRunner> runner,
                                             std::shared_ptr<WaitClock> clock, Scope scope,
                                             QString systemctl)
    : m_runner(runner ? std::move(runner) : std::make_shared<QProcessRunner>()),
      m_clock(clock ? std::move(clock) : std::make_shared<SteadyWaitClock>()), m_scope(scope),
      m_systemctl(std::move(systemctl)) {}

SystemdServiceManager::Scope SystemdServiceManager::scopeFromEnvironment() {
    // An unset variable reads as empty and gives System; " User " gives User after trimming, since
    // the comparison ignores case.
    return qEnvironmentVariable("PELLOR_SERVICE_SCOPE")
                       .trimmed()
                       .compare(QLatin1String("user"), Qt::CaseInsensitive) == 0
               ? Scope::User
               : Scope::System;
}

QString SystemdServiceManager::unitName(const QString& serviceName) {
    return serviceName + QStringLiteral(".service");
}

QStringList SystemdServiceManager::commonArguments() const {
    QStringList args;
    if (m_scope == Scope::User)
        args << QStringLiteral("--user");
    // Appended on every run, so systemctl fails at once instead of waiting for a password prompt.
    args << QStringLiteral("--no-ask-password");
    return args;
}

// The order matters. A systemctl that never started, or that exited nonzero, means the manager
// itself was not reached (-1). A timeout or crash means nothing could be read (0). LoadState is
// checked before ActiveState, so a unit that failed to load reads -2 rather than stopped. For
// example, LoadState=loaded, ActiveState=active and FreezerState=frozen give 7 (paused).
qint32 SystemdServiceManager::stateFromShow(const ProcessOutcome& show) {
    if (!show.started)
        return NoManager;
    if (show.timedOut || show.crashed)
        return Unreadable;
    if (show.exitCode != 0) // no bus, no systemd as the init system, ...
        return NoManager;
    const QMap<QString, QString> p = properties(show.standardOutput);
    const QString load = p.value(QStringLiteral("LoadState"));
    const QString active = p.value(QStringLiteral("ActiveState"));
    if (load == QLatin1String("not-found") || load == QLatin1String("error") ||
        load == QLatin1String("bad-setting"))
        return NoService;
    if (load.isEmpty() || active.isEmpty())
        return Unreadable;
    if (active == QLatin1String("inactive") || active == QLatin1String("failed"))
        return Stopped;
    if (active == QLatin1String("activating"))
        return StartPending;
    if (active == QLatin1String("deactivating"))
        return StopPending;
    if (active == QLatin1String("active") || active == QLatin1String("reloading") ||
        active == QLatin1String("refreshing")) {
        const QString freezer = p.value(QStringLiteral("FreezerState"));
        if (freezer == QLatin1String("frozen"))
            return Paused;
        if (freezer == QLatin1String("freezing"))
            return PausePending;
        if (freezer == QLatin1String("thawing"))
            return ContinuePending;
        return Running;
    }
    return Unreadable;
}

// A run that could not start counts as refused. Success, timeout and crash never count as refused.
// Exit codes 4 and 5 do. Any other nonzero exit counts as refused only when standard error
// contains one of the four phrases, in any letter case. For example, exit 1 with "Access denied"
// gives true, and exit 1 with other text gives false.
bool SystemdServiceManager::refusedAccess(const ProcessOutcome& request) {
    if (!request.started)
        return true;
    if (request.timedOut || request.crashed || request.exitCode == 0)
        return false;
    if (request.exitCode == ExitNoPermission || request.exitCode == ExitNotInstalled)
        return true;
    const QString err = QString::fromUtf8(request.standardError);
    return err.contains(QLatin1String("authentication required"), Qt::CaseInsensitive) ||
           err.contains(QLatin1String("Access denied"), Qt::CaseInsensitive) ||
           err.contains(QLatin1String("not found"), Qt::CaseInsensitive) ||
           err.contains(QLatin1String("not loaded"), Qt::CaseInsensitive);
}

qint32 SystemdServiceManager::queryState(const QString& unit, int timeoutMs) {
    QStringList args = commonArguments();
    args << QStringLiteral("show") << QStringLiteral("-p") << QStringLiteral("LoadState")
         << QStringLiteral("-p") << QStringLiteral("ActiveState") << QStringLiteral("-p")
         << QStringLiteral("SubState") << QStringLiteral("-p") << QStringLiteral("FreezerState")
         << unit;
    const ProcessOutcome show = m_runner->run(m_systemctl, args, timeoutMs);
    const qint32 state = stateFromShow(show);
    // Only the unusual codes (0, -1, -2) are logged, so the normal polling stays quiet.
    if (state <= 0)
        qCDebug(lcPellor).noquote() << "QueryServiceState" << unit << state << show.errorString
                                    << QString::fromUtf8(show.standardError).trimmed();
    return state;
}

qint32 SystemdServiceManager::QueryServiceState(const QString& serviceName) {
    return queryState(unitName(serviceName), QueryTimeoutMs);
}

bool SystemdServiceManager::StartServiceByName(const QString& serviceName) {
    const QString unit = unitName(serviceName);
    const qint64 begin = m_clock->nowMs();
    // Negative means there is no manager or no unit. An unreadable state (0) still goes on to the
    // start request.
    if (queryState(unit, QueryTimeoutMs) < 0)
        return false; // no service manager, or no such unit
    // systemctl waits for the start job (for a simple service only until it has started the
    // process); a unit slow to come up outlives the time limit and reads start pending.
    QStringList args = commonArguments();
    args << QStringLiteral("start") << unit;
    // The time spent querying comes off the budget, with at least 1 ms left. For example, a query
    // that took 2000 ms leaves 13000 ms for the start job; a query that used the whole 15000 ms
    // leaves 1 ms.
    const qint64 requestTime = std::max<qint64>(1, StartWaitMs - (m_clock->nowMs() - begin));
    const ProcessOutcome start = m_runner->run(m_systemctl, args, static_cast<int>(requestTime));
    if (start.succeeded())
        return true;
    if (start.timedOut) {
        // The request stands when systemd is still starting the unit.
        const qint32 state = queryState(unit, LastQueryTimeoutMs);
        return state == StartPending || state == Running;
    }
    qCWarning(lcPellor).noquote() << "StartServiceByName" << unit << start.exitCode
                                  << start.errorString
                                  << QString::fromUtf8(start.standardError).trimmed();
    return false;
}

bool SystemdServiceManager::StopServiceByName(const QString& serviceName) {
    const QString unit = unitName(serviceName);
    const qint64 begin = m_clock->nowMs();
    if (queryState(unit, QueryTimeoutMs) < 0)
        return false;
    // systemctl waits for the stop job; a unit slow to stop outlives the time limit, the job
    // goes on in systemd and the state below reads stop pending.
    QStringList args = commonArguments();
    args << QStringLiteral("stop") << unit;
    const qint64 requestTime = std::max<qint64>(1, StopWaitMs - (m_clock->nowMs() - begin));
    const ProcessOutcome stop = m_runner->run(m_systemctl, args, static_cast<int>(requestTime));
    // A request that failed without timing out returns false only when systemctl refused it. If
    // the unit itself failed to stop, the call still returns true.
    if (!stop.succeeded() && !stop.timedOut) {
        qCWarning(lcPellor).noquote()
            << "StopServiceByName" << unit << stop.exitCode << stop.errorString
            << QString::fromUtf8(stop.standardError).trimmed();
        if (refusedAccess(stop))
            return false;
        return true; // the unit refused: the state shows it
    }
    // Wait while the unit reports stop pending, never beyond the bound.
    qint32 state = StopPending;
    for (;;) {
        const qint64 remaining = StopWaitMs - (m_clock->nowMs() - begin);
        if (remaining <= 0)
            break;
        // Each look is capped by the remaining budget. For example, with 2 ms left the query gets
        // 2 ms. If it times out, it reads 0, which ends the loop without a warning.
        state = queryState(unit, static_cast<int>(std::min<qint64>(QueryTimeoutMs, remaining)));
        if (state != StopPending)
            break;
        const qint64 left = StopWaitMs - (m_clock->nowMs() - begin);
        // The pause is never longer than the time left, so the loop cannot sleep past StopWaitMs.
        if (left > 0)
            m_clock->sleepMs(static_cast<int>(std::min<qint64>(PollPauseMs, left)));
    }
    if (state == StopPending)
        qCWarning(lcPellor).noquote()
            << "StopServiceByName" << unit << "still stopping after" << StopWaitMs << "ms";
    return true;
}

} // namespace pellor
