// The Action and Help menu commands with a fake service manager, a recording launcher and
// scripted answers: the menu table, registration, start/stop/restart with their messages,
// the companion tools, the manual and the version box.
#include "FakeServiceManager.h"
#include "RecordingLauncher.h"
#include "ScriptedPrompter.h"
#include "SettingsDialogFixture.h"

#include "core/app/ProgramState.h"
#include "gui/app/Commands.h"
#include "core/platform/ProgramPaths.h"
#include "core/platform/modLocale.h"
#include "gui/app/ActionCommands.h"
#include "gui/dialogs/frmPellorAction.h"

#include <QApplication>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <QTimer>

using namespace pellor;

namespace {

// The number indexes both arrays, so only 0 to 3 are meaningful; for example 2 gives service name
// Kelvo and manual tag 2056, whose locale string the manual test expects to be Kelvo.pdf.
ProgramVariant variantNumbered(qint32 number) {
    ProgramVariant v;
    v.number = number;
    const char* names[] = {"Pellor", "Ventor", "Kelvo", "Tovan"};
    v.serviceName = QLatin1String(names[number]);
    const int manualIds[] = {2054, 2055, 2056, 2059};
    v.manualTagId = manualIds[number];
    return v;
}

// Builds ActionCommands over fakes it owns. The settings lambda captures this and reads the
// pointer on every call, so a test can point settings at a fixture after construction, as
// settingsEntryOpensTheDialog does. commands is declared after everything it is given, so those
// members already exist when it is constructed.
struct Commands {
    explicit Commands(qint32 variant = ProgramVariant::Pellor)
        : commands(
              state, variantNumbered(variant), prompter, locale, services,
              [this] { return settings; }, launcher) {
        locale.InitLocale(modLocale::UsEnglish);
        // The folder is set without a trailing slash while folder() adds one, so every expected
        // launch path is folder() followed by the executable name.
        commands.setProgramFolder(dir.filePath("bin"));
        // Counts availabilityChanged signals; most tests expect exactly one per command run,
        // including failed and cancelled ones.
        QObject::connect(&commands, &ActionCommands::availabilityChanged, [this] { ++refreshes; });
    }
    // Keeps only the prompts of kind message, in the order they were asked, so the input prompt of
    // PellorCmd never shows up here.
    QStringList messages() const {
        QStringList texts;
        for (const auto& a : prompter.asked())
            if (a.kind == QLatin1String("message"))
                texts << a.text;
        return texts;
    }
    QString folder() const { return dir.filePath("bin") + QLatin1Char('/'); }

    QTemporaryDir dir;
    ProgramState state;
    ScriptedPrompter prompter;
    modLocale locale{[] { return 0; }};
    FakeServiceManager services;
    RecordingLauncher launcher;
    clsPellorData* settings = nullptr;
    ActionCommands commands;
    int refreshes = 0;
};

} // namespace

class TestActionCommands : public QObject {
    Q_OBJECT

private slots:
    // Twelve entries with separators at 1, 4 and 8; each caption carries its #id suffix, and only
    // entry 5, Service Start, has a key, F5.
    void actionMenuTable() {
        const QStringList captions{"&Settings...#2020",
                                   "",
                                   "Register Pellor as L&ocal Server#2049",
                                   "Register Pellor as S&ervice#2050",
                                   "",
                                   "Service St&art#2021",
                                   "Service St&op#2022",
                                   "Service &Restart#2023",
                                   "",
                                   "Run Pellor&Tester#2024",
                                   "Run Pellor&Cmd...#2025",
                                   "Run Pellor&Launcher#2026"};
        const auto menu = std::find_if(CommandTable::menus().begin(), CommandTable::menus().end(),
                                       [](const MenuRow& m) { return m.place == Place::Action; });
        QVERIFY(menu != CommandTable::menus().end());
        QCOMPARE(menu->entries, 12);
        for (int i = 0; i < menu->entries; ++i) {
            const std::optional<Command> command = CommandTable::at(Place::Action, i);
            QCOMPARE(command.has_value(), !captions[i].isEmpty()); // the others are separators
            if (!command)
                continue;
            const CommandRow& row = CommandTable::row(*command);
            QCOMPARE(QString::fromUtf8(row.menuCaption), captions[i]);
            QCOMPARE(CommandTable::shortcuts(row),
                     i == 5 ? QList<QKeySequence>{QKeySequence(Qt::Key_F5)} : QList<QKeySequence>{});
        }
        QCOMPARE(QString::fromUtf8(menu->caption), QStringLiteral("&Action#2019"));
    }

