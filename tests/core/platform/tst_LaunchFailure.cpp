// Why a program could not be started, said in words: each fixture is started for real (the
// launcher's text is what the system said) and the message names what is missing and where.
#include "core/platform/DetachedProcessLauncher.h"
#include "core/platform/LaunchFailure.h"
#include "core/platform/modLocale.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pellor;
using Reason = LaunchFailure::Reason;

// Registers Reason with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(LaunchFailure::Reason)

namespace {

// Makes the fixture named kind in dir and returns the program to start.
QString makeFixture(const QTemporaryDir& dir, const QString& kind) {
    // Writes the content to a file in dir, then sets its permissions. Returns an empty path if the
    // file cannot be opened or is written short, which the test catches with its isEmpty check.
    const auto file = [&dir](const QString& name, const QByteArray& content,
                             QFile::Permissions permissions) {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            return QString();
        f.close();
        // Permissions are set only after writing, so a file meant to be unrunnable or read-only
        // can still be filled first.
        f.setPermissions(permissions);
        return path;
    };
    const QFile::Permissions runnable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther;
    // Nothing is created: the path points into a bin folder that does not exist.
    if (kind == u"missing")
        return dir.filePath(QStringLiteral("bin/PellorTester"));
    // The .. steps stay in the program path; the expected message shows the cleaned path, so
    // describe() must clean it.
    if (kind == u"missing, path not clean")
        return dir.filePath(QStringLiteral("bin/../../Kelvo/Bin/Kelvo"));
    if (kind == u"folder") {
        QDir(dir.path()).mkpath(QStringLiteral("PellorLauncher"));
        return dir.filePath(QStringLiteral("PellorLauncher"));
    }
    // A shell script readable by owner and others, with no execute bit for anyone.
    if (kind == u"not runnable")
        return file(QStringLiteral("PellorCmd"), "#!/bin/sh\nexit 0\n",
                    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    // Executable, but its #! line names an interpreter that does not exist, so starting fails on
    // the interpreter rather than on the file.
    if (kind == u"interpreter missing")
        return file(QStringLiteral("Pellor"), "#!/nonexistent/pellor-interpreter\n", runnable);
    // No slash, so the launcher searches PATH for it, and the expected message contains no path.
    if (kind == u"bare name")
        return QStringLiteral("PellorNoSuchTool");
    // An unknown kind gives an empty path, which fails the test's check before anything is
    // started.
    return {};
}

} // namespace

class TestLaunchFailure : public QObject {
    Q_OBJECT

private slots:
    // Messages are compared as US English text, so the locale is fixed once before any test runs.
    void initTestCase() { m_locale.InitLocale(modLocale::UsEnglish); }

    void startedForReal_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Reason>("reason");
        QTest::addColumn<QString>("message"); // <name>, <path>: the program's name and path
        QTest::newRow("no file at the path")
            << "missing" << Reason::NotInstalled
            << "PellorTester is not installed: no program at <path>.";
        QTest::newRow("no file, the path shown without ..")
            << "missing, path not clean" << Reason::NotInstalled
            << "Kelvo is not installed: no program at <path>.";
        QTest::newRow("a folder") << "folder" << Reason::IsFolder
                                  << "PellorLauncher cannot be started: <path> is a folder, "
                                     "not a program.";
        QTest::newRow("a file that may not be run")
            << "not runnable" << Reason::NotExecutable
            << "PellorCmd cannot be started: <path> is not marked as a program that may be run "
               "(check its permissions).";
        QTest::newRow("a script whose interpreter is missing")
            << "interpreter missing" << Reason::NeedsMissingProgram
            << "Pellor cannot be started: <path> needs a program that is not installed (the "
               "interpreter or loader it names).";
        QTest::newRow("a bare name on no folder of PATH")
            << "bare name" << Reason::NotFoundOnPath
            << "PellorNoSuchTool is not installed: no program of that name was found in the "
               "folders of PATH.";
    }
    void startedForReal() {
        QFETCH(QString, kind);
        QFETCH(Reason, reason);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString program = makeFixture(dir, kind);
        QVERIFY(!program.isEmpty());
        DetachedProcessLauncher launcher;
        const LaunchResult result = launcher.startDetached(program, {});
        QVERIFY2(!result.started, qPrintable(program)); // the fixture must fail to start
        // The reason is worked out from the program path and the launcher's error text together.
        QCOMPARE(LaunchFailure::reason(program, result.errorString), reason);
        const QString shown = LaunchFailure::describe(m_locale, program, result.errorString);
        // <path> becomes the cleaned program path, or nothing for a bare name; e.g.
        // /tmp/q/bin/../../Kelvo/Bin/Kelvo is shown as /tmp/Kelvo/Bin/Kelvo.
        message.replace(QLatin1String("<path>"),
                        QDir::cleanPath(program.contains(u'/') ? program : QString()));
        QCOMPARE(shown, message);
        // No message may carry the system call's name, such as execv or execvp.
        QVERIFY2(!shown.contains(QLatin1String("exec")), qPrintable(shown));
    }

    // A reason the file itself does not show: the system's words, without the call's name.
    void otherReasonsKeepTheSystemsWords() {
        const QString shell = QStringLiteral("/bin/sh");
        // Exec format error matches none of the named reasons, so it is Other.
        QCOMPARE(LaunchFailure::reason(shell, "execv: Exec format error"), Reason::Other);
        QCOMPARE(LaunchFailure::describe(m_locale, shell, "execv: Exec format error"),
                 QStringLiteral("sh could not be started from /bin/sh: Exec format error"));
    }

    void plainSystemText_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("plain");
        QTest::newRow("execv") << "execv: No such file or directory"
                               << "No such file or directory";
        QTest::newRow("execvp") << "execvp: Permission denied"
                                << "Permission denied";
        QTest::newRow("fork") << "fork: Resource temporarily unavailable"
                              << "Resource temporarily unavailable";
        QTest::newRow("no call named") << "Permission denied"
                                       << "Permission denied";
        // Here the text before the colon is kept, so a colon alone does not cause anything to be
        // removed.
        QTest::newRow("a colon later on") << "Process failed: execv"
                                          << "Process failed: execv";
        // Empty text stays empty.
        QTest::newRow("empty") << ""
                               << "";
    }
    void plainSystemText() {
        QFETCH(QString, system);
        QFETCH(QString, plain);
        QCOMPARE(LaunchFailure::plainSystemText(system), plain);
    }

private:
    // Built with a function that returns 0 each time it is called; the language is set afterwards
    // in initTestCase.
    modLocale m_locale{[] { return 0; }};
};

int runLaunchFailureTests(int argc, char** argv) {
    TestLaunchFailure t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_LaunchFailure.moc"
