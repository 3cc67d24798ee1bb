#pragma once

// Checks inside the fuzz targets. A failed check is a finding: in the libFuzzer build
// (PELLOR_FUZZ_ABORT) it prints what failed and aborts, so that libFuzzer keeps the input;
// in the test build it records the message and the target returns 1, so that the replay
// test can name the input and go on with the next one.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace pellor::fuzz {

// Inputs larger than this are ignored by every target.
constexpr size_t kMaxInputSize = 1 << 20;

// Reports a failed check (aborts in the libFuzzer build).
void checkFailed(const char* condition, const char* file, int line, const QString& detail);
// The message of the last failed check in this process; empty when none failed.
QString lastFailure();
void clearLastFailure();

// A short printable rendering of bytes for messages: printable ASCII as it is, the rest as
// \xNN, cut after limit bytes.
QString printable(const QByteArray& bytes, qsizetype limit = 160);
// Where two byte strings first differ, with a few bytes of each around that place.
QString firstDifference(const QByteArray& a, const QByteArray& b);

// The folder every target writes its files into: one per process, removed at exit.
QString workFolder();

// Sets up the process as the targets need it (offscreen platform, a QCoreApplication);
// called once by the libFuzzer entry point. The test program makes its own application.
void initializeProcess(int* argc, char*** argv);

} // namespace pellor::fuzz

#define PELLOR_FUZZ_CHECK(condition, detail)                                                       \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            ::pellor::fuzz::checkFailed(#condition, __FILE__, __LINE__, (detail));                 \
            return 1;                                                                              \
        }                                                                                          \
    } while (false)
