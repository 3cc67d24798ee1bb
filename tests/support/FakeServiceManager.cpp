/*
 * Logs each call in calls, then answers from the single state value. A start from a positive state
 * other than 4 sets it to 4 unless refused. A stop from a positive state sets it to 1 unless
 * refused or ignored.
 */
#include "FakeServiceManager.h"

namespace pellor {

qint32 FakeServiceManager::QueryServiceState(const QString& serviceName) {
    calls << QStringLiteral("query ") + serviceName;
    return state;
}

bool FakeServiceManager::StartServiceByName(const QString& serviceName) {
    calls << QStringLiteral("start ") + serviceName;
    if (state <= 0 || refuseStart || state == 4)
        return false; // not reachable, refused, or already running
    state = 4;
    return true;
}

bool FakeServiceManager::StopServiceByName(const QString& serviceName) {
    calls << QStringLiteral("stop ") + serviceName;
    if (state <= 0 || refuseStop)
        return false;
    // An ignored stop still reports success.
    if (!ignoreStop)
        state = 1;
    return true;
}

} // namespace pellor
