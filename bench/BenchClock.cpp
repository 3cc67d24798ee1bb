/*
 * Timing and memory helpers for the benchmarks: seconds read from a Qt timer, the shortest of
 * repeated timings, and memory figures parsed from the Linux /proc/self/status file.
 */
#include "BenchClock.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>

namespace pellor::bench {

double seconds(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

double bestOf(int runs, const std::function<double()>& once) {
    // Starts far above any real timing, so the first run always replaces it; with runs of zero or
    // less, 1e300 comes back.
    double best = 1e300;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, once());
    return best;
}

qint64 statusKb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

double memoryMb(const char* field) {
    const qint64 kb = statusKb(field);
    return kb < 0 ? 0 : double(kb) / 1024.0;
}

} // namespace pellor::bench