    // Entry 2 registers as local server with /Regserver and message 427, entry 3 as service with
    // /Service and message 428. For Kelvo and Tovan the executable lies outside the program
    // folder, reached by ../../<name>/Bin/. Ventor is left out here and tested on its own.
    void registration_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("executable"); // below the program folder
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("messageId");
        QTest::newRow("Pellor local server") << 0 << 2 << "Pellor"
                                             << "/Regserver" << 427;
        QTest::newRow("Pellor service") << 0 << 3 << "Pellor"
                                        << "/Service" << 428;
        QTest::newRow("Kelvo service") << 2 << 3 << "../../Kelvo/Bin/Kelvo"
                                       << "/Service" << 428;
        QTest::newRow("Tovan local server") << 3 << 2 << "../../Tovan/Bin/Tovan"
                                            << "/Regserver" << 427;
        QTest::newRow("Tovan service") << 3 << 3 << "../../Tovan/Bin/Tovan"
                                       << "/Service" << 428;
    }
    void registration() {
        QFETCH(int, variant);
        QFETCH(int, entry);
        QFETCH(QString, executable);
        QFETCH(QString, argument);
        QFETCH(int, messageId);
        // A fresh fixture per answer keeps prompts and launches from the Cancel pass out of the Ok
        // pass. The message gets only the file name, so ../../Tovan/Bin/Tovan shows as Tovan.
        // Cancel launches nothing and leaves the state unmodified; Ok launches once with the
        // single argument and marks the state modified; both refresh once.
        for (int answer : {MessageResult::Cancel, MessageResult::Ok}) {
            Commands c(variant);
            c.prompter.answerMessage(answer);
            c.commands.runEntry(entry);
            const QString fileName = QFileInfo(executable).fileName();
            QCOMPARE(c.messages(), QStringList{c.locale.GetStringArgs(messageId, {fileName})});
            QCOMPARE(c.prompter.asked()[0].style, MessageStyle::OkCancel +
                                                      MessageStyle::Exclamation +
                                                      MessageStyle::DefaultButton2);
            QCOMPARE(c.prompter.asked()[0].title, ProgramPaths::programName());
            if (answer == MessageResult::Cancel) {
                QVERIFY(c.launcher.launches.isEmpty());
                QVERIFY(!c.state.isModified());
            } else {
                QCOMPARE(c.launcher.launches.size(), 1);
                QCOMPARE(c.launcher.launches[0].program, c.folder() + executable);
                QCOMPARE(c.launcher.launches[0].arguments, QStringList{argument});
                QVERIFY(c.state.isModified());
            }
            QCOMPARE(c.refreshes, 1);
        }
    }

    // For Ventor both registration entries neither ask nor launch anything.
    void ventorRegistersNothing() {
        Commands c(ProgramVariant::Ventor);
        c.commands.runEntry(2);
        c.commands.runEntry(3);
        QVERIFY(c.prompter.asked().isEmpty());
        QVERIFY(c.launcher.launches.isEmpty());
    }

    // The first Ok answers the confirmation and the second the error box. The error, string 20080,
    // names the program and its cleaned full path, and must not pass on the launcher's failure
    // text; the state stays unmodified because nothing ran.
    void registrationThatCannotRun() {
        Commands c;
        c.launcher.fail(c.folder() + "Pellor", "No such file or directory");
        c.prompter.answerMessage(MessageResult::Ok);
        c.prompter.answerMessage(MessageResult::Ok);
        c.commands.runEntry(3);
        QCOMPARE(c.messages().size(), 2);
        // What is missing and where, not the system call's text.
        QCOMPARE(c.messages()[1],
                 c.locale.GetStringArgs(20080, {"Pellor", QDir::cleanPath(c.folder() + "Pellor")}));
        QVERIFY(!c.messages()[1].contains("execv"));
        QCOMPARE(c.prompter.asked()[1].style, MessageStyle::OkOnly + MessageStyle::Exclamation);
        QVERIFY(!c.state.isModified());
    }

    // As the row names show, state -2 means not installed, -1 no service manager, 1 stopped and 4
    // running; 156 is the start failure and 157 the stop failure. Restart always calls stop and
    // then start; a stop that finds the service already stopped shows nothing, and a refused start
    // after a good stop leaves it stopped at 1.
    void serviceCommands_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("refuseStart");
        QTest::addColumn<bool>("refuseStop");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QList<int>>("messageIds");
        QTest::addColumn<int>("stateAfter");
        using Ids = QList<int>;
        QTest::newRow("start a stopped service")
            << 5 << 1 << false << false << QStringList{"start Pellor"} << Ids{} << 4;
        QTest::newRow("start refused")
            << 5 << 1 << true << false << QStringList{"start Pellor"} << Ids{156} << 1;
        QTest::newRow("start, not installed")
            << 5 << -2 << false << false << QStringList{"start Pellor"} << Ids{156} << -2;
        QTest::newRow("start, no service manager")
            << 5 << -1 << false << false << QStringList{"start Pellor"} << Ids{156} << -1;
        QTest::newRow("stop a running service")
            << 6 << 4 << false << false << QStringList{"stop Pellor"} << Ids{} << 1;
        QTest::newRow("stop an already stopped service")
            << 6 << 1 << false << false << QStringList{"stop Pellor"} << Ids{} << 1;
        QTest::newRow("stop without permission")
            << 6 << 4 << false << true << QStringList{"stop Pellor"} << Ids{157} << 4;
        QTest::newRow("stop, not installed")
            << 6 << -2 << false << false << QStringList{"stop Pellor"} << Ids{157} << -2;
        QTest::newRow("restart a running service")
            << 7 << 4 << false << false << QStringList{"stop Pellor", "start Pellor"} << Ids{} << 4;
        QTest::newRow("restart a stopped service: no stop message")
            << 7 << 1 << false << false << QStringList{"stop Pellor", "start Pellor"} << Ids{} << 4;
        QTest::newRow("restart, not installed: both messages")
            << 7 << -2 << false << false << QStringList{"stop Pellor", "start Pellor"}
            << Ids{157, 156} << -2;
        QTest::newRow("restart, start refused")
            << 7 << 4 << true << false << QStringList{"stop Pellor", "start Pellor"} << Ids{156}
            << 1;
    }
    // One Ok answer is queued for each expected message, and the expected texts are built in the
    // same order, so a missing or extra message makes the comparison fail.
    void serviceCommands() {
        QFETCH(int, entry);
        QFETCH(int, state);
        QFETCH(bool, refuseStart);
        QFETCH(bool, refuseStop);
        QFETCH(QStringList, calls);
        QFETCH(QList<int>, messageIds);
        QFETCH(int, stateAfter);
        Commands c;
        c.services.state = state;
        c.services.refuseStart = refuseStart;
        c.services.refuseStop = refuseStop;
        QStringList expected;
        for (int id : messageIds) {
            c.prompter.answerMessage(MessageResult::Ok);
            expected << c.locale.GetString(id);
        }
        c.commands.runEntry(entry);
        QCOMPARE(c.services.calls, calls);
        QCOMPARE(c.messages(), expected);
        for (const auto& asked : c.prompter.asked())
            QCOMPARE(asked.style, MessageStyle::OkOnly + MessageStyle::Exclamation);
        QCOMPARE(c.services.state, stateAfter);
        QCOMPARE(c.refreshes, 1);
        QVERIFY(!QApplication::overrideCursor()); // the hourglass is gone again
    }

    // true starts and false stops; each call gives its own refresh, hence 2.
    void serviceButton() {
        Commands c;
        c.services.state = 1;
        c.commands.toggleService(true);
        QCOMPARE(c.services.state, 4);
        c.commands.toggleService(false);
        QCOMPARE(c.services.state, 1);
        QCOMPARE(c.services.calls, (QStringList{"start Pellor", "stop Pellor"}));
        QCOMPARE(c.refreshes, 2);
    }

    // Entries 9 and 11 launch their tool with no arguments and without asking; entry 10,
    // PellorCmd, asks first and is tested below.
    void tools_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("tool");
        QTest::newRow("tester") << 9 << "PellorTester";
        QTest::newRow("launcher") << 11 << "PellorLauncher";
    }
    void tools() {
        QFETCH(int, entry);
        QFETCH(QString, tool);
        Commands c;
        c.commands.runEntry(entry);
        QCOMPARE(c.launcher.launches.size(), 1);
        QCOMPARE(c.launcher.launches[0].program, c.folder() + tool);
        QVERIFY(c.launcher.launches[0].arguments.isEmpty());
        QVERIFY(c.prompter.asked().isEmpty());
        QCOMPARE(c.refreshes, 1);
        // A tool that is not there: its failure is shown.
        c.launcher.fail(c.folder() + tool, "execv: No such file or directory");
        c.prompter.answerMessage(MessageResult::Ok);
        c.commands.runEntry(entry);
        QCOMPARE(c.messages(), QStringList{tool + " is not installed: no program at " +
                                           QDir::cleanPath(c.folder() + tool) + "."});
        QCOMPARE(c.refreshes, 2);
    }

    void pellorCmd_data() {
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<std::optional<QString>>("answer"); // nullopt: the proposal as it is
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QStringList>("run"); // program and arguments; "<folder>" is the folder
        QTest::newRow("proposal confirmed")
            << "bin" << std::optional<QString>() << false << QStringList{"<folder>PellorCmd", "/"};
        QTest::newRow("proposal in a folder with a space")
            << "my bin" << std::optional<QString>() << false
            << QStringList{"<folder>PellorCmd", "/"};
        QTest::newRow("own command line")
            << "bin" << std::optional<QString>("PellorCmd /start \"Line 2\"") << false
            << QStringList{"PellorCmd", "/start", "Line 2"};
        QTest::newRow("empty answer")
            << "bin" << std::optional<QString>("") << false << QStringList{};
        QTest::newRow("only spaces")
            << "bin" << std::optional<QString>("   ") << false << QStringList{};
        QTest::newRow("cancelled") << "bin" << std::optional<QString>() << true << QStringList{};
    }
    void pellorCmd() {
        QFETCH(QString, folderName);
        QFETCH(std::optional<QString>, answer);
        QFETCH(bool, cancel);
        QFETCH(QStringList, run);
        Commands c;
        const QString folder = c.dir.filePath(folderName) + QLatin1Char('/');
        // Replaces the folder set by the constructor, this time with a trailing slash, so the
        // proposal is built from the row's folder.
        c.commands.setProgramFolder(folder);
        if (cancel)
            c.prompter.answerText(std::nullopt);
        else
            c.prompter.answerText(answer ? *answer : c.commands.proposedCmdLine());
        // Entry 10 always asks exactly one input question, text 104, and refreshes once, even when
        // nothing is launched.
        c.commands.runEntry(10);
        QCOMPARE(c.prompter.asked().size(), 1);
        QCOMPARE(c.prompter.asked()[0].kind, QStringLiteral("input"));
        QCOMPARE(c.prompter.asked()[0].text, c.locale.GetString(104));
        QCOMPARE(c.launcher.launches.size(), run.isEmpty() ? 0 : 1);
        if (!run.isEmpty()) {
            run[0].replace("<folder>", folder);
            QCOMPARE(c.launcher.launches[0].program, run[0]);
            QCOMPARE(c.launcher.launches[0].arguments, run.mid(1));
        }
        QCOMPARE(c.refreshes, 1);
    }

    // The file name is the locale string of the variant's manual tag. A present manual is created
    // empty in the program folder; for a missing one an Ok answer is queued for message 437.
    void manual_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("present");
        QTest::newRow("Pellor") << 0 << "Pellor.pdf" << true;
        QTest::newRow("Tovan") << 3 << "Tovan.pdf" << true;
        QTest::newRow("Kelvo, missing") << 2 << "Kelvo.pdf" << false;
    }
    void manual() {
        QFETCH(int, variant);
        QFETCH(QString, fileName);
        QFETCH(bool, present);
        Commands c(variant);
        QCOMPARE(c.locale.GetString(variantNumbered(variant).manualTagId), fileName);
        // The temporary folder has no bin subfolder yet, and the manual file can only be created
        // inside an existing folder.
        QVERIFY(QDir().mkpath(c.folder()));
        if (present) {
            QFile manual(c.folder() + fileName);
            QVERIFY(manual.open(QIODevice::WriteOnly));
        } else {
            c.prompter.answerMessage(MessageResult::Ok);
        }
        // A present manual is handed to xdg-open with its full path, asks nothing and never checks
        // whether the viewer is still running.
        c.commands.showManual();
        if (present) {
            QCOMPARE(c.launcher.launches.size(), 1);
            QCOMPARE(c.launcher.launches[0].program, QStringLiteral("xdg-open"));
            QCOMPARE(c.launcher.launches[0].arguments, QStringList{c.folder() + fileName});
            QVERIFY(c.prompter.asked().isEmpty());
            QCOMPARE(c.launcher.runningChecks, 0); // the command does not wait for the viewer
        } else {
            QVERIFY(c.launcher.launches.isEmpty());
            QCOMPARE(c.messages(), QStringList{c.locale.GetString(437)});
        }
    }

    // The manual lies in share/pellorconfig beside bin, not in the program folder. Canonical paths
    // are compared because the launched argument may reach the same file by a different spelling.
    void manualFromTheSharedFolder() {
        Commands c;
        const QString shared = c.dir.filePath("share/pellorconfig");
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(QDir().mkpath(c.folder()));
        QFile manual(shared + "/Pellor.pdf");
        QVERIFY(manual.open(QIODevice::WriteOnly));
        c.commands.showManual();
        QCOMPARE(c.launcher.launches.size(), 1);
        QCOMPARE(QFileInfo(c.launcher.launches[0].arguments.value(0)).canonicalFilePath(),
                 QFileInfo(shared + "/Pellor.pdf").canonicalFilePath());
    }

    // Only Ventor adds two more lines, strings 106 and 107, after a blank line.
    void versionBox_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("opcLines");
        QTest::newRow("Pellor") << 0 << false;
        QTest::newRow("Ventor") << 1 << true;
        QTest::newRow("Tovan") << 3 << false;
    }
    void versionBox() {
        QFETCH(int, variant);
        QFETCH(bool, opcLines);
        Commands c(variant);
        // The three parts are passed to string 105 as separate arguments; the contains check makes
        // sure the text joins them as 2.3.14.
        c.commands.setVersion(QVersionNumber(2, 3, 14));
        c.prompter.answerMessage(MessageResult::Ok);
        c.commands.showVersion();
        QString expected =
            c.locale.GetStringArgs(105, {ProgramPaths::programName(), "2", "3", "14"});
        QVERIFY(expected.contains("2.3.14"));
        if (opcLines)
            expected += "\n\n" + c.locale.GetString(106) + "\n" + c.locale.GetString(107);
        QCOMPARE(c.messages(), QStringList{expected});
        QCOMPARE(c.prompter.asked()[0].style, MessageStyle::OkOnly + MessageStyle::Information);
        QCOMPARE(c.prompter.asked()[0].title, ProgramPaths::programName());
    }

    // The first run has no settings object: nothing opens, yet one refresh is still counted.
    // runEntry blocks while the modal dialog is open, so the zero timer fires inside its event
    // loop, finds it as the active modal widget, types a new LCID and clicks OK. If no dialog
    // opens, the lambda does nothing and the title check fails. OK writes 1031 into the settings
    // and marks the state modified.
    void settingsEntryOpensTheDialog() {
        Commands c;
        c.commands.runEntry(0); // no settings object: nothing opens
        QCOMPARE(c.refreshes, 1);

        pellor::testing::SettingsDialogFixture f;
        c.settings = &f.settings;
        QString shownTitle;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<frmPellorAction*>(QApplication::activeModalWidget())) {
                shownTitle = dialog->windowTitle();
                dialog->txtLCID->setText("1031");
                dialog->cmdOK->click();
            }
        });
        c.commands.runEntry(0);
        QCOMPARE(shownTitle, QStringLiteral("Settings"));
        QCOMPARE(f.settings.m_lLCID, 1031);
        QVERIFY(c.state.isModified());
        QCOMPARE(c.refreshes, 2);
    }

    // Separators 1, 4 and 8, 12 past the end and -1 before the start all do nothing, and none of
    // them emits availabilityChanged.
    void separatorsDoNothing() {
        Commands c;
        for (int index : {1, 4, 8, 12, -1})
            c.commands.runEntry(index);
        QVERIFY(c.services.calls.isEmpty());
        QVERIFY(c.launcher.launches.isEmpty());
        QCOMPARE(c.refreshes, 0);
    }
};

// main adds this result to its failure count.
int runActionCommandsTests(int argc, char** argv) {
    TestActionCommands t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ActionCommands.moc"
