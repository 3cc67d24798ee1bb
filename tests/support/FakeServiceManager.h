#pragma once

#include "core/platform/ServiceManager.h"

#include <QStringList>

namespace pellor {

// A service manager for tests: one service whose state the test sets, start and stop that
// change it as a well-behaved service would, and a log of every call ("query Pellor",
// "start Pellor", "stop Pellor").
class FakeServiceManager : public ServiceManager {
public:
    // The state the query reports (negative: no manager or no service).
    qint32 state = 1;
    // The start request is refused (the state stays).
    bool refuseStart = false;
    // The stop request cannot reach the service (no permission): StopServiceByName fails.
    bool refuseStop = false;
    // The service ignores the stop request (it is reached, but keeps running).
    bool ignoreStop = false;

    qint32 QueryServiceState(const QString& serviceName) override;
    bool StartServiceByName(const QString& serviceName) override;
    bool StopServiceByName(const QString& serviceName) override;

    QStringList calls;
};

} // namespace pellor
