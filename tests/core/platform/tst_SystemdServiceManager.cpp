// Service control through systemctl with canned systemctl runs: the state codes read from
// "systemctl show", start and stop with their refusals, and the bounded wait of a stop.
#include "core/platform/QProcessRunner.h"
#include "core/platform/SystemdServiceManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <QTest>

#include <memory>

using namespace pellor;

namespace {

// Time that passes only when something waits or runs.
class FakeClock : public WaitClock {
public:
    qint64 nowMs() override { return now; }
    // Sleeping advances the clock instead of waiting and counts each call; the stop tests compare
    // that count as the number of polls.
    void sleepMs(int ms) override {
        now += ms;
        ++sleeps;
    }
    // Tests only use differences from this starting value.
    qint64 now = 100000;
    int sleeps = 0;
};

// A run that started and finished with the given exit code and output.
ProcessOutcome exited(int code, const QByteArray& out = {}, const QByteArray& err = {}) {
    ProcessOutcome o;
    o.started = true;
    o.exitCode = code;
    o.standardOutput = out;
    o.standardError = err;
    return o;
}

// Builds systemctl show output as Key=Value lines (ActiveState, SubState, LoadState, FreezerState)
// with exit code 0; the sub state defaults to dead and the freezer state to running.
ProcessOutcome show(const char* load, const char* active, const char* sub = "dead",
                    const char* freezer = "running") {
    return exited(0, QByteArray("ActiveState=") + active + "\nSubState=" + sub +
                         "\nLoadState=" + load + "\nFreezerState=" + freezer + "\n");
}

// A run that never started: started is not set, only the launcher's error text.
ProcessOutcome notStarted() {
    ProcessOutcome o;
    o.errorString = QStringLiteral("execvp: No such file or directory");
    return o;
}

// Started but cut at its time limit, with no exit code or output set.
ProcessOutcome timedOut() {
    ProcessOutcome o;
    o.started = true;
    o.timedOut = true;
    return o;
}

// Answers "show" runs from one queue and start/stop requests from another (the last answer
// of a queue repeats); every run takes some time on the clock, a run that times out takes
// its whole time limit.
class ScriptedRunner : public ProcessRunner {
public:
    explicit ScriptedRunner(FakeClock& clock) : m_clock(clock) {}

    // Records the program, arguments and time limit of every call; show runs are told apart by
    // their show argument.
    ProcessOutcome run(const QString& program, const QStringList& arguments,
                       int timeoutMs) override {
        programs << program;
        calls << arguments;
        timeouts << timeoutMs;
        const bool isShow = arguments.contains(QStringLiteral("show"));
        QList<ProcessOutcome>& queue = isShow ? shows : requests;
        // The first answer is taken while more than one is queued, so the last repeats; an empty
        // queue answers notStarted(). E.g. shows {A, B} gives A, then B on every later run.
        const ProcessOutcome o =
            queue.size() > 1 ? queue.takeFirst() : queue.value(0, notStarted());
        // A timed-out run moves the clock by its whole limit, any other run by runMs.
        m_clock.now += o.timedOut ? timeoutMs : runMs;
        return o;
    }
    // The verbs of the runs so far ("show", "start", "stop").
    QStringList verbs() const {
        // One entry per call that holds one of the three verbs, in call order.
        QStringList v;
        for (const QStringList& c : calls)
            for (const char* verb : {"show", "start", "stop"})
                if (c.contains(QLatin1String(verb)))
                    v << QLatin1String(verb);
        return v;
    }

    QList<ProcessOutcome> shows;
    QList<ProcessOutcome> requests;
    // The clock time each run that does not time out takes; the bound tests use it as their
    // margin.
    qint64 runMs = 10;
    QStringList programs;
    QList<QStringList> calls;
    QList<int> timeouts;

private:
    // A reference, so the clock must outlive the runner; the tests keep both alive through
    // shared_ptr.
    FakeClock& m_clock;
};

// Member order matters: the clock is built before the runner that takes a reference to it, and
// both before the manager that receives them.
struct Rig {
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<ScriptedRunner> runner = std::make_shared<ScriptedRunner>(*clock);
    SystemdServiceManager manager{runner, clock};
};

} // namespace

// Lets ProcessOutcome be a QTest data column.
Q_DECLARE_METATYPE(pellor::ProcessOutcome)

