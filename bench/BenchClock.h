#pragma once

#include <QElapsedTimer>
#include <functional>

namespace pellor::bench {

// Seconds on the timer.
double seconds(const QElapsedTimer& timer);
// The shortest of runs timings.
double bestOf(int runs, const std::function<double()>& once);
// A figure of /proc/self/status ("VmRSS:", "VmHWM:") in kB; -1 when it cannot be read.
qint64 statusKb(const char* field);
// The same in MB; 0 when it cannot be read.
double memoryMb(const char* field);

} // namespace pellor::bench
