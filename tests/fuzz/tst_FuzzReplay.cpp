// Every seed in fuzz/corpus/<target>/ and every reproducer in fuzz/reproducers/<target>/
// goes through the check function of its fuzz target, as libFuzzer would run it; a failed
// check names the input and what went wrong.
#include "targets/FuzzBulk.h"
#include "targets/FuzzCheck.h"
#include "targets/FuzzCsv.h"
#include "targets/FuzzDocument.h"
#include "targets/FuzzHandOff.h"
#include "targets/FuzzLaunch.h"
#include "targets/FuzzNumberText.h"
#include "targets/FuzzProfile.h"
#include "targets/FuzzRegistry.h"
#include "targets/FuzzSubtree.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cstring>
#include <iterator>

namespace {

using TargetFunction = int (*)(const uint8_t*, size_t);

// Pairs a folder name, used under both corpus/ and reproducers/ and in the row labels, with the
// check function that replays one input; a nonzero return counts as a failure.
struct Target {
    const char* name;
    TargetFunction run;
};

// replay_data stores each target's index in this array, not its name, and replay calls
// kTargets[target].run, so both depend on the array keeping one order for the whole run.
const Target kTargets[] = {
    {"document", pellor::fuzz::fuzzDocument},
    {"registry", pellor::fuzz::fuzzRegistry},
    {"profile", pellor::fuzz::fuzzProfile},
    {"numbertext", pellor::fuzz::fuzzNumberText},
    {"subtree", pellor::fuzz::fuzzSubtree},
    {"csv", pellor::fuzz::fuzzCsv},
    {"bulk", pellor::fuzz::fuzzBulk},
    {"handoff", pellor::fuzz::fuzzHandOff},
    {"launch", pellor::fuzz::fuzzLaunch},
};

} // namespace

class TestFuzzReplay : public QObject {
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

void TestFuzzReplay::replay_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("path");
    const QDir fuzz(QStringLiteral(PELLOR_FUZZ_DIR));
    for (int t = 0; t < int(std::size(kTargets)); ++t) {
        const QString name = QString::fromLatin1(kTargets[t].name);
        int inputs = 0;
        for (const char* kind : {"corpus", "reproducers"}) {
            const QDir dir(fuzz.filePath(QStringLiteral("%1/%2").arg(kind, name)));
            // README files describe a folder; everything else is an input.
            for (const QFileInfo& file :
                 dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
                if (file.fileName().startsWith(QStringLiteral("README")))
                    continue;
                const QString row = QStringLiteral("%1/%2/%3").arg(kind, name, file.fileName());
                QTest::newRow(qPrintable(row)) << t << file.filePath();
                if (std::strcmp(kind, "corpus") == 0)
                    ++inputs;
            }
        }
        // A target whose corpus went missing would otherwise pass without running.
        if (inputs == 0)
            QTest::newRow(qPrintable(QStringLiteral("corpus/%1 (empty)").arg(name)))
                << t << QString();
    }
}

// The empty path of a placeholder row fails here before any file is opened. clearLastFailure runs
// before the target so that the text reported on failure comes from this input and not from an
// earlier row.
void TestFuzzReplay::replay() {
    QFETCH(int, target);
    QFETCH(QString, path);
    QVERIFY2(!path.isEmpty(), "the target has no seed inputs");
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray input = file.readAll();
    pellor::fuzz::clearLastFailure();
    const int rc = kTargets[target].run(reinterpret_cast<const uint8_t*>(input.constData()),
                                        size_t(input.size()));
    QVERIFY2(rc == 0, qPrintable(pellor::fuzz::lastFailure()));
}

// Returns qExec's result, which main turns into exit code 0 or 1.
int runFuzzReplayTests(int argc, char** argv) {
    TestFuzzReplay test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FuzzReplay.moc"
