#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pellor {

// What became of one program run to its end (or to its time limit).
struct ProcessOutcome {
    // False when the program could not be started at all (not installed, not executable).
    bool started = false;
    // True when the program was still running at the time limit and was killed.
    bool timedOut = false;
    // The exit code; meaningful only when started, not timed out and not crashed.
    int exitCode = -1;
    bool crashed = false;
    QByteArray standardOutput;
    QByteArray standardError;
    // Why it could not be started or did not finish, for diagnostics.
    QString errorString;

    bool succeeded() const { return started && !timedOut && !crashed && exitCode == 0; }
};

// Runs a program with arguments and waits for it, at most timeoutMs milliseconds. The
// window thread waits too: callers keep the time limits short.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    virtual ProcessOutcome run(const QString& program, const QStringList& arguments,
                               int timeoutMs) = 0;
};

} // namespace pellor
