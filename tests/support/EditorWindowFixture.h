#pragma once

#include "ScriptedPrompter.h"

#include "core/app/ProgramState.h"
#include "core/app/StartUp.h"
#include "core/platform/modLocale.h"
#include "core/registry/FileRegistry.h"
#include "core/settings/UserInterfaceLanguage.h"
#include "gui/app/frmPellorConfig.h"

#include <QTemporaryDir>
#include <memory>

namespace fixtures {

// The editor's main window as the program starts it: its own registry file in a temporary
// folder, the variant chosen from the first command-line word, the language the settings ask
// for, and scripted answers. The window is made by make() (at once unless told otherwise).
struct EditorWindow {
    QTemporaryDir dir;
    pellor::ProgramState state;
    pellor::ScriptedPrompter prompter;
    pellor::modLocale locale;
    std::unique_ptr<pellor::FileRegistry> registry;
    pellor::ProgramVariant variant;
    std::unique_ptr<pellor::frmPellorConfig> window;
    pellor::ServiceManager* services = nullptr; // none: every service reads as not installed

    explicit EditorWindow(const QString& word = QString(), bool create = true) {
        registry =
            std::make_unique<pellor::FileRegistry>(dir.filePath(QStringLiteral("registry.reg")));
        variant = pellor::StartUp::chooseVariant(word.isEmpty() ? QStringList() : QStringList{word},
                                                 QStringLiteral("PellorConfig"), state);
        if (create)
            make();
    }
    void make() {
        locale.InitLocale(pellor::requestedUserInterfaceLanguage(*registry, variant));
        window = std::make_unique<pellor::frmPellorConfig>(pellor::MainWindowContext{
            state, variant, QStringLiteral("PellorConfig"), prompter, locale, *registry, services});
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

} // namespace fixtures
