/*
 * Lets a benchmark drive the real editor window with no person present. The prompter answers every
 * dialog with its preset value and logs messages. Setup chooses the offscreen platform, and the
 * timer also counts the events the work queued. BenchEditor builds the window from its members as
 * the program would.
 */
#include "BenchEditor.h"

#include "core/app/VariantTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace pellor::bench {

int BenchPrompter::messageBox(const QString& text, int, const QString&) {
    std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
    ++messages;
    return MessageResult::Ok;
}

std::optional<QString> BenchPrompter::inputBox(const QString&, const QString&, const QString&) {
    return next;
}

std::optional<QString> BenchPrompter::openFileName(const FileDialogRequest&) {
    return next;
}

std::optional<QString> BenchPrompter::saveFileName(const FileDialogRequest&) {
    return next;
}

void prepareApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

QString workFolder(const QStringList& arguments, const QTemporaryDir& temporary) {
    return arguments.size() >= 2 ? arguments[1] : temporary.path();
}

double timedWithEvents(const std::function<void()>& work) {
    QElapsedTimer t;
    t.start();
    work();
    // Handling the queued events before reading the clock adds the work the call posted, such as
    // repaints, to the time of the call itself.
    QApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e9;
}

// Members are built in their declaration order (registry, state, locale, variant, window), so
// every object the window refers to exists before it.
BenchEditor::BenchEditor(const QString& registryFile, Prompter& prompter)
    : registry(registryFile),
      variant(VariantTable::lookup(QString(), QStringLiteral("PellorConfig"))),
      window({state, variant, QStringLiteral("PellorConfig"), prompter, locale, registry}) {}

} // namespace pellor::bench
