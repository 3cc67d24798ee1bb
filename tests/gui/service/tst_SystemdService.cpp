// The editor's service manager, its Action commands and its window against a real systemd,
// booted for these tests by tests/support/systemd-sandbox.sh with the stand-in server and
// its units installed (tests/support/install-service-units.sh):
//   Pellor            the unit of docs/service.md (stand-in, ready at once)
//   PellorSlowStart   ready after 4 s (reads activating meanwhile)
//   PellorSlowStop    takes 3 s to stop after SIGTERM (reads deactivating meanwhile)
//   PellorFailing     ends with an error before it is ready
//   PellorMissing     its program is not there
//   PellorBadSetting  a unit systemd cannot load (no ExecStart)
// and Pellor as a user unit of root's user manager. Every check of a unit's state is made
// against what systemd itself says (systemctl show), not against the editor.
#include "RecordingLauncher.h"
#include "ScriptedPrompter.h"

#include "core/app/ProgramState.h"
#include "core/app/StartUp.h"
#include "core/platform/DetachedProcessLauncher.h"
#include "core/platform/SystemdServiceManager.h"
#include "core/platform/modLocale.h"
#include "core/registry/FileRegistry.h"
#include "core/settings/UserInterfaceLanguage.h"
#include "gui/app/ActionCommands.h"
#include "gui/app/MainWindowUi.h"
#include "gui/app/MenuStates.h"
#include "gui/app/frmPellorConfig.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace pellor;

namespace {

const QStringList kSystemUnits{"Pellor",        "PellorSlowStart", "PellorSlowStop",
                               "PellorFailing", "PellorMissing",   "Kelvo"};
const QByteArray kUserRuntimeFolder = "/run/user/0";

// systemctl run by the test itself: to prepare units and to see their real state.
struct Systemctl {
    static QString run(const QStringList& args, bool user = false, int* exitCode = nullptr) {
        QProcess p;
        if (user) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromLatin1(kUserRuntimeFolder));
            p.setProcessEnvironment(env);
        }
        p.start(QStringLiteral("systemctl"),
                (user ? QStringList{QStringLiteral("--user")} : QStringList()) + args);
        const bool finished = p.waitForFinished(30000);
        if (exitCode)
            *exitCode = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    static QString property(const QString& service, const QString& name, bool user = false) {
        return run({"show", "-p", name, "--value", service + ".service"}, user);
    }
    static QString active(const QString& service, bool user = false) {
        return property(service, QStringLiteral("ActiveState"), user);
    }
    // Waits (at most timeoutMs) until the unit's ActiveState is state.
    static bool reaches(const QString& service, const QString& state, int timeoutMs = 8000,
                        bool user = false) {
        return QTest::qWaitFor([&] { return active(service, user) == state; }, timeoutMs);
    }
};

ProgramVariant variantFor(const QString& serviceName, const QString& word = QString()) {
    ProgramState state;
    ProgramVariant v = StartUp::chooseVariant(word.isEmpty() ? QStringList() : QStringList{word},
                                              QStringLiteral("PellorConfig"), state);
    v.serviceName = serviceName;
    return v;
}

// The Action commands over the real service manager.
struct Commands {
    explicit Commands(const QString& serviceName, ProcessLauncher* realLauncher = nullptr,
                      const QString& word = QString())
        : commands(
              state, variantFor(serviceName, word), prompter, locale, services,
              [] { return nullptr; }, realLauncher ? *realLauncher : launcher) {
        locale.InitLocale(modLocale::UsEnglish);
        QObject::connect(&commands, &ActionCommands::availabilityChanged, [this] { ++refreshes; });
    }
    QList<int> messageIds() const {
        QList<int> ids;
        for (const auto& a : prompter.asked())
            for (int id : {156, 157})
                if (a.kind == u"message" && a.text == locale.GetString(id))
                    ids << id;
        return ids;
    }

    ProgramState state;
    ScriptedPrompter prompter;
    modLocale locale{[] { return 0; }};
    SystemdServiceManager services;
    RecordingLauncher launcher;
    ActionCommands commands;
    int refreshes = 0;
};

