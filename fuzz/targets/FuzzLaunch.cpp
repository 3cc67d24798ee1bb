/*
 * Turns the input into a command line, splitting it at NUL bytes into arguments decoded as UTF-8.
 * It then checks what LaunchArguments::parse makes of that line against rules worked out here. A
 * help or version flag anywhere decides the action. Otherwise the result must be Invalid or Run,
 * and for Run there is at most one leading variant word, followed by the file argument. The
 * variant words are finally handed to StartUp::chooseVariant, whose number must stay within 0 to
 * 3.
 */
#include "FuzzLaunch.h"

#include "FuzzCheck.h"

#include "core/app/LaunchArguments.h"
#include "core/app/ProgramState.h"
#include "core/app/StartUp.h"

namespace pellor::fuzz {

int fuzzLaunch(const uint8_t* data, size_t size) {
    if (size > kMaxInputSize)
        return 0;
    QStringList arguments;
    // Empty input means no arguments at all; splitting an empty array would give one empty
    // argument instead.
    if (size > 0)
        for (const QByteArray& part :
             QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0'))
            arguments.append(QString::fromUtf8(part));
    const QString shown = arguments.join(QStringLiteral(" | "));

    const LaunchArguments launch = LaunchArguments::parse(arguments);
    LaunchArguments::Action option = LaunchArguments::Action::Run;
    // The first of --help, -h or --version wins, wherever it stands. For example, "x | --version |
    // -h" must parse as Version.
    for (const QString& a : arguments) {
        if (a == u"--help" || a == u"-h") {
            option = LaunchArguments::Action::Help;
            break;
        }
        if (a == u"--version") {
            option = LaunchArguments::Action::Version;
            break;
        }
    }
    if (option != LaunchArguments::Action::Run) {
        PELLOR_FUZZ_CHECK(launch.action() == option, shown);
        return 0;
    }

    const QStringList& words = launch.variantArguments();
    if (launch.action() == LaunchArguments::Action::Invalid) {
        // Invalid is accepted only for more than two arguments, or for exactly two whose first one
        // names a file.
        PELLOR_FUZZ_CHECK(arguments.size() > 2 ||
                              (arguments.size() == 2 && LaunchArguments::namesFile(arguments[0])),
                          shown);
        PELLOR_FUZZ_CHECK(!launch.errorString().isEmpty() && words.isEmpty() &&
                              launch.file().isEmpty(),
                          shown);
        return 0;
    }
    PELLOR_FUZZ_CHECK(launch.action() == LaunchArguments::Action::Run, shown);
    // Run leaves at most one variant word and at most one argument after it. For example, with two
    // arguments, the first must become the word.
    PELLOR_FUZZ_CHECK(words.size() <= 1 && words.size() + 1 >= arguments.size(), shown);
    if (!words.isEmpty())
        PELLOR_FUZZ_CHECK(words[0] == arguments[0] && !LaunchArguments::namesFile(words[0]), shown);
    if (arguments.size() > words.size()) {
        const QString& given = arguments[words.size()];
        // The argument after the words must come back as the file unchanged, unless it starts with
        // "file:" in any letter case; for that form, the result is not compared.
        PELLOR_FUZZ_CHECK(launch.file() == given || given.startsWith(QLatin1String("file:"),
                                                                       Qt::CaseInsensitive),
                          shown);
    } else {
        PELLOR_FUZZ_CHECK(launch.file().isEmpty(), shown);
    }

    ProgramState state;
    const ProgramVariant variant =
        StartUp::chooseVariant(words, QStringLiteral("PellorConfig"), state);
    PELLOR_FUZZ_CHECK(variant.number >= 0 && variant.number <= 3,
                      QStringLiteral("variant %1 for %2").arg(variant.number).arg(shown));
    return 0;
}

} // namespace pellor::fuzz
