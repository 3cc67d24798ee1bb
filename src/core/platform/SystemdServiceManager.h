#pragma once

#include "core/platform/ProcessRunner.h"
#include "core/platform/ServiceManager.h"
#include "core/platform/WaitClock.h"

#include <QString>
#include <memory>

namespace pellor {

// Controls the server's service as the systemd unit "<service name>.service" through
// systemctl, which never asks for a password here (--no-ask-password): an operation that
// polkit does not allow without authentication fails instead of waiting for an answer.
//
// State codes (see ServiceManager) from "systemctl show": LoadState "not-found", "error" or
// "bad-setting" gives -2; otherwise ActiveState "inactive" and "failed" give 1, "activating"
// 2, "deactivating" 3, "active", "reloading" and "refreshing" 4 — an active unit whose
// FreezerState is "thawing", "freezing" or "frozen" gives 5, 6 or 7. A systemctl that cannot
// be started, or that cannot reach the service manager, gives -1; output without a load or
// active state, or an active state not named here, gives 0.
//
// Waiting is bounded: every systemctl run has a time limit. A stop waits for systemd's stop
// job and then looks at the state every PollPauseMs while it reads 3 (stop pending), at most
// StopWaitMs for both together. A unit still stopping after that is left to systemd and
// reads 3 until it has stopped. A start waits at most StartWaitMs for systemd's start job
// (plus one short look at the state when the job is still running).
class SystemdServiceManager : public ServiceManager {
public:
    enum class Scope { System, User };

    static constexpr int StopWaitMs = 15000;
    static constexpr int PollPauseMs = 5;
    static constexpr int StartWaitMs = 15000;
    // The time limit of one state query, and of the look after a start that took too long.
    static constexpr int QueryTimeoutMs = 5000;
    static constexpr int LastQueryTimeoutMs = 1000;

    // runner and clock: the real ones when null. Scope::User controls the units of the
    // user's own service manager (systemctl --user).
    explicit SystemdServiceManager(std::shared_ptr<ProcessRunner> runner = nullptr,
                                   std::shared_ptr<WaitClock> clock = nullptr,
                                   Scope scope = Scope::System,
                                   QString systemctl = QStringLiteral("systemctl"));

    // The scope chosen by the environment: $PELLOR_SERVICE_SCOPE "user" gives Scope::User,
    // anything else Scope::System.
    static Scope scopeFromEnvironment();

    qint32 QueryServiceState(const QString& serviceName) override;
    bool StartServiceByName(const QString& serviceName) override;
    bool StopServiceByName(const QString& serviceName) override;

    // The state code of a "systemctl show -p LoadState -p ActiveState -p SubState -p
    // FreezerState" run.
    static qint32 stateFromShow(const ProcessOutcome& show);
    // The unit controlled for a service name: "Pellor" -> "Pellor.service".
    static QString unitName(const QString& serviceName);
    // True when a failed start or stop request was refused for want of permission (polkit)
    // or because the unit does not exist, rather than by the unit itself.
    static bool refusedAccess(const ProcessOutcome& request);

private:
    QStringList commonArguments() const;
    qint32 queryState(const QString& unit, int timeoutMs);

    std::shared_ptr<ProcessRunner> m_runner;
    std::shared_ptr<WaitClock> m_clock;
    Scope m_scope;
    QString m_systemctl;
};

} // namespace pellor