// The editor's main window over the real service manager.
struct Window {
    explicit Window(const QString& serviceName) {
        registry = std::make_unique<FileRegistry>(dir.filePath(QStringLiteral("registry.reg")));
        const ProgramVariant variant = variantFor(serviceName);
        locale.InitLocale(requestedUserInterfaceLanguage(*registry, variant));
        window = std::make_unique<frmPellorConfig>(
            MainWindowContext{state, variant, QStringLiteral("PellorConfig"), prompter, locale,
                              *registry, &services});
    }
    const MainWindowUi& ui() const { return window->ui(); }
    QAction* serviceAction() const { return ui().tbarMainButton[9]; }
    QAbstractButton* serviceButton() const {
        return qobject_cast<QAbstractButton*>(ui().tbarMain->widgetForAction(serviceAction()));
    }
    // The Action menu as it reads when opened: entries 2, 3, 5, 6, 7 enabled or not.
    QList<bool> actionMenu() const {
        window->mnuMain_Click(3);
        QList<bool> enabled;
        for (int i : {2, 3, 5, 6, 7})
            enabled << ui().mnuActionItem[i]->isEnabled();
        return enabled;
    }
    // What the window shows after a node click or a command: the state asked anew.
    void refresh() const {
        window->menuStates().forgetServiceState();
        window->UpdateToolbarState();
    }

    QTemporaryDir dir;
    ProgramState state;
    ScriptedPrompter prompter;
    modLocale locale;
    SystemdServiceManager services;
    std::unique_ptr<FileRegistry> registry;
    std::unique_ptr<frmPellorConfig> window;
};

// The Action menu's entries 2 (register as local server), 3 (register as service), 5 (start),
// 6 (stop) and 7 (restart) for a stopped and for a running service.
const QList<bool> kMenuStopped{true, false, true, false, false};
const QList<bool> kMenuRunning{true, false, false, true, true};

} // namespace