class TestSystemdServiceManager : public QObject {
    Q_OBJECT

private slots:
    void stateFromShow_data() {
        QTest::addColumn<ProcessOutcome>("run");
        QTest::addColumn<int>("state");
        QTest::newRow("running") << show("loaded", "active", "running") << 4;
        QTest::newRow("stopped") << show("loaded", "inactive", "dead") << 1;
        QTest::newRow("failed counts as stopped") << show("loaded", "failed", "failed") << 1;
        QTest::newRow("starting") << show("loaded", "activating", "start") << 2;
        QTest::newRow("stopping") << show("loaded", "deactivating", "stop-sigterm") << 3;
        QTest::newRow("reloading") << show("loaded", "reloading", "reload") << 4;
        QTest::newRow("thawing") << show("loaded", "active", "running", "thawing") << 5;
        QTest::newRow("freezing") << show("loaded", "active", "running", "freezing") << 6;
        QTest::newRow("frozen") << show("loaded", "active", "running", "frozen") << 7;
        // The freezer state decides only when ActiveState is active; here deactivating alone gives
        // 3.
        QTest::newRow("frozen only counts when active")
            << show("loaded", "deactivating", "stop", "frozen") << 3;
        // A masked unit counts as present and stopped; only the not-found, bad-setting and error
        // load states give -2.
        QTest::newRow("masked unit is stopped") << show("masked", "inactive", "dead") << 1;
        // systemctl show succeeds for a unit that does not exist.
        QTest::newRow("not found") << show("not-found", "inactive", "dead") << -2;
        QTest::newRow("broken unit file") << show("bad-setting", "inactive", "dead") << -2;
        QTest::newRow("load error") << show("error", "inactive", "dead") << -2;
        // Without a FreezerState line the active state decides alone, and the key order does not
        // matter.
        QTest::newRow("no FreezerState (older systemd)")
            << exited(0, "LoadState=loaded\nActiveState=active\nSubState=running\n") << 4;
        // The CR before each line end is ignored, so inactive still reads as 1.
        QTest::newRow("CR LF lines")
            << exited(0, "LoadState=loaded\r\nActiveState=inactive\r\nSubState=dead\r\n") << 1;
        QTest::newRow("systemctl missing") << notStarted() << -1;
        // This run exits 1 with this error text and gives -1, the same as a systemctl that could
        // not be started.
        QTest::newRow("no systemd to talk to")
            << exited(1, {},
                      "System has not been booted with systemd as init system (PID 1). "
                      "Can't operate.\nFailed to connect to bus: Host is down\n")
            << -1;
        // A timed-out query, empty output, a missing ActiveState and an active state not listed
        // above all give 0.
        QTest::newRow("query timed out") << timedOut() << 0;
        QTest::newRow("empty output") << exited(0) << 0;
        QTest::newRow("no active state") << exited(0, "LoadState=loaded\n") << 0;
        QTest::newRow("unknown active state") << show("loaded", "maintenance", "cleaning") << 0;
    }
    void stateFromShow() {
        QFETCH(ProcessOutcome, run);
        QFETCH(int, state);
        QCOMPARE(SystemdServiceManager::stateFromShow(run), state);
    }

    void queryAsksForTheUnitWithoutPassword() {
        Rig r;
        r.runner->shows = {show("loaded", "active", "running")};
        QCOMPARE(r.manager.QueryServiceState("Kelvo"), 4);
        QCOMPARE(r.runner->programs, QStringList{"systemctl"});
        const QStringList args = r.runner->calls.value(0);
        // --no-ask-password comes first and the unit name comes last; system scope adds no --user.
        QCOMPARE(args.first(), QStringLiteral("--no-ask-password"));
        QVERIFY(!args.contains("--user"));
        QCOMPARE(args.last(), QStringLiteral("Kelvo.service"));
        for (const char* property : {"LoadState", "ActiveState", "SubState"})
            QVERIFY2(args.contains(QLatin1String(property)), property);
        // Each query gets a positive time limit.
        QVERIFY(r.runner->timeouts.value(0) > 0);
    }

    void userScopeAddsUser() {
        auto clock = std::make_shared<FakeClock>();
        auto runner = std::make_shared<ScriptedRunner>(*clock);
        runner->shows = {show("loaded", "inactive")};
        runner->requests = {exited(0)};
        SystemdServiceManager manager(runner, clock, SystemdServiceManager::Scope::User);
        // In user scope every call, show and start alike, begins with --user followed by
        // --no-ask-password.
        QVERIFY(manager.StartServiceByName("Pellor"));
        for (const QStringList& call : runner->calls)
            QCOMPARE(call.mid(0, 2), (QStringList{"--user", "--no-ask-password"}));
    }

