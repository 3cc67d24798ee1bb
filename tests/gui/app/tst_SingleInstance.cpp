/*
 * Starts the built editor (PELLOR_CONFIG_EXE) as child processes and judges it from outside only:
 * by the pid on the first line of <instance>.lock in a private runtime folder, by
 * <instance>.socket appearing, and by exit status, exit code and output. The rows show that letter
 * case of the variant word does not matter and that KESTRIN uses PellorConfig's lock. Some tests
 * write a lock themselves, so a live process holds it without listening. init makes an owner-only
 * folder per test and cleanup kills editors still running before it goes; every started process
 * stays in m_editors, so cleanup reaches it even after a failed check returned early.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Starts the real editor with its own runtime folder, so that its instance locks do not meet
// those of an editor the user is running.
class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondStartOfTheSameVariantEndsSilently_data();
    void secondStartOfTheSameVariantEndsSilently();
    void lockOfAKilledEditorIsTakenOver();
    void aSecondStartWithAFileHandsItToTheRunningEditor();
    void aFileTheRunningEditorDoesNotTakeIsNamed();
    void withoutAFileAnEditorThatDoesNotListenStillEndsTheSecondStartSilently();
    void commandLineAnswersNeedNoDisplay_data();
    void commandLineAnswersNeedNoDisplay();

private:
    std::unique_ptr<QProcess> startEditor(const QStringList& arguments);
    // Starts the variant and waits until it holds its lock; false when it did not.
    bool startRunning(const QStringList& arguments, const QString& instanceName);
    // A lock held by a live process (this test) that takes no files.
    void holdLockWithoutListening(const QString& instanceName);
    QString lockPath(const QString& instanceName) const;
    qint64 lockOwner(const QString& instanceName) const;

    // Recreated in init and deleted in cleanup, so no lock or socket outlives one test.
    std::unique_ptr<QTemporaryDir> m_runtime;
    // Every editor a test started, oldest first; aSecondStartWithAFileHandsItToTheRunningEditor
    // takes front() as the editor startRunning started, which holds because that is its first
    // start.
    std::vector<std::unique_ptr<QProcess>> m_editors;
};

namespace {

// One minute, in milliseconds, for every start, exit and poll.
constexpr int kStartTimeout = 60000;

} // namespace

void TestSingleInstance::init() {
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
    // The runtime folder must belong to the user alone, or it is not used.
    QVERIFY(QFile::setPermissions(m_runtime->path(), QFileDevice::ReadOwner |
                                                         QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner));
}

// Kills and waits before the folder goes, so no editor still holds its lock or socket while the
// folder is deleted; the vector is cleared before the folder is reset for the same reason.
void TestSingleInstance::cleanup() {
    for (const auto& editor : m_editors) {
        if (editor->state() != QProcess::NotRunning) {
            editor->kill();
            editor->waitForFinished(kStartTimeout);
        }
    }
    m_editors.clear();
    m_runtime.reset();
}

// The runtime folder holds the editor's lock and socket, and the offscreen platform lets it run
// with no display. start returns at once; callers wait with waitForStarted or waitForFinished.
std::unique_ptr<QProcess> TestSingleInstance::startEditor(const QStringList& arguments) {
    auto editor = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    // Settings, registry and data of the started editors stay inside the test's folder.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_runtime->path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       m_runtime->path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("PELLOR_REGISTRY"),
                       m_runtime->path() + QStringLiteral("/registry.reg"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    editor->setProcessEnvironment(environment);
    editor->start(QStringLiteral(PELLOR_CONFIG_EXE), arguments);
    return editor;
}

// For example, VentorConfig gives VentorConfig.lock inside the runtime folder.
QString TestSingleInstance::lockPath(const QString& instanceName) const {
    return m_runtime->filePath(instanceName + QStringLiteral(".lock"));
}

// The process id recorded in an instance lock, 0 when there is none.
qint64 TestSingleInstance::lockOwner(const QString& instanceName) const {
    QFile lock(lockPath(instanceName));
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    // toLongLong gives 0 also when the first line is empty or not a number, so a half-written lock
    // reads as none.
    return lock.readLine().trimmed().toLongLong();
}

// Each row starts a first editor with the first arguments, then a second with the second, and
// names the instance whose lock the first must keep; the second start must end silently even with
// an empty word or an extra word after the variant.
void TestSingleInstance::secondStartOfTheSameVariantEndsSilently_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QString>("instanceName");

    QTest::newRow("Pellor twice") << QStringList{} << QStringList{""} << "PellorConfig";
    QTest::newRow("Ventor twice, any letter case")
        << QStringList{"OPC"} << QStringList{"opc"} << "VentorConfig";
    QTest::newRow("KESTRIN while Pellor runs")
        << QStringList{} << QStringList{"KESTRIN"} << "PellorConfig";
    QTest::newRow("Tovan twice, more words")
        << QStringList{"OPCUA"} << QStringList{"opcua", "UPNP"} << "TovanConfig";
}

void TestSingleInstance::secondStartOfTheSameVariantEndsSilently() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QString, instanceName);

    m_editors.push_back(startEditor(first));
    QProcess& running = *m_editors.back();
    QVERIFY(running.waitForStarted(kStartTimeout));
    // Stops waiting early when the editor exited, so a crash at start fails at the next check
    // instead of after the full timeout.
    QTRY_VERIFY_WITH_TIMEOUT(lockOwner(instanceName) == running.processId() ||
                                 running.state() == QProcess::NotRunning,
                             kStartTimeout);
    QCOMPARE(running.state(), QProcess::Running);

    m_editors.push_back(startEditor(second));
    QProcess& refused = *m_editors.back();
    // The refused start must end by itself, with code 0 and nothing on stdout or stderr.
    QVERIFY(refused.waitForFinished(kStartTimeout));
    QCOMPARE(refused.exitStatus(), QProcess::NormalExit);
    QCOMPARE(refused.exitCode(), 0);
    QCOMPARE(refused.readAllStandardError(), QByteArray());
    QCOMPARE(refused.readAllStandardOutput(), QByteArray());

    // The running editor is untouched and still owns the lock.
    QCOMPARE(running.state(), QProcess::Running);
    QCOMPARE(lockOwner(instanceName), running.processId());
}

void TestSingleInstance::lockOfAKilledEditorIsTakenOver() {
    const QString instanceName = QStringLiteral("KelvoConfig");

    m_editors.push_back(startEditor({QStringLiteral("UPNP")}));
    QProcess& crashed = *m_editors.back();
    QVERIFY(crashed.waitForStarted(kStartTimeout));
    QTRY_VERIFY_WITH_TIMEOUT(lockOwner(instanceName) == crashed.processId() ||
                                 crashed.state() == QProcess::NotRunning,
                             kStartTimeout);
    // QProcess::kill gives the editor no chance to remove its lock, so the file stays with a dead
    // pid in it, as the next check confirms.
    crashed.kill();
    QVERIFY(crashed.waitForFinished(kStartTimeout));
    QVERIFY(QFileInfo::exists(lockPath(instanceName)));

    // Lower case on purpose: the same variant by another spelling must take the stale lock over,
    // shown by its own pid in the file.
    m_editors.push_back(startEditor({QStringLiteral("upnp")}));
    QProcess& restarted = *m_editors.back();
    QVERIFY(restarted.waitForStarted(kStartTimeout));
    QTRY_VERIFY_WITH_TIMEOUT(lockOwner(instanceName) == restarted.processId() ||
                                 restarted.state() == QProcess::NotRunning,
                             kStartTimeout);
    QCOMPARE(restarted.state(), QProcess::Running);
}

// A plain loop with qWait instead of QTRY_VERIFY_WITH_TIMEOUT, since those macros return without a
// value and cannot be used in a function returning bool. It polls every 50 ms until the lock names
// the process, the process ends or the timeout passes; the result is only whether the editor still
// runs.
bool TestSingleInstance::startRunning(const QStringList& arguments, const QString& instanceName) {
    m_editors.push_back(startEditor(arguments));
    QProcess& running = *m_editors.back();
    if (!running.waitForStarted(kStartTimeout))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (lockOwner(instanceName) != running.processId() &&
           running.state() == QProcess::Running && waited.elapsed() < kStartTimeout)
        QTest::qWait(50);
    return running.state() == QProcess::Running;
}

void TestSingleInstance::holdLockWithoutListening(const QString& instanceName) {
    QFile lock(lockPath(instanceName));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // The first line is this test's pid, which lockOwner reads and which belongs to a live
    // process; application name and host name follow on their own lines.
    lock.write(QByteArray::number(QCoreApplication::applicationPid()) + "\n" +
               QCoreApplication::applicationName().toUtf8() + "\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
}

void TestSingleInstance::aSecondStartWithAFileHandsItToTheRunningEditor() {
    QVERIFY(startRunning({QStringLiteral("OPC")}, QStringLiteral("VentorConfig")));
    QProcess& running = *m_editors.front();
    // The socket file shows the running editor now listens, so the second start has a listener to
    // hand the file to.
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo::exists(m_runtime->filePath(QStringLiteral("VentorConfig.socket"))),
        kStartTimeout);

    // The file is never written; only the second start's side of the hand-off is checked here.
    const QString file = m_runtime->filePath(QStringLiteral("plant.plr"));
    m_editors.push_back(startEditor({QStringLiteral("opc"), file}));
    QProcess& second = *m_editors.back();
    QVERIFY(second.waitForFinished(kStartTimeout));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardError(), QByteArray());
    QCOMPARE(running.state(), QProcess::Running);
    QCOMPARE(lockOwner(QStringLiteral("VentorConfig")), running.processId());
}

void TestSingleInstance::aFileTheRunningEditorDoesNotTakeIsNamed() {
    holdLockWithoutListening(QStringLiteral("KelvoConfig"));
    // A space in the name checks that the path arrives as one argument and is reported whole.
    const QString file = m_runtime->filePath(QStringLiteral("kelvo plant.plr"));
    m_editors.push_back(startEditor({QStringLiteral("UPNP"), file}));
    QProcess& second = *m_editors.back();
    // The reason is on stderr at once; the message box then waits for the user.
    QByteArray err;
    // readAllStandardError empties the buffer on each call, so the text is gathered across polls
    // until a whole line has come or the process ended.
    QTRY_VERIFY_WITH_TIMEOUT((err += second.readAllStandardError()).contains('\n') ||
                                 second.state() == QProcess::NotRunning,
                             kStartTimeout);
    QVERIFY2(err.startsWith("PellorConfig: " + file.toUtf8() + " was not opened: "), err.constData());
    // Still running means it is waiting on its message box; cleanup kills it.
    if (second.state() == QProcess::NotRunning)
        QVERIFY(second.exitCode() != 0);
}

void TestSingleInstance::withoutAFileAnEditorThatDoesNotListenStillEndsTheSecondStartSilently() {
    // The same live holder without a socket, but with no file given there is nothing to hand over.
    holdLockWithoutListening(QStringLiteral("TovanConfig"));
    m_editors.push_back(startEditor({QStringLiteral("OPCUA")}));
    QProcess& second = *m_editors.back();
    QVERIFY(second.waitForFinished(kStartTimeout));
    // Read once, since a second read would return nothing.
    const QByteArray err = second.readAllStandardError();
    // Says how it ended when it did not end well (a signal shows as CrashExit).
    QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0,
             qPrintable(QStringLiteral("exit status %1, code %2, stderr: %3")
                            .arg(int(second.exitStatus()))
                            .arg(second.exitCode())
                            .arg(QString::fromUtf8(err))));
    QCOMPARE(err, QByteArray());
    QCOMPARE(second.readAllStandardOutput(), QByteArray());
}

// Command-line answers: the expected exit code, the start of stdout and the exact stderr.
void TestSingleInstance::commandLineAnswersNeedNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("stdoutStart");
    QTest::addColumn<QByteArray>("stderrStart");
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QByteArray("PellorConfig " PELLOR_VERSION "\n") << QByteArray();
    QTest::newRow("--help after a variant")
        << QStringList{"OPC", "--help"} << 0
        << QByteArray("Usage: PellorConfig [VARIANT] [FILE]\n") << QByteArray();
    // A second file is refused with exit code 2, naming the extra file and pointing to --help.
    QTest::newRow("two files") << QStringList{"OPC", "a.plr", "b.plr"} << 2 << QByteArray()
                               << QByteArray("PellorConfig: more than one file given ('b.plr')\n"
                                             "Run 'PellorConfig --help' for usage.\n");
}

void TestSingleInstance::commandLineAnswersNeedNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, stdoutStart);
    QFETCH(QByteArray, stderrStart);
    // A local process, not kept in m_editors, and started without the test's runtime folder or the
    // offscreen platform.
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A window would need this display, which does not exist.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(PELLOR_CONFIG_EXE), arguments);
    QVERIFY(editor.waitForFinished(kStartTimeout));
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), exitCode);
    const QByteArray out = editor.readAllStandardOutput();
    const QByteArray err = editor.readAllStandardError();
    // stdout must begin with the expected text and be empty exactly when no text is expected;
    // stderr must match as a whole.
    QVERIFY2(out.startsWith(stdoutStart) && (stdoutStart.isEmpty() == out.isEmpty()), out.constData());
    QCOMPARE(err, stderrStart);
}

int runSingleInstanceTests(int argc, char** argv) {
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SingleInstance.moc"
