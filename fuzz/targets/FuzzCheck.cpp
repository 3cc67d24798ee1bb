/*
 * Holds what sits behind PELLOR_FUZZ_CHECK, the message helpers and the process setup of the
 * libFuzzer build. checkFailed depends on the build. With PELLOR_FUZZ_ABORT it prints the finding
 * and aborts. Otherwise it stores the message in a function-local static that lastFailure reads
 * and clearLastFailure empties. printable and firstDifference turn bytes into short message text.
 * workFolder and initializeProcess create process-wide objects on first use that stay until exit.
 */
#include "FuzzCheck.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace pellor::fuzz {

namespace {

QString& failureText() {
    // Being a function-local static, it exists from the first call on, whatever order the targets
    // start in.
    static QString text;
    return text;
}

#ifdef PELLOR_FUZZ_ABORT
// Warnings of the code under test (refused keys, unreadable files) are expected by the
// thousand while fuzzing; only fatal messages are let through.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Fatal messages are printed in Qt's own log format and then abort the process; every other
    // message type is dropped.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        std::abort();
    }
}
#endif

} // namespace

void checkFailed(const char* condition, const char* file, int line, const QString& detail) {
    const QString message =
        QStringLiteral("%1:%2: check failed: %3: %4").arg(file).arg(line).arg(condition, detail);
#ifdef PELLOR_FUZZ_ABORT
    std::fprintf(stderr, "==FUZZ FINDING== %s\n", message.toUtf8().constData());
    // The flush comes before abort, because abort does not flush stdio streams and the finding
    // would be lost.
    std::fflush(stderr);
    std::abort();
#else
    // Only the latest failure is kept: a later failure overwrites the earlier one.
    failureText() = message;
#endif
}

QString lastFailure() {
    return failureText();
}

void clearLastFailure() {
    failureText().clear();
}

QString printable(const QByteArray& bytes, qsizetype limit) {
    QString out;
    const qsizetype n = qMin(bytes.size(), limit);
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The backslash is escaped as well, so a literal backslash in the input cannot pass for an
        // escape. For example, byte 0x0a becomes \x0a.
        if (c >= 0x20 && c < 0x7f && c != '\\')
            out += QLatin1Char(char(c));
        else
            out += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    }
    // When the bytes are cut, the total size is added so the message shows how much was left out.
    if (bytes.size() > n)
        out += QStringLiteral("... (%1 bytes)").arg(bytes.size());
    return out;
}

QString firstDifference(const QByteArray& a, const QByteArray& b) {
    qsizetype i = 0;
    // i stops at the first differing index, or at the shorter size when one string is a prefix of
    // the other.
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    // Each excerpt starts up to 24 bytes before the difference, clamped at 0, and covers 64 bytes.
    // For example, a difference at byte 100 shows bytes 76 to 139 of each string.
    const qsizetype from = qMax<qsizetype>(0, i - 24);
    return QStringLiteral("sizes %1 and %2, first difference at byte %3: \"%4\" / \"%5\"")
        .arg(a.size())
        .arg(b.size())
        .arg(i)
        .arg(printable(a.mid(from, 64)), printable(b.mid(from, 64)));
}

QString workFolder() {
    // The folder is created on the first call and removed with its contents when static
    // destructors run at exit. If it cannot be created, the process aborts.
    static QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "fuzz: no temporary folder: %s\n", qPrintable(dir.errorString()));
        std::abort();
    }
    return dir.path();
}

void initializeProcess(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef PELLOR_FUZZ_ABORT
    qInstallMessageHandler(quietMessages);
#endif
    // QCoreApplication keeps referring to argc and argv, so both are statics that outlive this
    // call. argv[0] is the process's own name when the caller passed one.
    static int appArgc = 1;
    static char name[] = "pellor-fuzz";
    static char* appArgv[] = {argc && *argc > 0 ? (*argv)[0] : name, nullptr};
    // Kept for the whole run and never destroyed: libFuzzer ends the process with exit().
    static QCoreApplication* app = new QCoreApplication(appArgc, appArgv);
    Q_UNUSED(app);
}

} // namespace pellor::fuzz