class TestSystemdService : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (qEnvironmentVariable("PELLOR_SERVICE_SANDBOX") != u"1" ||
            !QFileInfo::exists(QStringLiteral("/run/systemd/system")))
            QSKIP("runs only inside the systemd sandbox: ctest -R test_service_systemd, or "
                  "tests/support/systemd-sandbox.sh (see docs/service.md)");
        const QString state = Systemctl::run({"is-system-running"});
        QVERIFY2(state == u"running" || state == u"degraded", qPrintable(state));
        QCOMPARE(Systemctl::property("Pellor", "LoadState"), QStringLiteral("loaded"));
    }

    // Every test starts with every unit stopped and no failure remembered.
    void init() {
        Systemctl::run(QStringList{"stop"} + kSystemUnits);
        Systemctl::run({"reset-failed"});
        Systemctl::run({"stop", "Pellor"}, true);
        for (const QString& unit : kSystemUnits)
            if (Systemctl::property(unit, "LoadState") == u"loaded")
                QCOMPARE(Systemctl::active(unit), QStringLiteral("inactive"));
    }

    void stateRead_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QStringList>("prepare"); // systemctl commands, ";" between words
        QTest::addColumn<QString>("systemdSays"); // ActiveState, or LoadState when not loaded
        QTest::addColumn<int>("state");
        QTest::newRow("inactive") << "Pellor" << QStringList() << "inactive" << 1;
        QTest::newRow("active") << "Pellor" << QStringList{"start;Pellor"} << "active" << 4;
        QTest::newRow("activating")
            << "PellorSlowStart" << QStringList{"start;--no-block;PellorSlowStart"} << "activating"
            << 2;
        QTest::newRow("deactivating")
            << "PellorSlowStop"
            << QStringList{"start;PellorSlowStop", "stop;--no-block;PellorSlowStop"}
            << "deactivating" << 3;
        QTest::newRow("failed, ended before ready")
            << "PellorFailing" << QStringList{"start;PellorFailing"} << "failed" << 1;
        QTest::newRow("failed, program missing")
            << "PellorMissing" << QStringList{"start;PellorMissing"} << "failed" << 1;
        QTest::newRow("not-found") << "PellorNotThere" << QStringList() << "not-found" << -2;
        QTest::newRow("bad-setting") << "PellorBadSetting" << QStringList() << "bad-setting" << -2;
    }
    void stateRead() {
        QFETCH(QString, service);
        QFETCH(QStringList, prepare);
        QFETCH(QString, systemdSays);
        QFETCH(int, state);
        for (const QString& command : prepare)
            Systemctl::run(command.split(u';'));
        const bool loaded = Systemctl::property(service, "LoadState") == u"loaded";
        if (loaded)
            QVERIFY2(Systemctl::reaches(service, systemdSays),
                     qPrintable(Systemctl::active(service)));
        else
            QCOMPARE(Systemctl::property(service, "LoadState"), systemdSays);
        SystemdServiceManager manager;
        QCOMPARE(manager.QueryServiceState(service), state);
        if (loaded) // a passing state must still be what was read
            QCOMPARE(Systemctl::active(service), systemdSays);
    }

    void commands_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<bool>("runningBefore");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<QString>("after"); // ActiveState right after the command returned
        QTest::addColumn<int>("state");     // the editor's state code then
        using Ids = QList<int>;
        QTest::newRow("start") << "Pellor" << false << 5 << Ids{} << "active" << 4;
        QTest::newRow("stop") << "Pellor" << true << 6 << Ids{} << "inactive" << 1;
        QTest::newRow("stop, already stopped")
            << "Pellor" << false << 6 << Ids{} << "inactive" << 1;
        QTest::newRow("restart, running") << "Pellor" << true << 7 << Ids{} << "active" << 4;
        QTest::newRow("restart, stopped") << "Pellor" << false << 7 << Ids{} << "active" << 4;
        QTest::newRow("start, fails before ready")
            << "PellorFailing" << false << 5 << Ids{156} << "failed" << 1;
        QTest::newRow("start, program missing")
            << "PellorMissing" << false << 5 << Ids{156} << "failed" << 1;
        QTest::newRow("start, not installed")
            << "PellorNotThere" << false << 5 << Ids{156} << "inactive" << -2;
        QTest::newRow("stop, not installed")
            << "PellorNotThere" << false << 6 << Ids{157} << "inactive" << -2;
        QTest::newRow("restart, not installed")
            << "PellorNotThere" << false << 7 << Ids{157, 156} << "inactive" << -2;
        QTest::newRow("start, cannot be loaded")
            << "PellorBadSetting" << false << 5 << Ids{156} << "inactive" << -2;
    }
    void commands() {
        QFETCH(QString, service);
        QFETCH(bool, runningBefore);
        QFETCH(int, entry);
        QFETCH(QList<int>, messages);
        QFETCH(QString, after);
        QFETCH(int, state);
        if (runningBefore) {
            Systemctl::run({"start", service});
            QCOMPARE(Systemctl::active(service), QStringLiteral("active"));
        }
        const QString pidBefore = Systemctl::property(service, "MainPID");
        Commands c(service);
        for (int i = 0; i < messages.size(); ++i)
            c.prompter.answerMessage(MessageResult::Ok);
        c.commands.runEntry(entry);
        QCOMPARE(Systemctl::active(service), after); // no waiting: the command did
        QCOMPARE(c.messageIds(), messages);
        QCOMPARE(c.prompter.asked().size(), messages.size());
        QCOMPARE(c.refreshes, 1);
        if (entry == 7 && runningBefore) // a new process: it really was restarted
            QVERIFY(Systemctl::property(service, "MainPID") != pidBefore);
        QCOMPARE(c.services.QueryServiceState(service), state);
    }

    // Stopping a server that takes 3 s to stop: the command returns once it has stopped.
    void slowStopIsWaitedFor() {
        Systemctl::run({"start", "PellorSlowStop"});
        QCOMPARE(Systemctl::active("PellorSlowStop"), QStringLiteral("active"));
        Commands c("PellorSlowStop");
        QElapsedTimer took;
        took.start();
        c.commands.run(Command::ServiceStop);
        const qint64 ms = took.elapsed();
        QCOMPARE(Systemctl::active("PellorSlowStop"), QStringLiteral("inactive"));
        QVERIFY2(ms >= 2500 && ms < SystemdServiceManager::StopWaitMs,
                 qPrintable(QString::number(ms)));
        QVERIFY(c.prompter.asked().isEmpty());
        QCOMPARE(c.services.QueryServiceState("PellorSlowStop"), 1);
    }

    // The window: the tool bar button and the Action menu follow the real unit, and every
    // way of toggling the button either changes the service or nothing.
    void windowFollowsTheService() {
        Window w("Pellor");
        QVERIFY(w.window->LoadMain());
        QAbstractButton* button = w.serviceButton();
        QVERIFY(button);
        QVERIFY(w.serviceAction()->isEnabled());
        QVERIFY(!w.serviceAction()->isChecked());
        QCOMPARE(w.actionMenu(), kMenuStopped);

        // A click on the button starts the service; another stops it.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(Systemctl::active("Pellor"), QStringLiteral("active"));
        QVERIFY(w.serviceAction()->isChecked());
        QVERIFY(button->isChecked());
        QCOMPARE(w.actionMenu(), kMenuRunning);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(Systemctl::active("Pellor"), QStringLiteral("inactive"));
        QVERIFY(!button->isChecked());
        QCOMPARE(w.actionMenu(), kMenuStopped);

        // The menu's entries.
        w.ui().action(Place::Action, Command::ServiceStart)->trigger();
        QCOMPARE(Systemctl::active("Pellor"), QStringLiteral("active"));
        QVERIFY(button->isChecked());
        QCOMPARE(w.actionMenu(), kMenuRunning);
        const QString pid = Systemctl::property("Pellor", "MainPID");
        w.ui().action(Place::Action, Command::ServiceRestart)->trigger();
        QCOMPARE(Systemctl::active("Pellor"), QStringLiteral("active"));
        QVERIFY(Systemctl::property("Pellor", "MainPID") != pid);
        QVERIFY(button->isChecked());
        w.ui().action(Place::Action, Command::ServiceStop)->trigger();
        QCOMPARE(Systemctl::active("Pellor"), QStringLiteral("inactive"));
        QVERIFY(!button->isChecked());

        // The accessibility bus's only action on the button, Toggle: no click, and still
        // the service starts, and stops again.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible && accessible->actionInterface());
        QVERIFY(accessible->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(Systemctl::active("Pellor"), QStringLiteral("active"));
        QVERIFY(button->isChecked());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(Systemctl::active("Pellor"), QStringLiteral("inactive"));
        QVERIFY(!button->isChecked());

        // Changes made outside the editor show at the next look.
        Systemctl::run({"start", "Pellor"});
        w.refresh();
        QVERIFY(button->isChecked());
        QCOMPARE(w.actionMenu(), kMenuRunning);
        Systemctl::run({"stop", "Pellor"});
        w.refresh();
        QVERIFY(!button->isChecked());
        QVERIFY(w.prompter.asked().isEmpty());
    }

    // A service that cannot start: the message, and the button stays released.
    void windowWithAServiceThatFails() {
        Window w("PellorFailing");
        QVERIFY(w.window->LoadMain());
        QAbstractButton* button = w.serviceButton();
        QVERIFY(w.serviceAction()->isEnabled());
        w.prompter.answerMessage(MessageResult::Ok);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(Systemctl::active("PellorFailing"), QStringLiteral("failed"));
        QCOMPARE(w.prompter.asked().size(), 1);
        QCOMPARE(w.prompter.asked()[0].text, w.locale.GetString(156));
        QVERIFY(!button->isChecked());
        QVERIFY(!w.serviceAction()->isChecked());
        QCOMPARE(w.actionMenu(), kMenuStopped); // a failed unit reads stopped
    }

    // A service that is not installed: the button and the service commands are disabled,
    // and toggling the button anyway leaves it released.
    void windowWithoutTheService() {
        Window w("PellorNotThere");
        QVERIFY(w.window->LoadMain());
        QVERIFY(!w.serviceAction()->isEnabled());
        QCOMPARE(w.actionMenu(), (QList<bool>{false, true, false, false, false}));
        w.serviceAction()->setChecked(true);
        QVERIFY(!w.serviceAction()->isChecked());
        QVERIFY(!w.serviceButton()->isChecked());
        QVERIFY(w.prompter.asked().isEmpty()); // nothing was tried
    }

    // PELLOR_SERVICE_SCOPE=user: the unit of root's own user manager, not the system's.
    void userScope() {
        QVERIFY2(QFileInfo::exists(QString::fromLatin1(kUserRuntimeFolder + "/systemd/private")),
                 "root's user manager is not running (install-service-units.sh starts it)");
        const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", kUserRuntimeFolder);
        qputenv("PELLOR_SERVICE_SCOPE", "user");
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", runtimeBefore);
            qunsetenv("PELLOR_SERVICE_SCOPE");
        });
        SystemdServiceManager user(nullptr, nullptr, SystemdServiceManager::scopeFromEnvironment());
        QCOMPARE(user.QueryServiceState("Pellor"), 1);
        QCOMPARE(user.QueryServiceState("PellorSlowStop"), -2); // a system unit only
        QVERIFY(user.StartServiceByName("Pellor"));
        QCOMPARE(Systemctl::active("Pellor", true), QStringLiteral("active"));
        QCOMPARE(Systemctl::active("Pellor"), QStringLiteral("inactive")); // the system's
        QCOMPARE(user.QueryServiceState("Pellor"), 4);
        SystemdServiceManager system;
        QCOMPARE(system.QueryServiceState("Pellor"), 1);
        QVERIFY(user.StopServiceByName("Pellor"));
        QCOMPARE(Systemctl::active("Pellor", true), QStringLiteral("inactive"));
        QCOMPARE(user.QueryServiceState("Pellor"), 1);
    }

    // Register as Service runs the server with /Service (here the Kelvo variant: the server
    // two folders up, in Kelvo/Bin); the stand-in server writes its unit, which systemd
    // accepts, and the service commands then work on it.
    void registerAsService() {
        QTemporaryDir dir;
        const QString programFolder = dir.filePath("PellorConfig/bin");
        const QString server = dir.filePath("Kelvo/Bin/Kelvo");
        QVERIFY(QDir().mkpath(programFolder) && QDir().mkpath(QFileInfo(server).path()));
        QVERIFY(QFile::copy("/usr/local/bin/pellor-standin", server));
        const QString unitFile = QStringLiteral("/etc/systemd/system/Kelvo.service");
        QFile::remove(unitFile);
        Systemctl::run({"daemon-reload"});
        DetachedProcessLauncher launcher;
        Commands c("Kelvo", &launcher, "UPNP");
        c.commands.setProgramFolder(programFolder);
        QCOMPARE(c.services.QueryServiceState("Kelvo"), -2);
        c.prompter.answerMessage(MessageResult::Ok); // message 428: register?
        c.commands.run(Command::RegisterService);
        QCOMPARE(c.prompter.asked().size(), 1);
        QVERIFY(c.state.isModified());
        // The server runs on by itself; it is done once systemd knows the unit.
        QVERIFY(QTest::qWaitFor(
            [] { return Systemctl::property("Kelvo", "LoadState") == u"loaded"; }, 10000));
        QProcess verify;
        verify.start("systemd-analyze", {"verify", unitFile});
        QVERIFY(verify.waitForFinished(30000));
        QVERIFY2(verify.exitCode() == 0, verify.readAllStandardError().constData());
        QVERIFY(Systemctl::property("Kelvo", "ExecStart")
                    .contains(QFileInfo(server).canonicalFilePath()));
        QCOMPARE(c.services.QueryServiceState("Kelvo"), 1);
        c.commands.run(Command::ServiceStart);
        QCOMPARE(Systemctl::active("Kelvo"), QStringLiteral("active"));
        c.commands.run(Command::ServiceStop);
        QCOMPARE(Systemctl::active("Kelvo"), QStringLiteral("inactive"));
        QCOMPARE(c.prompter.asked().size(), 1);
        QFile::remove(unitFile);
        Systemctl::run({"daemon-reload"});
    }

    void cleanupTestCase() { init(); }
};

int runSystemdServiceTests(int argc, char** argv) {
    TestSystemdService t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_SystemdService.moc"
