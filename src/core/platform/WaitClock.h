#pragma once

#include <QElapsedTimer>
#include <QThread>

namespace pellor {

// Time for code that polls: how long since it started, and a pause between two looks.
// Tests hand in a clock whose pauses only advance a counter.
class WaitClock {
public:
    virtual ~WaitClock() = default;
    // Milliseconds since some fixed point; only differences count.
    virtual qint64 nowMs() = 0;
    virtual void sleepMs(int ms) = 0;
};

// The real clock: a monotonic timer and a sleep of the calling thread.
class SteadyWaitClock : public WaitClock {
public:
    SteadyWaitClock() { m_timer.start(); }
    qint64 nowMs() override { return m_timer.elapsed(); }
    void sleepMs(int ms) override { QThread::msleep(static_cast<unsigned long>(ms)); }

private:
    QElapsedTimer m_timer;
};

} // namespace pellor
