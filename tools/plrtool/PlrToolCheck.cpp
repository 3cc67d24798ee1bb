// plrtool's check command: the configuration's mistakes, for scripts that check a
// configuration before deploying it.
#include "PlrTool.h"

#include "core/check/ConfigurationCheck.h"
#include "core/check/ProblemReport.h"
#include "core/model/NodeTree.h"
#include "core/platform/DataFiles.h"
#include "core/platform/modLocale.h"

namespace pellor {

namespace {

const char kCheckHelp[] =
    "Usage: plrtool check DOC [--format text|json]\n"
    "\n"
    "Checks the configuration document DOC for mistakes the servers would refuse or\n"
    "misread, and prints one problem per line:\n"
    "  error Engine\\RC1\\Temp: Link item RC9\\X names the controller RC9, which is not ...\n"
    "  warning Engine\\RC1\\temp: The name temp differs only in letter case from ...\n"
    "Errors: names the editor refuses, node keys that are not the node's place, link\n"
    "entries naming a missing controller or item or an alias item, trigger items the\n"
    "controller lacks, a default controller that is not there, negative sampling rates\n"
    "and retry intervals, items that are not alias items under an alias controller.\n"
    "Warnings: names differing only in letter case, items linking to themselves, robot\n"
    "controllers' connection parameters and variables the robot pages cannot read.\n"
    "\n"
    "  --format json  a JSON array of {id, severity, key, message} instead\n"
    "\n"
    "Exit codes: 0 no problem, 1 problems found, 2 failure (DOC cannot be read; the\n"
    "reason on stderr).\n";

} // namespace

int PlrTool::check(const QStringList& args) {
    if (wantsHelp(args)) {
        m_out << kCheckHelp;
        return 0;
    }
    QStringList positional;
    QMap<QString, QString> options;
    // parseOptions has already written the reason to stderr, so this path only returns the failure
    // code.
    if (!parseOptions(args, {QStringLiteral("--format")}, positional, options))
        return 2;
    if (positional.size() != 1)
        return usage(QStringLiteral("check takes exactly one DOC"));
    const QString format = options.value(QStringLiteral("--format"), QStringLiteral("text"));
    if (format != u"text" && format != u"json")
        return usage(QStringLiteral("--format is text or json, not '%1'").arg(format));
    // Problem messages are looked up in this text table, which is fixed to US English whatever the
    // user's locale.
    modLocale texts([] { return 0; });
    texts.InitLocale(modLocale::UsEnglish);
    // An empty string for this probe id means the language texts did not load. The command then
    // fails with 2 before reading DOC, and names the missing language file and the folders that
    // were searched, rather than printing problems without their messages.
    if (texts.GetString(20214).isEmpty()) {
        m_err << "plrtool: "
              << DataFiles::missingText(QStringLiteral("LangRes/") +
                                            modLocale::languageFileName(modLocale::UsEnglish),
                                        DataFiles::folders())
              << "\n";
        return 2;
    }
    // readDocument reports its own failure on stderr, so a null tree just ends with 2.
    const auto tree = readDocument(positional[0]);
    if (!tree)
        return 2;
    const std::vector<Problem> problems = ConfigurationCheck::check(*tree);
    if (format == u"json") {
        m_out << QString::fromUtf8(ProblemReport::json(problems, texts));
    } else {
        for (const Problem& p : problems)
            m_out << ProblemReport::line(p, texts) << '\n';
    }
    // Exit 1 means the document was read and has at least one problem. This keeps "problems found"
    // apart from a failure (2), so scripts can tell the two apart.
    return problems.empty() ? 0 : 1;
}

} // namespace pellor