    void refusedAccess_data() {
        QTest::addColumn<ProcessOutcome>("run");
        QTest::addColumn<bool>("refused");
        QTest::newRow("done") << exited(0) << false;
        // A refusal means the request was not carried out for want of systemctl, authorization or
        // a loaded unit: a missing systemctl, polkit asking for authentication, exit codes 4 and
        // 5, or a unit that is not loaded.
        QTest::newRow("systemctl missing") << notStarted() << true;
        QTest::newRow("polkit: authentication needed")
            << exited(1, {},
                      "Failed to stop Pellor.service: Interactive authentication required.\n")
            << true;
        QTest::newRow("no permission exit code")
            << exited(4, {}, "Failed: Access denied\n") << true;
        QTest::newRow("not installed exit code") << exited(5) << true;
        QTest::newRow("unit not loaded")
            << exited(1, {}, "Failed to stop Pellor.service: Unit Pellor.service not loaded.\n")
            << true;
        // A canceled job or a time-out is not a refusal, so these give false.
        QTest::newRow("job canceled by the unit")
            << exited(1, {}, "Job for Pellor.service canceled.\n") << false;
        QTest::newRow("timed out") << timedOut() << false;
    }
    void refusedAccess() {
        QFETCH(ProcessOutcome, run);
        QFETCH(bool, refused);
        QCOMPARE(SystemdServiceManager::refusedAccess(run), refused);
    }

    void start_data() {
        QTest::addColumn<QList<ProcessOutcome>>("shows");
        QTest::addColumn<QList<ProcessOutcome>>("requests");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("verbs");
        using L = QList<ProcessOutcome>;
        // Starting queries the state first; only a unit that exists gets a start request.
        QTest::newRow("started") << L{show("loaded", "inactive")} << L{exited(0)} << true
                                 << QStringList{"show", "start"};
        QTest::newRow("unit does not exist")
            << L{show("not-found", "inactive")} << L{exited(0)} << false << QStringList{"show"};
        QTest::newRow("systemctl missing")
            << L{notStarted()} << L{notStarted()} << false << QStringList{"show"};
        // A polkit refusal, like a unit that fails to start, returns false after one show and one
        // start.
        QTest::newRow("polkit refuses")
            << L{show("loaded", "inactive")}
            << L{exited(1, {},
                        "Failed to start Pellor.service: Interactive authentication required.\n")}
            << false << QStringList{"show", "start"};
        QTest::newRow("unit fails to start")
            << L{show("loaded", "inactive")}
            << L{exited(1, {},
                        "Job for Pellor.service failed because the control process exited "
                        "with error code.\n")}
            << false << QStringList{"show", "start"};
        // When the start request times out, one more show decides: still activating counts as
        // started, failed does not.
        QTest::newRow("slow start still coming up")
            << L{show("loaded", "inactive"), show("loaded", "activating", "start")} << L{timedOut()}
            << true << QStringList{"show", "start", "show"};
        QTest::newRow("slow start gave up")
            << L{show("loaded", "inactive"), show("loaded", "failed", "failed")} << L{timedOut()}
            << false << QStringList{"show", "start", "show"};
    }
    void start() {
        QFETCH(QList<ProcessOutcome>, shows);
        QFETCH(QList<ProcessOutcome>, requests);
        QFETCH(bool, result);
        QFETCH(QStringList, verbs);
        Rig r;
        r.runner->shows = shows;
        r.runner->requests = requests;
        QCOMPARE(r.manager.StartServiceByName("Pellor"), result);
        QCOMPARE(r.runner->verbs(), verbs);
        if (verbs.contains("start")) {
            // Each call here holds exactly one verb, so the index of start in verbs is also its
            // index in calls.
            const QStringList request = r.runner->calls.value(verbs.indexOf("start"));
            QCOMPARE(request, (QStringList{"--no-ask-password", "start", "Pellor.service"}));
        }
    }

