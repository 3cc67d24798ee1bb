// Opening documents with the desktop's viewer and waiting for it, with a launcher that
// records instead of starting.
#include "RecordingLauncher.h"

#include "core/platform/DetachedProcessLauncher.h"
#include "core/platform/clsShowGuide.h"

#include <QCoreApplication>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pellor;

// Each slot builds its own RecordingLauncher and clsShowGuide, so no launch or running state
// carries over between tests. Only the temporary folder and its manual file are shared.
class TestClsShowGuide : public QObject {
    Q_OBJECT

private slots:
    // Writes a small file with a PDF header so that rows naming Pellor.pdf point to a file that
    // exists. Tovan.pdf is never created.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QFile manual(manualPath());
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.write("%PDF-1.4\n");
    }

    // An empty verb or one in capitals still opens. An unknown verb, a missing file or no path at
    // all is refused before anything is launched. A failing viewer is tried once and yields no
    // process.
    void shellStart_data() {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("viewerFails");
        QTest::addColumn<bool>("started");
        QTest::newRow("open") << "open"
                              << "Pellor.pdf" << false << true;
        QTest::newRow("empty verb opens") << ""
                                          << "Pellor.pdf" << false << true;
        QTest::newRow("verb in capitals") << "OPEN"
                                          << "Pellor.pdf" << false << true;
        QTest::newRow("missing file") << "open"
                                      << "Tovan.pdf" << false << false;
        QTest::newRow("no file") << "open"
                                 << "" << false << false;
        QTest::newRow("verb not known") << "print"
                                        << "Pellor.pdf" << false << false;
        QTest::newRow("viewer cannot start") << "open"
                                             << "Pellor.pdf" << true << false;
    }
    void shellStart() {
        QFETCH(QString, verb);
        QFETCH(QString, file);
        QFETCH(bool, viewerFails);
        QFETCH(bool, started);
        RecordingLauncher launcher;
        // The recording launcher then reports a failed start of xdg-open with this error text, so
        // the guide reaches the launcher but gets process id 0.
        if (viewerFails)
            launcher.fail("xdg-open", "No such file or directory");
        // The second argument is the callback that ShellEnd runs while it waits. It is empty here
        // because this test never waits.
        clsShowGuide guide(launcher, [] {});
        // An empty file column stays an empty QString rather than becoming the folder path, so the
        // "no file" row passes no path at all.
        const QString path = file.isEmpty() ? QString() : m_dir.filePath(file);
        const qint64 process = guide.ShellStart(0, verb, path, 1);
        QCOMPARE(process != 0, started);
        if (started) {
            QCOMPARE(launcher.launches.size(), 1);
            QCOMPARE(launcher.launches[0].program, QStringLiteral("xdg-open"));
            QCOMPARE(launcher.launches[0].arguments, QStringList{path});
            QVERIFY(launcher.isRunning(process));
        } else {
            // A refused request must leave the launch list empty, while a viewer failure leaves
            // exactly one attempted launch.
            QCOMPARE(launcher.launches.size(), viewerFails ? 1 : 0);
        }
    }

    void shellEndWaitsAndKeepsTheWindowResponsive() {
        RecordingLauncher launcher;
        int rounds = 0;
        qint64 process = 0;
        // Each call of the callback counts one waiting round. The third call ends the recorded
        // process, so ShellEnd returns after exactly three rounds.
        clsShowGuide guide(launcher, [&] {
            if (++rounds == 3)
                launcher.end(process);
        });
        // process is captured by reference in the callback, so it must be assigned before ShellEnd
        // starts calling it.
        process = guide.ShellStart(0, "open", manualPath(), 1);
        QVERIFY(process > 0);
        guide.ShellEnd(process);
        QCOMPARE(rounds, 3);
        QVERIFY(!launcher.isRunning(process));
    }

    void shellEndOfNoProcessReturnsAtOnce() {
        RecordingLauncher launcher;
        int rounds = 0;
        clsShowGuide guide(launcher, [&] { ++rounds; });
        // Id 0 and an id that was never launched both count as not running, so ShellEnd returns
        // without calling the callback even once.
        guide.ShellEnd(0);
        guide.ShellEnd(4242); // never started: not running
        QCOMPARE(rounds, 0);
    }

    // The real launcher: a program that is there starts, one that is not says why.
    void detachedLauncher() {
        DetachedProcessLauncher launcher;
        // Starts a real shell that exits at once. Only the start result is checked, not whether
        // the process is still alive.
        const LaunchResult started = launcher.startDetached("/bin/sh", {"-c", "exit 0"});
        QVERIFY(started.started);
        QVERIFY(started.processId > 0);
        QVERIFY(started.errorString.isEmpty());
        const LaunchResult missing = launcher.startDetached(m_dir.filePath("PellorTester"), {});
        QVERIFY(!missing.started);
        QVERIFY(!missing.errorString.isEmpty());
        // The test's own pid is surely running and 0 is not, so isRunning is checked without
        // depending on the short-lived shell.
        QVERIFY(launcher.isRunning(QCoreApplication::applicationPid()));
        QVERIFY(!launcher.isRunning(0));
    }

private:
    QString manualPath() const { return m_dir.filePath("Pellor.pdf"); }
    QTemporaryDir m_dir;
};

int runClsShowGuideTests(int argc, char** argv) {
    TestClsShowGuide t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_clsShowGuide.moc"
