/*
 * Carries out the program's action commands: registering the server, starting and stopping its
 * service, running tools and a command line, and showing settings, the manual and the version.
 * Commands come in through runEntry or run, which look up the action in CommandTable and signal
 * availabilityChanged afterwards so enabled states can be re-read. The variant chosen at
 * construction decides the server executable, service name and manual, and program paths are
 * formed by appending to m_programFolder. Failed launches and refused service calls are reported
 * through the locale's messages and the prompter.
 */
#include "gui/app/ActionCommands.h"

#include "core/app/ProgramState.h"
#include "core/platform/DataFiles.h"
#include "core/platform/LaunchFailure.h"
#include "core/platform/ProcessLauncher.h"
#include "core/platform/ProgramPaths.h"
#include "core/platform/Prompter.h"
#include "core/platform/ServiceManager.h"
#include "core/platform/modLocale.h"
#include "gui/dialogs/frmPellorAction.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

#ifndef PELLOR_VERSION
// Used when the build supplies no version; m_version is parsed from it.
#define PELLOR_VERSION "0.0.0"
#endif

namespace pellor {

namespace {

// Show mode handed to ShellStart when opening the manual.
constexpr int NormalWindow = 1;

// The hourglass for the length of a service operation.
class BusyPointer {
public:
    // Set on construction and restored on destruction, so the wait cursor goes away on every
    // return; copying is barred so each set has exactly one restore.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// A path without spaces or quotes is used as it is. Otherwise each quote becomes three and the
// whole is wrapped in quotes, the form QProcess::splitCommand reads back in RunCmd: a b becomes "a
// b", and a"b becomes "a"""b".
QString quotedIfNeeded(const QString& path) {
    if (!path.contains(QLatin1Char(' ')) && !path.contains(QLatin1Char('"')))
        return path;
    QString quoted = path;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

// The program folder, host name and version are read once here; setProgramFolder can replace the
// folder later.
ActionCommands::ActionCommands(ProgramState& state, ProgramVariant variant, Prompter& prompter,
                               const modLocale& locale, ServiceManager& services,
                               SettingsGetter settings, ProcessLauncher& launcher, QWidget* window)
    : m_state(state), m_variant(std::move(variant)), m_prompter(prompter), m_locale(locale),
      m_services(services), m_settings(std::move(settings)), m_launcher(launcher), m_window(window),
      m_guide(launcher), m_programFolder(ProgramPaths::folder()),
      m_computerName(QSysInfo::machineHostName()),
      m_version(QVersionNumber::fromString(QLatin1String(PELLOR_VERSION))) {}

void ActionCommands::setProgramFolder(const QString& folder) {
    // Paths below are built by plain concatenation, so the folder must end in a slash.
    m_programFolder = ProgramPaths::withTrailingSlash(folder);
}

void ActionCommands::runEntry(int index) {
    // An index with no table entry does nothing.
    if (const std::optional<Command> command = CommandTable::at(Place::Action, index))
        run(*command);
}

void ActionCommands::run(Command command) {
    const auto action = CommandTable::row(command).action;
    // A row without an action does nothing and emits no signal.
    if (!action)
        return;
    action(*this);
    emit availabilityChanged();
}

void ActionCommands::toggleService(bool pressed) {
    // A pressed toggle starts the service, a released one stops it.
    run(pressed ? Command::ServiceStart : Command::ServiceStop);
}

QString ActionCommands::serverExecutable() const {
    switch (m_variant.number) {
    case ProgramVariant::Pellor:
        // Paths are relative to the program folder; Kelvo and Tovan sit two levels up in their own
        // Bin folders.
        return m_programFolder + QStringLiteral("Pellor");
    case ProgramVariant::Kelvo:
        return m_programFolder + QStringLiteral("../../Kelvo/Bin/Kelvo");
    case ProgramVariant::Tovan:
        return m_programFolder + QStringLiteral("../../Tovan/Bin/Tovan");
    default:
        return {}; // Ventor registers itself elsewhere
    }
}

QString ActionCommands::manualPath() const {
    // No manual id, or an id whose string is empty, gives an empty path.
    if (m_variant.manualTagId <= 0)
        return {};
    const QString name = m_locale.GetString(m_variant.manualTagId);
    if (name.isEmpty())
        return {};
    const QString found = DataFiles::locate(name, DataFiles::folders(m_programFolder));
    // When the data folders do not hold the file, the program folder's copy is assumed.
    return found.isEmpty() ? m_programFolder + name : found;
}

QString ActionCommands::proposedCmdLine() const {
    // The default input is the quoted PellorCmd path followed by ' /'.
    return quotedIfNeeded(m_programFolder + QStringLiteral("PellorCmd")) + QStringLiteral(" /");
}

void ActionCommands::ShowSettings() {
    // Nothing happens when no getter was given or it yields no settings.
    clsPellorData* settings = m_settings ? m_settings() : nullptr;
    if (!settings)
        return;
    frmPellorAction::Context context{*settings, m_state,    m_variant.number, m_prompter,
                                     m_locale,  m_launcher, m_programFolder,  m_computerName};
    frmPellorAction dialog(context, m_window);
    // The dialog runs modally and its result is not used.
    dialog.exec();
}

void ActionCommands::RegisterServer(bool asService) {
    const QString executable = serverExecutable();
    // Variants without a server executable have nothing to register.
    if (executable.isEmpty())
        return;
    const QString fileName = QFileInfo(executable).fileName();
    // OK and Cancel with the second button, Cancel, as default, so just pressing Enter cancels.
    const int style =
        MessageStyle::OkCancel + MessageStyle::Exclamation + MessageStyle::DefaultButton2;
    const int answer = asService
                           ? m_locale.ShowMessage(m_prompter, 428, style, TextOrId(), {fileName})
                           : m_locale.ShowMessage(m_prompter, 427, style, TextOrId(), {fileName});
    // Only OK goes on; the state is marked modified only when the launch started.
    if (answer != MessageResult::Ok)
        return;
    if (launch(executable, {asService ? QStringLiteral("/Service") : QStringLiteral("/Regserver")}))
        m_state.setModified(true);
}

void ActionCommands::StartService() {
    // The wait cursor stays on while the service manager works.
    BusyPointer busy;
    if (!m_services.StartServiceByName(m_variant.serviceName))
        m_locale.ShowMessage(m_prompter, 156, MessageStyle::OkOnly + MessageStyle::Exclamation);
}

void ActionCommands::StopService() {
    BusyPointer busy;
    if (!m_services.StopServiceByName(m_variant.serviceName))
        m_locale.ShowMessage(m_prompter, 157, MessageStyle::OkOnly + MessageStyle::Exclamation);
}

void ActionCommands::RestartService() {
    // Start is tried even when stop failed; each failure shows its own message.
    StopService();
    StartService();
}

void ActionCommands::RunTool(const QString& toolName) {
    // Started without arguments; a failed start shows the launch failure message.
    launch(m_programFolder + toolName, {});
}

void ActionCommands::RunCmd() {
    const std::optional<QString> answer = m_prompter.inputBox(
        m_locale.GetString(104), ProgramPaths::programName(), proposedCmdLine());
    // A cancelled box and empty input both do nothing.
    if (!answer || answer->isEmpty())
        return;
    // Split by the same quoting rules quotedIfNeeded produces; the first word is the program, the
    // rest its arguments.
    const QStringList words = QProcess::splitCommand(*answer);
    if (words.isEmpty())
        return;
    launch(words.first(), words.mid(1));
}

void ActionCommands::showManual() {
    const qint64 viewer = m_guide.ShellStart(0, QStringLiteral("open"), manualPath(), NormalWindow);
    // A returned 0 is taken as failure, also when manualPath gave an empty path.
    if (viewer == 0)
        m_locale.ShowMessage(m_prompter, 437, MessageStyle::OkOnly + MessageStyle::Exclamation);
}

void ActionCommands::showVersion() {
    // The version shows as major, minor and micro numbers parsed from PELLOR_VERSION; e.g. 2.3.1
    // gives 2, 3 and 1.
    QString text = m_locale.GetStringArgs(105, {ProgramPaths::programName(),
                                                QString::number(m_version.majorVersion()),
                                                QString::number(m_version.minorVersion()),
                                                QString::number(m_version.microVersion())});
    // Only the Ventor variant adds two more strings below a blank line.
    if (m_variant.number == ProgramVariant::Ventor)
        text += QStringLiteral("\n\n") + m_locale.GetString(106) + QLatin1Char('\n') +
                m_locale.GetString(107);
    m_locale.ShowMessage(m_prompter, text, MessageStyle::OkOnly + MessageStyle::Information);
}

bool ActionCommands::launch(const QString& program, const QStringList& arguments) {
    const LaunchResult result = m_launcher.startDetached(program, arguments);
    // The failure message combines the program path and the launcher's error text; the caller gets
    // whether the start succeeded.
    if (!result.started)
        showFailure(LaunchFailure::describe(m_locale, program, result.errorString));
    return result.started;
}

void ActionCommands::showFailure(const QString& description) {
    m_locale.ShowMessage(m_prompter, description, MessageStyle::OkOnly + MessageStyle::Exclamation);
}

} // namespace pellor
