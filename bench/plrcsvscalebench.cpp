// CSV import at scale: time and peak memory of importing into an empty controller, each file
// in a fresh process of its own (the peak resident memory is a whole process's figure):
//
// - 100,000 and 1,000,000 tiny rows (a name and a membership) in the same run: the time of
//   the large import should stay within 12 times the small one (time linear in rows);
// - a 200 MB file of one line, and a 200 MB quoted field of doubled quotes (""""...): both
//   are refused (a field longer than a document holds), and should be refused early.
//
// Memory: the peak resident memory above the process's start, against the file's size and
// what the document holds after the import (resident memory after the import, above the
// start): the target is peak < 3 x file + document. Prints seconds, megabytes and ratios;
// never fails on a slow machine.
#include "BenchClock.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/exchange/CsvImport.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/NodeImages.h"
#include "core/model/clsPellorController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace pellor;
using pellor::bench::statusKb;

namespace {

// The child: imports the file, prints "seconds peakKB startKB afterKB added error".
int child(const QString& file) {
    ProgramState state;
    ConfigDocument doc(state);
    doc.newDocument(NodeImages::RootPellor);
    auto ctrl = std::make_shared<clsPellorController>();
    ctrl->Initialize(QStringLiteral("Empty"));
    TreeNode* target = doc.insertNew(ctrl);
    const qint64 start = statusKb("VmRSS:");
    QElapsedTimer t;
    t.start();
    CsvImport importer(QLocale::c(), "UTF-8");
    bool ok = importer.ReadImportFile(file);
    if (ok)
        ok = importer.ApplyImportRows(doc, *target, ItemCsvColumns::allColumns(),
                                      [](const QString&) { return CsvImport::Answer::Skip; },
                                      QStringLiteral("Import"));
    const double seconds = t.nsecsElapsed() / 1e9;
    const qint64 peak = statusKb("VmHWM:");
    const qint64 after = statusKb("VmRSS:");
    std::printf("%.4f %lld %lld %lld %d %s\n", seconds, peak, start, after,
                importer.outcome().added,
                ok ? "-" : qPrintable(importer.errorString().section(u':', 1).trimmed().left(60)));
    return 0;
}

struct Run {
    double seconds = -1;
    double peakMb = 0;   // above the start
    double holdsMb = 0;  // after the import, above the start
    int added = 0;
    QString error;
};

Run runChild(const QString& self, const QString& file) {
    QProcess p;
    p.start(self, {QStringLiteral("--child"), file});
    Run r;
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return r;
    const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
    if (f.size() < 6)
        return r;
    r.seconds = f[0].toDouble();
    r.peakMb = (f[1].toLongLong() - f[2].toLongLong()) / 1024.0;
    r.holdsMb = (f[3].toLongLong() - f[2].toLongLong()) / 1024.0;
    r.added = f[4].toInt();
    r.error = QString::fromUtf8(f.mid(5).join(' '));
    return r;
}

bool writeTiny(const QString& path, int rows) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray block = "Item Name,IsGroupMember\r\n";
    for (int n = 0; n < rows; ++n) {
        block += 'I' + QByteArray::number(n) + ",False\r\n";
        if (block.size() > (1 << 20)) {
            f.write(block);
            block.clear();
        }
    }
    return f.write(block) == block.size();
}

// size bytes: head, then pattern over and over, then tail.
bool writeLarge(const QString& path, const QByteArray& head, const QByteArray& pattern,
                const QByteArray& tail, qint64 size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(head) != head.size())
        return false;
    const QByteArray block = pattern.repeated(qMax<qsizetype>(1, (1 << 20) / pattern.size()));
    // Whole patterns only, so that a quoted field of doubled quotes still closes.
    qint64 left = (size - head.size() - tail.size()) / pattern.size() * pattern.size();
    while (left > 0) {
        const qint64 n = qMin<qint64>(left, block.size());
        if (f.write(block.constData(), n) != n)
            return false;
        left -= n;
    }
    return f.write(tail) == tail.size();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--child")
        return child(args[2]);

    QTemporaryDir dir;
    const QString self = app.applicationFilePath();
    struct Case {
        const char* what;
        QString file;
        int runs;
    };
    const QString small = dir.filePath(QStringLiteral("tiny-100000.csv"));
    const QString large = dir.filePath(QStringLiteral("tiny-1000000.csv"));
    const QString line = dir.filePath(QStringLiteral("one-line-200MB.csv"));
    const QString quotes = dir.filePath(QStringLiteral("quotes-200MB.csv"));
    constexpr qint64 k200MB = 200LL * 1000 * 1000;
    if (!writeTiny(small, 100000) || !writeTiny(large, 1000000) ||
        !writeLarge(line, "Item Name,IsGroupMember,Description,", "abcdefghij", "", k200MB) ||
        !writeLarge(quotes, "Item Name,Description\r\nA,\"", "\"\"", "\"\r\n", k200MB)) {
        std::fprintf(stderr, "cannot write the files in %s\n", qPrintable(dir.path()));
        return 2;
    }
    const Case cases[] = {
        {"100,000 tiny rows", small, 3},
        {"1,000,000 tiny rows", large, 3},
        {"200 MB single line", line, 1},
        {"200 MB field of \"\"", quotes, 1},
    };
    std::printf("%-22s %9s %8s %9s %9s %9s %7s  %s\n", "import", "file MB", "seconds",
                "peak MB", "holds MB", "target MB", "rows", "result");
    double times[2] = {};
    int n = 0;
    for (const Case& c : cases) {
        Run best;
        for (int r = 0; r < c.runs; ++r) {
            const Run run = runChild(self, c.file);
            if (best.seconds < 0 || (run.seconds >= 0 && run.seconds < best.seconds))
                best = run;
        }
        const double fileMb = QFileInfo(c.file).size() / (1024.0 * 1024.0);
        const double target = 3 * fileMb + qMax(0.0, best.holdsMb);
        std::printf("%-22s %9.1f %8.3f %9.1f %9.1f %9.1f %7d  %s%s\n", c.what, fileMb,
                    best.seconds, best.peakMb, best.holdsMb, target, best.added,
                    best.peakMb < target ? "peak below target" : "PEAK ABOVE TARGET",
                    best.error == u"-" ? "" : qPrintable(QStringLiteral("; refused: ") + best.error));
        if (n < 2)
            times[n] = best.seconds;
        ++n;
    }
    std::printf("1,000,000 / 100,000 tiny rows: time ratio %.2f (target <= 12)\n",
                times[1] / times[0]);
    return 0;
}
