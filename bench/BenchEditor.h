#pragma once

#include "core/app/ProgramState.h"
#include "core/app/ProgramVariant.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "core/registry/FileRegistry.h"
#include "gui/app/frmPellorConfig.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QTemporaryDir;

namespace pellor::bench {

// Answers every question with next (nothing: cancelled) and counts the messages, each of which
// is unexpected: a benchmark never waits for a person.
class BenchPrompter : public Prompter {
public:
    std::optional<QString> next;
    int messages = 0;

    int messageBox(const QString& text, int, const QString&) override;
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override;
    std::optional<QString> openFileName(const FileDialogRequest&) override;
    std::optional<QString> saveFileName(const FileDialogRequest&) override;
};

// Before the QApplication is made: the offscreen platform unless QT_QPA_PLATFORM says
// otherwise, and the application's folders for tests, so no user setting is read or written.
void prepareApplication();
// The folder a benchmark works in: its first argument, else the temporary folder.
QString workFolder(const QStringList& arguments, const QTemporaryDir& temporary);
// Seconds from the start of the work to the end of the events it caused.
double timedWithEvents(const std::function<void()>& work);

// The language resources in English, ready before the window that uses them is made.
struct EnglishLocale : modLocale {
    EnglishLocale() { InitLocale(1033); }
};

// The editor's main window as the program starts it (Pellor variant, English), with its
// settings in a registry file of the work folder.
struct BenchEditor {
    BenchEditor(const QString& registryFile, Prompter& prompter);

    FileRegistry registry;
    ProgramState state;
    EnglishLocale locale;
    ProgramVariant variant;
    frmPellorConfig window;
};

} // namespace pellor::bench
