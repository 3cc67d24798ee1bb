#pragma once

#include <QString>

namespace pellor {

// Controls the service that runs the configured server. State codes: 1 stopped, 2 start
// pending, 3 stop pending, 4 running, 5 continue pending, 6 pause pending, 7 paused; 0 when
// the state cannot be read; -1 when the service manager cannot be reached; -2 when the
// service cannot be opened (not installed, or no access).
class ServiceManager {
public:
    virtual ~ServiceManager() = default;
    virtual qint32 QueryServiceState(const QString& serviceName) = 0;
    // True only when the start request succeeded.
    virtual bool StartServiceByName(const QString& serviceName) = 0;
    // True whenever the service could be reached, whether or not it stopped.
    virtual bool StopServiceByName(const QString& serviceName) = 0;
};

// The manager used until this platform's service control is in place: every service reads
// as not installed, and nothing can be started or stopped.
class UnavailableServiceManager : public ServiceManager {
public:
    qint32 QueryServiceState(const QString&) override { return -2; }
    bool StartServiceByName(const QString&) override { return false; }
    bool StopServiceByName(const QString&) override { return false; }
};

} // namespace pellor
