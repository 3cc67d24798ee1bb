#pragma once

#include "core/platform/ProcessRunner.h"

namespace pellor {

// Runs programs with QProcess; a program still running at the time limit is killed.
class QProcessRunner : public ProcessRunner {
public:
    ProcessOutcome run(const QString& program, const QStringList& arguments,
                       int timeoutMs) override;
};

} // namespace pellor
