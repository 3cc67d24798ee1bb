/*
 * Owns every object the settings dialog's Context is built from, so a test gets a ready dialog
 * from one declaration and one open() call. The constructor points the registry at registry.reg
 * inside a fresh temporary folder, binds the settings to that registry and the variant number,
 * switches the locale to US English and then overwrites the settings fields with fixed values.
 * open() builds a new dialog from these members each time it is called, with the program folder
 * below the temporary folder and a fixed computer name.
 */
#pragma once

#include "RecordingLauncher.h"
#include "ScriptedPrompter.h"

#include "core/app/ProgramState.h"
#include "core/platform/modLocale.h"
#include "core/registry/FileRegistry.h"
#include "core/settings/clsPellorData.h"
#include "gui/dialogs/frmPellorAction.h"

#include <QTemporaryDir>

#include <memory>

namespace pellor::testing {

// Everything the settings dialog is handed, with settings that differ from every default.
struct SettingsDialogFixture {
    // Members are initialised in declaration order, so dir must stay declared above registry,
    // whose file path it supplies, and registry must stay above settings, which is built on it.
    explicit SettingsDialogFixture(qint32 variantNumber = 0)
        : variant(variantNumber), registry(dir.filePath("registry.reg")),
          settings(registry, variantNumber) {
        locale.InitLocale(modLocale::UsEnglish);
        settings.m_iProcessPriority = 3;
        settings.m_lLCID = 1041;
        settings.m_iLogType = 4;
        settings.m_strFileName = QStringLiteral("/var/log/pellor.txt");
        settings.m_strUDPParam = QStringLiteral("udp:10.0.0.9:514");
        settings.m_iLogLevel = 0;
        settings.m_bNotRepeatErr = true;
        settings.m_bRACCapture = true;
        settings.m_bDcomEnabled = true;
        settings.m_bDDEEnabled = false;
        settings.m_bJNIEnabled = true;
        settings.m_bCORBAEnabled = true;
        settings.m_strCORBAOption = QStringLiteral("-ORBport 900");
        settings.m_bRacEnabled = true;
        settings.m_colRacOpt = {QStringLiteral("Conn=eth::5006, Sync=False"),
                                QStringLiteral("Conn=com:3, PacketOpt=1, Sync=False, Timeout=50")};
        settings.m_lOPCUAPortNumber = 4840;
        settings.m_bOPCUAEnaAnonymous = true;
        settings.m_bOPCUAEnaUserPw = true;
        settings.m_strOPCUAUsername = QStringLiteral("operator");
        settings.m_strOPCUAPassword = QStringLiteral("secret");
        settings.m_bCoAPEnabled = false;
        settings.m_colCoAPOpt = {QStringLiteral("Conn=udp, CoAPClient=False, Timeout=500")};
    }

    // Ends in a slash, as the dialog's context gets it; the folder itself is not created here.
    QString programFolder() const { return dir.filePath("Pellor/bin") + QLatin1Char('/'); }

    std::unique_ptr<frmPellorAction> open() {
        return std::make_unique<frmPellorAction>(frmPellorAction::Context{
            settings, state, variant, prompter, locale, launcher, programFolder(), computer});
    }

    QTemporaryDir dir;
    qint32 variant;
    FileRegistry registry;
    clsPellorData settings;
    ProgramState state;
    ScriptedPrompter prompter;
    modLocale locale{[] { return 0; }};
    RecordingLauncher launcher;
    QString computer = QStringLiteral("plant-7");
};

} // namespace pellor::testing
