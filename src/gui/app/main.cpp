#include "core/app/LaunchArguments.h"
#include "core/app/ProgramState.h"
#include "core/app/StartUp.h"
#include "core/handoff/HandOffClient.h"
#include "core/handoff/HandOffServer.h"
#include "core/registry/DefaultRegistry.h"
#include "core/settings/UserInterfaceLanguage.h"
#include "core/platform/DataFiles.h"
#include "core/platform/InstanceGuard.h"
#include "core/platform/PellorLog.h"
#include "core/platform/ProgramPaths.h"
#include "core/platform/QtOwnTranslation.h"
#include "core/platform/SystemdServiceManager.h"
#include "core/platform/modLocale.h"
#include "gui/app/HandOffReceiver.h"
#include "gui/app/WidgetPrompter.h"
#include "gui/app/frmPellorConfig.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <memory>

namespace {

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// --help, --version and a wrong command line are answered before the application starts, so
// they need no display. Returns the exit code, or -1 to start the editor.
int answerWithoutWindow(const pellor::LaunchArguments& launch, const QString& programName) {
    using pellor::LaunchArguments;
    switch (launch.action()) {
    case LaunchArguments::Action::Help:
        print(stdout, LaunchArguments::usageText(programName));
        return LaunchArguments::ExitSuccess;
    case LaunchArguments::Action::Version:
        print(stdout, LaunchArguments::versionText(programName, QStringLiteral(PELLOR_VERSION)));
        return LaunchArguments::ExitSuccess;
    case LaunchArguments::Action::Invalid:
        print(stderr, QStringLiteral("%1: %2\nRun '%1 --help' for usage.\n")
                          .arg(programName, launch.errorString()));
        return LaunchArguments::ExitUsage;
    case LaunchArguments::Action::Run:
        break;
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const pellor::LaunchArguments launch = pellor::LaunchArguments::parse(arguments);
    if (const int code = answerWithoutWindow(
            launch, QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "")).completeBaseName());
        code >= 0)
        return code;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PellorConfig"));
    // The desktop entry of the editor: its icon and name for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELLOR_APP_ID));

    pellor::ProgramState state;
    const QString programName = pellor::ProgramPaths::programName();
    const pellor::ProgramVariant variant =
        pellor::StartUp::chooseVariant(launch.variantArguments(), programName, state);

    pellor::HandOffRequest request;
    if (!launch.file().isEmpty())
        request = {pellor::HandOffRequest::Kind::Open, QFileInfo(launch.file()).absoluteFilePath()};

    // Held until the process ends. A second start of the same variant hands its file to the
    // editor running the variant (or, without a file, brings it to the front) and ends here,
    // silently when that editor took it. When the lock cannot be created at all the editor
    // still starts (the reason is logged).
    std::unique_ptr<pellor::InstanceGuard> guard;
    std::unique_ptr<pellor::HandOffServer> handOffServer;
    bool handOffFailed = false;
    QString handOffFailure;
    if (variant.hasInstanceGuard()) {
        const QString runtimeFolder = pellor::InstanceGuard::defaultRuntimeFolder();
        const QString socket = pellor::HandOffServer::socketPath(variant.instanceName, runtimeFolder);
        guard = std::make_unique<pellor::InstanceGuard>(variant.instanceName, runtimeFolder);
        const pellor::InstanceGuard::Result taken = guard->acquire();
        if (taken == pellor::InstanceGuard::Result::HeldElsewhere) {
            const auto sent = pellor::HandOffClient::send(socket, request, 3000, 10000,
                                                          &handOffFailure);
            if (sent == pellor::HandOffClient::Result::Accepted ||
                request.kind == pellor::HandOffRequest::Kind::Activate)
                return pellor::LaunchArguments::ExitSuccess;
            handOffFailed = true;
        } else if (taken == pellor::InstanceGuard::Result::Taken) {
            handOffServer = std::make_unique<pellor::HandOffServer>(variant.instanceName,
                                                                    runtimeFolder);
            if (!handOffServer->listen())
                qCWarning(pellor::lcPellor).noquote()
                    << "Files cannot be handed to this editor:" << handOffServer->errorString();
        }
    }

    pellor::RegistryBackend& registry = pellor::defaultRegistry();
    pellor::modLocale locale;
    locale.InitLocale(pellor::requestedUserInterfaceLanguage(registry, variant));
    // Qt's own buttons, dialogs and menus follow the chosen language when Qt has it.
    pellor::QtOwnTranslation qtTexts;
    qtTexts.install(locale.CurrentLCID());
    pellor::WidgetPrompter prompter;

    // Without its English language file the editor would show no text at all.
    const QString english = pellor::modLocale::languageFileName(pellor::modLocale::UsEnglish);
    if (!QFileInfo::exists(locale.libraryPath() + english)) {
        const QString missing = programName + QStringLiteral(": ") +
                                pellor::DataFiles::missingText(QStringLiteral("LangRes/") + english,
                                                               pellor::DataFiles::folders());
        print(stderr, missing + QLatin1Char('\n'));
        locale.ShowMessage(prompter, missing);
        return pellor::LaunchArguments::ExitFailure;
    }

    // The running editor did not take the file: said here, never dropped silently.
    if (handOffFailed) {
        print(stderr, QStringLiteral("%1: %2 was not opened: %3\n")
                          .arg(programName, request.path, handOffFailure));
        locale.ShowMessage(prompter, 20501,
                           pellor::MessageStyle::OkOnly + pellor::MessageStyle::Exclamation,
                           pellor::TextOrId(), {request.path, programName + variant.titleSuffix});
        return pellor::LaunchArguments::ExitFailure;
    }

    pellor::SystemdServiceManager services(nullptr, nullptr,
                                           pellor::SystemdServiceManager::scopeFromEnvironment());
    pellor::frmPellorConfig window(
        {state, variant, programName, prompter, locale, registry, &services});
    // Files handed in wait until the window has loaded.
    pellor::HandOffReceiver receiver(window, state, prompter, locale);
    if (handOffServer)
        QObject::connect(handOffServer.get(), &pellor::HandOffServer::requested, &receiver,
                         &pellor::HandOffReceiver::receive);
    if (request.kind == pellor::HandOffRequest::Kind::Open)
        receiver.receive(request);
    if (!window.LoadMain())
        return pellor::LaunchArguments::ExitFailure;
    return app.exec();
}