    void stop_data() {
        QTest::addColumn<QList<ProcessOutcome>>("shows");
        QTest::addColumn<QList<ProcessOutcome>>("requests");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("verbs");
        QTest::addColumn<int>("sleeps");
        using L = QList<ProcessOutcome>;
        // Stopping always follows its request with a show; an inactive answer returns at once,
        // with no sleep.
        QTest::newRow("already stopped: at once")
            << L{show("loaded", "inactive")} << L{exited(0)} << true
            << QStringList{"show", "stop", "show"} << 0;
        QTest::newRow("running, then stopped")
            << L{show("loaded", "active", "running"), show("loaded", "inactive")} << L{exited(0)}
            << true << QStringList{"show", "stop", "show"} << 0;
        // Each deactivating answer costs one sleep before the next show, so two such answers give
        // two sleeps.
        QTest::newRow("stop pending twice")
            << L{show("loaded", "active", "running"),
                 show("loaded", "deactivating", "stop-sigterm"),
                 show("loaded", "deactivating", "stop-sigterm"), show("loaded", "inactive")}
            << L{exited(0)} << true << QStringList{"show", "stop", "show", "show", "show"} << 2;
        // A query that times out while waiting ends the wait, and the stop still counts as done.
        QTest::newRow("query fails while stopping: wait ends")
            << L{show("loaded", "active"), show("loaded", "deactivating"), timedOut()}
            << L{exited(0)} << true << QStringList{"show", "stop", "show", "show"} << 1;
        QTest::newRow("unit does not exist") << L{show("not-found", "inactive")} << L{exited(0)}
                                             << false << QStringList{"show"} << 0;
        QTest::newRow("systemctl missing")
            << L{notStarted()} << L{exited(0)} << false << QStringList{"show"} << 0;
        QTest::newRow("polkit refuses")
            << L{show("loaded", "active", "running")}
            << L{exited(1, {},
                        "Failed to stop Pellor.service: Interactive authentication required.\n")}
            << false << QStringList{"show", "stop"} << 0;
        // A unit configured to refuse a manual stop is not a failure: true, with no follow-up
        // show.
        QTest::newRow("unit refuses: no failure")
            << L{show("loaded", "active", "running")}
            << L{exited(1, {},
                        "Failed to stop Pellor.service: Operation refused, unit Pellor.service "
                        "may be requested by dependency only (it is configured to refuse "
                        "manual start/stop).\n")}
            << true << QStringList{"show", "stop"} << 0;
    }
    void stop() {
        QFETCH(QList<ProcessOutcome>, shows);
        QFETCH(QList<ProcessOutcome>, requests);
        QFETCH(bool, result);
        QFETCH(QStringList, verbs);
        QFETCH(int, sleeps);
        Rig r;
        r.runner->shows = shows;
        r.runner->requests = requests;
        QCOMPARE(r.manager.StopServiceByName("Pellor"), result);
        QCOMPARE(r.runner->verbs(), verbs);
        QCOMPARE(r.clock->sleeps, sleeps);
        // The stop request is always the second call, right after the first show.
        if (verbs.contains("stop"))
            QCOMPARE(r.runner->calls.value(1),
                     (QStringList{"--no-ask-password", "stop", "Pellor.service"}));
    }

    // A unit that never leaves "deactivating" is polled until the bound and no longer.
    void stuckInDeactivatingRespectsTheBound() {
        Rig r;
        r.runner->shows = {show("loaded", "active", "running"),
                           show("loaded", "deactivating", "stop-sigterm")};
        r.runner->requests = {exited(0)};
        const qint64 begin = r.clock->now;
        QVERIFY(r.manager.StopServiceByName("Pellor"));
        const qint64 spent = r.clock->now - begin;
        // Time spent may pass StopWaitMs by at most one run, and may fall short of it by at most
        // two runs.
        QVERIFY2(spent <= SystemdServiceManager::StopWaitMs + r.runner->runMs,
                 qPrintable(QString::number(spent)));
        QVERIFY2(spent >= SystemdServiceManager::StopWaitMs - 2 * r.runner->runMs,
                 qPrintable(QString::number(spent)));
        // More than 100 sleeps means the state was polled many times within the bound.
        QVERIFY(r.clock->sleeps > 100); // it did poll
        // No single run may have a time limit above the whole bound.
        for (int t : std::as_const(r.runner->timeouts))
            QVERIFY(t > 0 && t <= SystemdServiceManager::StopWaitMs);
    }

    // systemctl itself waiting for a slow stop is cut at the bound; no polling follows.
    void slowStopRequestIsCutAtTheBound() {
        Rig r;
        r.runner->shows = {show("loaded", "active", "running"),
                           show("loaded", "deactivating", "stop-sigterm")};
        r.runner->requests = {timedOut()};
        const qint64 begin = r.clock->now;
        QVERIFY(r.manager.StopServiceByName("Pellor"));
        // The stop request's limit is what is left of StopWaitMs after the first show took runMs,
        // i.e. StopWaitMs minus 10.
        QCOMPARE(r.runner->timeouts.value(1),
                 int(SystemdServiceManager::StopWaitMs - r.runner->runMs));
        QVERIFY(r.clock->now - begin <= SystemdServiceManager::StopWaitMs + r.runner->runMs);
        // With the bound used up by systemctl, no polling follows.
        QCOMPARE(r.clock->sleeps, 0);
        // The last queued answer repeats, so a later query still sees deactivating, which is 3.
        QCOMPARE(r.manager.QueryServiceState("Pellor"), 3); // still stopping, left to systemd
    }

