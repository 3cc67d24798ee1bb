#pragma once

#include "core/app/ProgramVariant.h"
#include "core/platform/clsShowGuide.h"
#include "gui/app/Commands.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

#include <functional>

class QWidget;

namespace pellor {

class ProcessLauncher;
class ProgramState;
class Prompter;
class ServiceManager;
class clsPellorData;
class modLocale;

// The commands of the Action menu (the server's settings, its registration, its service and
// the companion tools) and of the Help menu (the manual and the version box). The main window
// builds its menus from the command table and hands every click to these methods.
class ActionCommands : public QObject {
    Q_OBJECT

public:
    using SettingsGetter = std::function<clsPellorData*()>;

    // window: the owner of the dialogs (may be null). The services, the launcher and
    // everything else given must outlive this object.
    ActionCommands(ProgramState& state, ProgramVariant variant, Prompter& prompter,
                   const modLocale& locale, ServiceManager& services, SettingsGetter settings,
                   ProcessLauncher& launcher, QWidget* window = nullptr);

    // A command of the Action menu or the tool bar's tool buttons, as its row in the command
    // table says (others do nothing); the menus and the tool bar follow afterwards.
    void run(Command command);
    // An entry of the Action menu by its number (separators and unknown numbers do nothing;
    // mnuActionItem_Click).
    void runEntry(int index);
    // The tool bar's service button: start when the click left it pressed, else stop
    // (tbarServiceButton_Click).
    void toggleService(bool pressed);
    // Help: the variant's manual (mnuHelpManual_Click) and the version box
    // (mnuHelpVersion_Click).
    void showManual();
    void showVersion();

    // Where the server, its tools and the manual are looked for: the program folder,
    // ending in "/" (tests point it elsewhere).
    QString programFolder() const { return m_programFolder; }
    void setProgramFolder(const QString& folder);
    // The version shown in the version box (by default the program's own).
    void setVersion(const QVersionNumber& version) { m_version = version; }
    // The name of the computer in the OPC UA endpoint of the settings dialog.
    void setComputerName(const QString& name) { m_computerName = name; }

    // The server executable that registration runs; empty in the Ventor variant.
    QString serverExecutable() const;
    // The manual of the variant: beside the program, else in ../share/pellorconfig/.
    QString manualPath() const;
    // The command line proposed for PellorCmd (the path quoted when it holds a space).
    QString proposedCmdLine() const;

    // The single commands.
    void ShowSettings();
    void RegisterServer(bool asService);
    void StartService();
    void StopService();
    void RestartService();
    void RunTool(const QString& toolName);
    void RunCmd();

signals:
    // After every Action command: the menus and the tool bar follow.
    void availabilityChanged();

private:
    // Starts a program without waiting; a failure says what is missing or wrong (LaunchFailure).
    // True when started.
    bool launch(const QString& program, const QStringList& arguments);
    void showFailure(const QString& description);

    ProgramState& m_state;
    ProgramVariant m_variant;
    Prompter& m_prompter;
    const modLocale& m_locale;
    ServiceManager& m_services;
    SettingsGetter m_settings;
    ProcessLauncher& m_launcher;
    QWidget* m_window;
    clsShowGuide m_guide;
    QString m_programFolder;
    QString m_computerName;
    QVersionNumber m_version;
};

} // namespace pellor
