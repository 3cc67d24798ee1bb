// plrtool's commands that compare configurations and print them for version control.
#include "PlrTool.h"

#include "core/compare/DifferenceReport.h"
#include "core/compare/DocumentComparison.h"
#include "core/compare/DocumentDump.h"
#include "core/model/NodeTree.h"

#include <QFile>
#include <cstdio>

namespace pellor {

namespace {

const char kDiffHelp[] =
    "Usage: plrtool diff OLD NEW [--format text|json]\n"
    "\n"
    "Compares two configuration documents node by node (nodes are matched by key) and\n"
    "prints what changed from OLD to NEW, one line per change:\n"
    "  + Engine\\RC1\\NewItem                         a node only NEW has (with all beneath it)\n"
    "  - Engine\\RC2                                  a node only OLD has (with all beneath it)\n"
    "  ~ Engine\\RC1\\Temp: Description \"old\" \u2192 \"new\"  a field whose value changed\n"
    "Item fields are named as the CSV columns name them, other fields by their member name.\n"
    "The order of nodes, expansion, selection and images are not compared; a renamed\n"
    "controller or group shows as removed and added.\n"
    "\n"
    "  --format json  a JSON array of {change, key, kind, field, old, new} instead\n"
    "\n"
    "Exit codes: 0 the configurations are the same, 1 they differ, 2 failure (a document\n"
    "cannot be read; the reason on stderr).\n";

const char kDumpHelp[] =
    "Usage: plrtool dump DOC\n"
    "\n"
    "Prints the configuration document DOC as text in a canonical form: each node in tree\n"
    "order as its key and kind, then one line per field (tab, name, \" = \", value). Display\n"
    "state is left out, so a document saved again dumps the same. With git, keep *.plr\n"
    "files readable in diffs:\n"
    "  echo '*.plr diff=plr' >> .gitattributes\n"
    "  git config diff.plr.textconv \"plrtool dump\"\n"
    "Exit codes: 0 success, 2 failure (the reason on stderr).\n";

} // namespace

// Exits 0 when the documents match, 1 when they differ and 2 on failure. The same pattern as check
// lets scripts branch on the result.
int PlrTool::diff(const QStringList& args) {
    if (wantsHelp(args)) {
        m_out << kDiffHelp;
        return 0;
    }
    QStringList positional;
    QMap<QString, QString> options;
    if (!parseOptions(args, {QStringLiteral("--format")}, positional, options))
        return 2;
    // Both documents are positional; any option other than --format has already been refused by
    // parseOptions.
    if (positional.size() != 2)
        return usage(QStringLiteral("diff takes OLD and NEW"));
    const QString format = options.value(QStringLiteral("--format"), QStringLiteral("text"));
    if (format != u"text" && format != u"json")
        return usage(QStringLiteral("--format is text or json, not '%1'").arg(format));
    // OLD is read first; if it fails, NEW is never opened and only OLD's reason appears on stderr.
    const auto oldTree = readDocument(positional[0]);
    if (!oldTree)
        return 2;
    const auto newTree = readDocument(positional[1]);
    if (!newTree)
        return 2;
    const auto differences = DocumentComparison::compare(*oldTree, *newTree);
    if (format == u"json") {
        m_out << QString::fromUtf8(DifferenceReport::json(differences));
    } else {
        m_out << DifferenceReport::text(differences);
    }
    // Exit 1 for any difference, even one changed field, so a script can test "same or not"
    // without parsing the output.
    return differences.empty() ? 0 : 1;
}

int PlrTool::dump(const QStringList& args) {
    if (wantsHelp(args)) {
        m_out << kDumpHelp;
        return 0;
    }
    // dump takes no options and skips parseOptions. A single argument starting with "--" is
    // therefore taken as DOC's path, and any extra argument gives a usage error.
    if (args.size() != 1)
        return usage(QStringLiteral("dump takes exactly one DOC"));
    const auto tree = readDocument(args[0]);
    if (!tree)
        return 2;
    // Text already buffered in m_out must reach stdout before the dump is written straight to the
    // same stream through a separate QFile. Without this flush, the two outputs could interleave
    // out of order.
    m_out.flush();
    QFile out;
    // The QFile wraps the C stdout stream, so DocumentDump writes to a QIODevice instead of the
    // QTextStream.
    if (!out.open(stdout, QIODevice::WriteOnly)) {
        m_err << "plrtool: cannot write to standard output: " << out.errorString() << "\n";
        return 2;
    }
    DocumentDump dumper;
    // Both the write and the final flush must succeed. The message prefers the dumper's own error
    // text and falls back to the file's error when the dumper gave none.
    if (!dumper.write(*tree, out) || !out.flush()) {
        m_err << "plrtool: cannot write to standard output: "
              << (dumper.errorString().isEmpty() ? out.errorString() : dumper.errorString())
              << "\n";
        return 2;
    }
    return 0;
}

} // namespace pellor
