#pragma once

#include "core/app/ProgramVariant.h"

#include <QString>

namespace pellor {

class Prompter;
class ProgramState;
class RegistryBackend;
class ServiceManager;
class modLocale;

// What the main window is handed at start-up.
struct MainWindowContext {
    ProgramState& state;
    ProgramVariant variant;
    QString programName; // the program file name without extension
    Prompter& prompter;
    modLocale& locale;
    RegistryBackend& registry;
    // The control of the server's service; none: every service reads as not installed.
    ServiceManager* services = nullptr;
};

} // namespace pellor
