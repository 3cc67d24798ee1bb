/*
 * Dispatches a plrtool command line to one method per command and turns each outcome into an exit
 * code: 0 for success and 2 for failure. Reports go to m_out and reasons to m_err. run picks the
 * method from the first argument. The four commands defined here check for --help first, then the
 * argument count or options (through parseOptions and columnsOption), and only then read a
 * document. stats and resave load through DocumentFile. csv-import edits and saves through a
 * ConfigDocument, so the import's changes go into the file it writes. Each failure prints its
 * reason once where it happens, and the callers above only return 2.
 */
#include "PlrTool.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/exchange/CsvExport.h"
#include "core/exchange/CsvImport.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/document/DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <sys/stat.h>

namespace pellor {

namespace {

// run prints this for --help, -h or help as the first argument, with exit 0.
const char kToolHelp[] =
    "Usage: plrtool COMMAND [ARGUMENTS]\n"
    "\n"
    "Works on PellorConfig configuration documents (*.plr) without a window.\n"
    "\n"
    "Commands:\n"
    "  stats FILE      print the numbers of controllers, groups and items\n"
    "  resave IN OUT   read IN as the editor opens it and write OUT as the editor saves\n"
    "  csv-export DOC CONTROLLER OUT [--columns NAMES]\n"
    "                  write the items of a controller to a CSV file\n"
    "  csv-import DOC CONTROLLER CSV OUT [--columns NAMES] [--on-duplicate update|skip]\n"
    "                  import the items of a CSV file into a controller, write the document\n"
    "  diff OLD NEW [--format text|json]\n"
    "                  print what changed between two configurations\n"
    "  dump DOC        print a configuration as text, one line per field (for git diffs)\n"
    "  check DOC [--format text|json]\n"
    "                  print the configuration's mistakes (exit 1 when there are any)\n"
    "  find DOC TEXT [--field NAME]\n"
    "                  print the keys of the items whose field holds TEXT\n"
    "  set DOC OUT --where FIELD=TEXT [--controller NAME] --set FIELD=VALUE...\n"
    "                  set fields of every matching item, write the document\n"
    "\n"
    "Run 'plrtool COMMAND --help' for the details of a command, 'plrtool --version' for the\n"
    "version.\n"
    "Exit codes: 0 success, 2 failure (the reason is printed on stderr); diff, check,\n"
    "find and set exit 1 when the configurations differ, problems are found or nothing\n"
    "matched.\n";

// Each command's help text is printed when wantsHelp finds --help or -h among its arguments. It is
// checked before the argument count, so "stats a b --help" still prints it.
const char kStatsHelp[] =
    "Usage: plrtool stats FILE\n"
    "\n"
    "Reads the configuration document FILE (UTF-8 or Shift_JIS) and prints one line:\n"
    "  controllers=N groups=G items=M\n"
    "Exit code 2, with the reason on stderr and nothing on stdout, when FILE cannot be read.\n";

const char kResaveHelp[] =
    "Usage: plrtool resave IN OUT\n"
    "\n"
    "Reads the configuration document IN as the editor opens one (UTF-8 or Shift_JIS)\n"
    "and writes OUT exactly as the editor saves one (UTF-8). OUT is replaced only by a\n"
    "complete new file: on failure (exit code 2, reason on stderr) it is left untouched.\n";

const char kCsvExportHelp[] =
    "Usage: plrtool csv-export DOC CONTROLLER OUT [--columns NAMES]\n"
    "\n"
    "Writes the items of the controller named CONTROLLER (letter case aside) in the\n"
    "configuration document DOC to the CSV file OUT, as the editor exports them: a header\n"
    "of column names, then one row per item in tree order, the members of a group where\n"
    "the group stands. Fields are separated by commas, lines end with CR LF, the text is in\n"
    "the locale's code page and reals in the locale's number format.\n"
    "\n"
    "  --columns NAMES  comma-separated column names, spelt as in the column table\n"
    "                   (for instance \"Variable Name,Description\"); \"Item Name\" and\n"
    "                   \"IsGroupMember\" are always written, first, and the columns keep\n"
    "                   the order of the table. Without it all 53 columns are written.\n"
    "\n"
    "Exit code 0 on success; 2 on failure, with one line on stderr naming the file and what\n"
    "failed. OUT is replaced only by a complete new file: on failure it is left untouched.\n"
    "OUT may not be DOC itself (under any name).\n"
    "\n"
    "Texts that begin with =, +, -, @, a tab or a carriage return (after any number of ')\n"
    "are written with one more ' in front, so that a spreadsheet shows them as text;\n"
    "csv-import takes that ' off again.\n";

const char kCsvImportHelp[] =
    "Usage: plrtool csv-import DOC CONTROLLER CSV OUT [--columns NAMES]\n"
    "                          [--on-duplicate update|skip]\n"
    "\n"
    "Imports the items of the CSV file CSV into the controller named CONTROLLER (letter case\n"
    "aside) of the configuration document DOC, as the editor imports them, and writes the\n"
    "resulting document to OUT. A row whose name is a child of the controller is a\n"
    "duplicate; any other row becomes a new item, and a group member (\"[G1]Temp\" with\n"
    "IsGroupMember True) gets its group created when the controller has none of that name.\n"
    "Prints one line: added=N updated=M skipped=K\n"
    "\n"
    "  --columns NAMES        comma-separated column names: only these columns of the file\n"
    "                         are applied (\"Item Name\" and \"IsGroupMember\" always are).\n"
    "                         Without it every column of the file whose header is a column\n"
    "                         name is applied.\n"
    "  --on-duplicate update  a duplicate takes the row's fields\n"
    "  --on-duplicate skip    a duplicate is left as it is (the default)\n"
    "\n"
    "Exit code 0 on success; 2 on failure (a missing controller, an unreadable file, a bad\n"
    "record with its line number), with one line on stderr naming the file and what failed.\n"
    "On failure OUT is not created or changed. OUT may be DOC (the document is replaced) but\n"
    "not CSV.\n";

// The tallies that countNodes fills in. A node of any other type adds to none of them.
struct Counts {
    int controllers = 0;
    int groups = 0;
    int items = 0;
};

// Walks the whole tree with an explicit stack instead of recursion, starting from every top-level
// node. Only the counts matter, so the order of the visits does not. A node without a tag, or of
// another type, is not counted, but its children are still visited. For example, a workspace
// holding one controller with two clsPellorItem children gives controllers=1 groups=0 items=2.
Counts countNodes(const NodeTree& tree) {
    Counts c;
    std::vector<const TreeNode*> pending;
    for (const auto& n : tree.topLevel())
        pending.push_back(n.get());
    while (!pending.empty()) {
        const TreeNode* n = pending.back();
        pending.pop_back();
        if (const SerialObject* tag = n->tag().get()) {
            const QString& type = tag->typeName();
            if (type == u"clsPellorController")
                ++c.controllers;
            else if (type == u"clsPellorGroup")
                ++c.groups;
            else if (type == u"clsPellorItem")
                ++c.items;
        }
        for (const auto& child : n->children())
            pending.push_back(child.get());
    }
    return c;
}

} // namespace

// st_dev and st_ino are compared together because an inode number is unique only within one
// device.
bool PlrTool::sameFile(const QString& a, const QString& b) {
    // The files themselves are compared, however they are spelt (links, "..", hard links).
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false; // a file that does not exist yet is no other file
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Returns true, after printing one line such as "plrtool: out.csv: is the document itself; choose
// another output file", when out is the same file as input. The caller then returns 2.
bool PlrTool::refuseOverwrite(const QString& out, const QString& input, const char* what) {
    if (!sameFile(out, input))
        return false;
    m_err << "plrtool: " << QDir::toNativeSeparators(out) << ": is the " << what
          << " itself; choose another output file\n";
    return true;
}

bool PlrTool::wantsHelp(const QStringList& args) {
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

// Returns 2 so a command can write "return usage(...)". parseOptions and columnsOption call it
// only for the message and report failure in their own way.
int PlrTool::usage(const QString& problem) {
    m_err << "plrtool: " << problem << "\n"
          << "Run 'plrtool --help' for usage.\n";
    m_err.flush();
    return 2;
}

// The command name is compared with exact letter case. Help and version are checked first, so they
// work without a document. An empty argument list or an unknown command gives exit 2 with a usage
// line.
int PlrTool::run(const QStringList& args) {
    if (args.isEmpty())
        return usage(QStringLiteral("no command given"));
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    if (command == u"--help" || command == u"-h" || command == u"help") {
        m_out << kToolHelp;
        return 0;
    }
    if (command == u"--version") {
        m_out << "plrtool " << PELLOR_VERSION << "\n";
        return 0;
    }
    if (command == u"stats")
        return stats(rest);
    if (command == u"resave")
        return resave(rest);
    if (command == u"csv-export")
        return csvExport(rest);
    if (command == u"csv-import")
        return csvImport(rest);
    if (command == u"diff")
        return diff(rest);
    if (command == u"dump")
        return dump(rest);
    if (command == u"check")
        return check(rest);
    if (command == u"find")
        return find(rest);
    if (command == u"set")
        return set(rest);
    return usage(QStringLiteral("unknown command '%1'").arg(command));
}

// Loads into a new tree with a fresh ProgramState. On failure it prints the loader's reason and
// returns a null pointer, so callers return 2 without printing again.
std::shared_ptr<NodeTree> PlrTool::readDocument(const QString& path) {
    ProgramState state;
    auto tree = std::make_shared<NodeTree>();
    DocumentFile document(state);
    if (!document.load(path, tree, NodeImages::RootPellor)) {
        m_err << "plrtool: " << document.errorString() << "\n";
        return {};
    }
    return tree;
}

// Used by commands that change the document: csv-import applies rows through this ConfigDocument
// and saves it with document.save.
bool PlrTool::openDocument(ConfigDocument& document, const QString& path) {
    if (document.open(path, NodeImages::RootPellor))
        return true;
    m_err << "plrtool: " << document.errorString() << "\n";
    return false;
}

// Prints the counts on one line, e.g. "controllers=2 groups=1 items=3". Any other number of
// arguments is a usage error.
int PlrTool::stats(const QStringList& args) {
    if (wantsHelp(args)) {
        m_out << kStatsHelp;
        return 0;
    }
    if (args.size() != 1)
        return usage(QStringLiteral("stats takes exactly one FILE"));
    const auto tree = readDocument(args[0]);
    if (!tree)
        return 2;
    const Counts c = countNodes(*tree);
    m_out << "controllers=" << c.controllers << " groups=" << c.groups << " items=" << c.items
          << "\n";
    return 0;
}

// No sameFile check is made, so IN and OUT may be one file. The tree is fully read before the save
// begins.
int PlrTool::resave(const QStringList& args) {
    if (wantsHelp(args)) {
        m_out << kResaveHelp;
        return 0;
    }
    if (args.size() != 2)
        return usage(QStringLiteral("resave takes IN and OUT"));
    const auto tree = readDocument(args[0]);
    if (!tree)
        return 2;
    ProgramState state;
    DocumentFile document(state);
    if (!document.save(*tree, args[1])) {
        m_err << "plrtool: " << document.errorString() << "\n";
        return 2;
    }
    return 0;
}

// Any argument beginning with "--" is an option, and every other argument is positional, in order.
// For example, {"d","--columns","A,B","o"} gives positional {"d","o"} and options {"--columns":
// "A,B"}. An option given twice keeps its last value, since QMap::insert replaces the earlier one.
// Returns false after a usage message.
bool PlrTool::parseOptions(const QStringList& args, const QStringList& known,
                           QStringList& positional, QMap<QString, QString>& options) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QStringLiteral("--"))) {
            positional << a;
            continue;
        }
        QString name = a;
        QString value;
        bool hasValue = false;
        // "--name=value" splits at the first '=', so "--set=Description=a=b" gives name "--set"
        // and value "Description=a=b".
        if (const qsizetype eq = a.indexOf(u'='); eq > 0) {
            name = a.left(eq);
            value = a.mid(eq + 1);
            hasValue = true;
        }
        if (!known.contains(name)) {
            usage(QStringLiteral("unknown option '%1'").arg(name));
            return false;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                usage(QStringLiteral("option '%1' needs a value").arg(name));
                return false;
            }
            // The next argument is taken even if it begins with "--", so "--columns
            // --on-duplicate" makes "--on-duplicate" the column list.
            value = args[++i];
        }
        options.insert(name, value);
    }
    return true;
}