    // A start whose job outlives the bound: systemctl is cut there, one short look follows.
    void slowStartIsCutAtTheBound() {
        Rig r;
        r.runner->shows = {show("loaded", "inactive"), show("loaded", "activating", "start")};
        r.runner->requests = {timedOut()};
        const qint64 begin = r.clock->now;
        QVERIFY(r.manager.StartServiceByName("Pellor"));
        // The limits in order: QueryTimeoutMs for the first show, StartWaitMs minus the 10 ms that
        // show took, then LastQueryTimeoutMs for the one follow-up look.
        QCOMPARE(r.runner->timeouts,
                 (QList<int>{SystemdServiceManager::QueryTimeoutMs,
                             int(SystemdServiceManager::StartWaitMs - r.runner->runMs),
                             SystemdServiceManager::LastQueryTimeoutMs}));
        // The total stays within StartWaitMs plus the last look's limit.
        QVERIFY(r.clock->now - begin <=
                SystemdServiceManager::StartWaitMs + SystemdServiceManager::LastQueryTimeoutMs);
    }

    // The real process runner: output, exit codes and a program that is not there.
    void processRunner() {
        QProcessRunner runner;
        // A real shell run that writes to both streams and exits 3: each stream is kept on its
        // own, and a nonzero exit is not success.
        const ProcessOutcome done =
            runner.run("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"}, 10000);
        QVERIFY(done.started);
        QVERIFY(!done.timedOut);
        QCOMPARE(done.exitCode, 3);
        QCOMPARE(done.standardOutput, QByteArray("out\n"));
        QCOMPARE(done.standardError, QByteArray("err\n"));
        QVERIFY(!done.succeeded());
        const ProcessOutcome missing = runner.run("/nonexistent/systemctl", {}, 10000);
        QVERIFY(!missing.started);
        QVERIFY(!missing.errorString.isEmpty());
        // An outcome that never started maps to -1, as notStarted() does.
        QCOMPARE(SystemdServiceManager::stateFromShow(missing), -1);
    }

    // A stand-in systemctl script: the arguments reach it as separate words and its answers
    // come back through real processes.
    void standInSystemctl() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString log = dir.filePath("calls.log");
        const QString script = dir.filePath("systemctl");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script logs each argument in brackets, one call per line, to the file named by
        // PELLOR_LOG. It answers show with an inactive unit and refuses start with a polkit
        // message.
        file.write(
            "#!/bin/sh\n"
            "for a in \"$@\"; do printf '[%s]' \"$a\"; done >> \"$PELLOR_LOG\"\n"
            "echo >> \"$PELLOR_LOG\"\n"
            "case \"$*\" in\n"
            "  *show*) printf 'LoadState=loaded\\nActiveState=inactive\\nSubState=dead\\n' ;;\n"
            "  *start*) echo 'Failed to start Pellor.service: Interactive authentication "
            "required.' >&2; exit 1 ;;\n"
            "esac\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The log path reaches the script through the environment the child process inherits; it
        // is removed once the two calls are done.
        qputenv("PELLOR_LOG", QFile::encodeName(log));
        // No runner or clock is passed, and the script's path is given as the program, so the
        // calls go through real processes to the script.
        SystemdServiceManager manager(nullptr, nullptr, SystemdServiceManager::Scope::System,
                                      script);
        QCOMPARE(manager.QueryServiceState("Pellor"), 1);
        QVERIFY(!manager.StartServiceByName("Pellor"));
        qunsetenv("PELLOR_LOG");
        QFile calls(log);
        QVERIFY(calls.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = calls.readAll().trimmed().split('\n');
        // Three calls: the query, the show that comes before the start, then the start; the middle
        // line is not checked.
        QCOMPARE(lines.size(), 3);
        // Each property is asked for with its own -p, FreezerState included, and the unit name
        // comes last.
        QCOMPARE(lines[0], QByteArray("[--no-ask-password][show][-p][LoadState][-p][ActiveState]"
                                      "[-p][SubState][-p][FreezerState][Pellor.service]"));
        QCOMPARE(lines[2], QByteArray("[--no-ask-password][start][Pellor.service]"));
    }

    void unitNames() {
        // The unit name is the given name with .service appended.
        QCOMPARE(SystemdServiceManager::unitName("Tovan"), QStringLiteral("Tovan.service"));
    }
};

int runSystemdServiceManagerTests(int argc, char** argv) {
    TestSystemdServiceManager t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_SystemdServiceManager.moc"
