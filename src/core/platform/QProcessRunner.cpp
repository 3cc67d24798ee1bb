/*
 * Runs one program on the calling thread with a local QProcess and records the result in a
 * ProcessOutcome. Starting and finishing each get up to timeoutMs, so one call can last about
 * twice the limit, plus one second after a kill.
 */
#include "core/platform/QProcessRunner.h"

#include <QProcess>

namespace pellor {

ProcessOutcome QProcessRunner::run(const QString& program, const QStringList& arguments,
                                   int timeoutMs) {
    ProcessOutcome outcome;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // With input from the null device, a program that reads input gets end of file instead of
    // waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(timeoutMs)) {
        outcome.errorString = process.errorString();
        process.kill();
        process.waitForFinished(1000);
        return outcome;
    }
    outcome.started = true;
    if (!process.waitForFinished(timeoutMs)) {
        outcome.timedOut = true;
        outcome.errorString = process.errorString();
        process.kill();
        process.waitForFinished(1000);
    } else {
        outcome.crashed = process.exitStatus() == QProcess::CrashExit;
        outcome.exitCode = process.exitCode();
    }
    // Output is also read after a timeout, so the partial output of a killed program still reaches
    // the caller.
    outcome.standardOutput = process.readAllStandardOutput();
    outcome.standardError = process.readAllStandardError();
    return outcome;
}

} // namespace pellor