// Names are split at commas and trimmed, and empty ones are dropped. Without --columns, or with
// only commas and spaces, columnsFor gets an empty list. On an unknown name it returns no value
// after a usage message naming that column.
std::optional<std::vector<int>> PlrTool::columnsOption(const QMap<QString, QString>& options) {
    QStringList names;
    if (options.contains(QStringLiteral("--columns"))) {
        for (const QString& n : options.value(QStringLiteral("--columns")).split(u','))
            if (!n.trimmed().isEmpty())
                names << n.trimmed();
    }
    QString unknown;
    auto columns = ItemCsvColumns::columnsFor(names, &unknown);
    if (!columns)
        usage(QStringLiteral("unknown column '%1' in --columns").arg(unknown));
    return columns;
}

namespace {
// The controller node of that tree name (letter case aside), or nullptr.
TreeNode* controllerNamed(const NodeTree& tree, const QString& name) {
    TreeNode* root = tree.firstNode();
    TreeNode* node = root ? root->childByText(name) : nullptr;
    return TreeRules::controllerOf(node) ? node : nullptr;
}
} // namespace

// refuseOverwrite is checked before the document is read, so a refused run loads nothing. The
// exporter uses the default QLocale, which sets the number format of the file it writes.
int PlrTool::csvExport(const QStringList& args) {
    if (wantsHelp(args)) {
        m_out << kCsvExportHelp;
        return 0;
    }
    QStringList positional;
    QMap<QString, QString> options;
    if (!parseOptions(args, {QStringLiteral("--columns")}, positional, options))
        return 2;
    if (positional.size() != 3)
        return usage(QStringLiteral("csv-export takes DOC, CONTROLLER and OUT"));
    const auto columns = columnsOption(options);
    if (!columns)
        return 2;
    // positional is DOC, CONTROLLER, OUT, so OUT is compared with DOC.
    if (refuseOverwrite(positional[2], positional[0], "document"))
        return 2;
    const auto tree = readDocument(positional[0]);
    if (!tree)
        return 2;
    const TreeNode* controller = controllerNamed(*tree, positional[1]);
    if (!controller) {
        m_err << "plrtool: " << QDir::toNativeSeparators(positional[0])
              << ": no controller named '" << positional[1] << "'\n";
        return 2;
    }
    CsvExport exporter{QLocale()};
    if (!exporter.WriteExportFile(*controller, *columns, positional[2])) {
        m_err << "plrtool: " << exporter.errorString() << "\n";
        return 2;
    }
    return 0;
}

