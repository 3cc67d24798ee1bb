/*
 * Reads the editor's command line into a LaunchArguments value and builds its help and version
 * texts. parse() first scans every argument for a help or version switch, which ends parsing at
 * once. Otherwise it takes at most one variant word and one file by position, using namesFile() to
 * tell whether the first argument is the file and localFile() to turn a "file:" URL into a path.
 * Any argument past those makes the result Invalid, with nothing else kept.
 */
#include "core/app/LaunchArguments.h"

#include <QUrl>

namespace pellor {

namespace {

QString localFile(const QString& argument) {
    if (!argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return argument;
    const QUrl url(argument);
    const QString path = url.isValid() ? url.toLocalFile() : QString();
    return path.isEmpty() ? argument : path;
}

} // namespace

// A "file:" URL always holds a slash, so it counts as a file too. "Pellor.PLR" counts by its
// suffix, while "OPC" is read as a variant word.
bool LaunchArguments::namesFile(const QString& argument) {
    return argument.contains(QLatin1Char('/')) ||
           argument.endsWith(QLatin1String(".plr"), Qt::CaseInsensitive) ||
           argument.endsWith(QLatin1String(".plx"), Qt::CaseInsensitive);
}

LaunchArguments LaunchArguments::parse(const QStringList& arguments) {
    LaunchArguments result;
    for (const QString& argument : arguments) {
        // The switches are looked for in every position before any positional reading, so "OPC
        // x.plr --help" still prints the help. The first switch met decides between help and
        // version.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            result.m_action = Action::Help;
            return result;
        }
        if (argument == QLatin1String("--version")) {
            result.m_action = Action::Version;
            return result;
        }
    }

    qsizetype next = 0;
    // The second positional argument, when there is one, is the file whatever it holds. Example:
    // ["OPC", "a.plr"] gives variant "OPC" and file "a.plr", while ["a.plr"] gives no variant word
    // and that file.
    if (!arguments.isEmpty() && !namesFile(arguments.first()))
        result.m_variantArguments.append(arguments.at(next++));
    if (next < arguments.size())
        result.m_file = localFile(arguments.at(next++));
    // A third argument, or a second one after a leading file, makes the line wrong. The error
    // names the first argument left over, and the variant and file are cleared so that an Invalid
    // result carries neither.
    if (next < arguments.size()) {
        result.m_action = Action::Invalid;
        result.m_error = QStringLiteral("more than one file given ('%1')").arg(arguments.at(next));
        result.m_variantArguments.clear();
        result.m_file.clear();
    }
    return result;
}

// QString::arg() replaces every %1 in the text, so the program name appears on both usage lines.
QString LaunchArguments::usageText(const QString& programName) {
    return QStringLiteral(
               "Usage: %1 [VARIANT] [FILE]\n"
               "       %1 --help | --version\n"
               "\n"
               "Starts the configuration editor. VARIANT (any letter case) chooses the server\n"
               "whose configuration is edited:\n"
               "  (none)    Pellor, the history logger\n"
               "  OPC       Ventor, the OPC server\n"
               "  OPCUA     Tovan, the OPC UA server\n"
               "  UPNP      Kelvo, the UPnP server\n"
               "  KESTRIN   Pellor with the robot-controller pages and wizards\n"
               "\n"
               "FILE is a configuration document (*.plr), opened in place of the last one, or an\n"
               "exported controller (*.plx), imported into the configuration. A first argument\n"
               "that holds a \"/\" or ends in .plr or .plx is FILE, for Pellor.\n"
               "\n"
               "Each variant runs once per user (KESTRIN and Pellor count as one). A second\n"
               "start hands FILE to the window that is running, which opens it as File > Open\n"
               "does (asking first whether to save changes), and ends; without FILE it brings\n"
               "that window to the front and ends.\n"
               "\n"
               "Options:\n"
               "  -h, --help   print this help and exit\n"
               "  --version    print the version and exit\n"
               "\n"
               "Exit codes: 0 success (also when FILE was handed to the running window);\n"
               "1 the editor could not start (the missing file is named on stderr) or the\n"
               "running window did not take FILE; 2 a wrong command line.\n")
        .arg(programName);
}

// The two-argument arg() fills %1 and %2 in one pass, so a "%2" inside the program name is not
// replaced by the version.
QString LaunchArguments::versionText(const QString& programName, const QString& version) {
    return QStringLiteral("%1 %2\n").arg(programName, version);
}

} // namespace pellor