// Checks run in order: the --on-duplicate value, the column names, OUT against CSV, then the
// document, the controller, the CSV read and the rows. Nothing is saved until all of them pass.
// OUT may be DOC because the document is fully open before the save.
int PlrTool::csvImport(const QStringList& args) {
    if (wantsHelp(args)) {
        m_out << kCsvImportHelp;
        return 0;
    }
    QStringList positional;
    QMap<QString, QString> options;
    if (!parseOptions(args, {QStringLiteral("--columns"), QStringLiteral("--on-duplicate")},
                      positional, options))
        return 2;
    if (positional.size() != 4)
        return usage(QStringLiteral("csv-import takes DOC, CONTROLLER, CSV and OUT"));
    const QString onDuplicate = options.value(QStringLiteral("--on-duplicate"), QStringLiteral("skip"));
    if (onDuplicate != u"update" && onDuplicate != u"skip")
        return usage(QStringLiteral("--on-duplicate takes update or skip, not '%1'").arg(onDuplicate));
    const auto columns = columnsOption(options);
    if (!columns)
        return 2;
    if (refuseOverwrite(positional[3], positional[2], "CSV file"))
        return 2;
    ProgramState state;
    ConfigDocument document(state);
    if (!openDocument(document, positional[0]))
        return 2;
    TreeNode* controller = controllerNamed(document.nodes(), positional[1]);
    if (!controller) {
        m_err << "plrtool: " << QDir::toNativeSeparators(positional[0])
              << ": no controller named '" << positional[1] << "'\n";
        return 2;
    }
    CsvImport importer{QLocale()};
    if (!importer.ReadImportFile(positional[2])) {
        m_err << "plrtool: " << importer.errorString() << "\n";
        return 2;
    }
    // The answer is fixed once, and the callback returns it for every duplicate name, whatever the
    // name.
    const auto answer = onDuplicate == u"update" ? CsvImport::Answer::Update
                                                 : CsvImport::Answer::Skip;
    if (!importer.ApplyImportRows(document, *controller, *columns,
                                  [answer](const QString&) { return answer; },
                                  QStringLiteral("Import CSV"))) {
        m_err << "plrtool: " << importer.errorString() << "\n";
        return 2;
    }
    // The counts are printed only after the save succeeds, so stdout stays empty on any failure.
    if (!document.save(positional[3])) {
        m_err << "plrtool: " << document.errorString() << "\n";
        return 2;
    }
    const auto& o = importer.outcome();
    m_out << "added=" << o.added << " updated=" << o.updated << " skipped=" << o.skipped << "\n";
    return 0;
}

} // namespace pellor
