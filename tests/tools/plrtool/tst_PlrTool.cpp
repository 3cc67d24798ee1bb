// plrtool as its users run it: exit codes, what goes to stdout and stderr, and the files it
// writes or leaves alone.
#include "PlrToolRun.h"

#include "core/app/ProgramState.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/document/DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace pellor;

namespace {

// The exact prefix, CR LF included, that a document written by resave must start with.
const QByteArray kUtf8Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

using Run = PlrToolRun;

// Returns an empty array when the file cannot be opened, so a missing file and an empty file read
// alike here.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opens and every byte is written; Truncate drops any longer old content.
bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Engine / RC1 (G1 / [G1]Temp, Pressure) / RC2 (Level), saved as the editor saves it.
bool saveSampleDocument(const QString& path) {
    // The tree has a workspace root, two controllers with two-line descriptions, a group under RC1
    // and three items, which gives the counts controllers=2 groups=1 items=3 that
    // statsPrintsOneLine expects.
    NodeTree tree;
    auto ws = std::make_shared<clsPellorWorkspace>();
    ws->Initialize();
    auto root =
        tree.add(nullptr, "Engine", "Engine", NodeImages::RootPellor, NodeImages::RootPellor);
    root->setTag(ws);
    root->setExpanded(true);
    // Index 0 holds RC1 and index 1 holds RC2; the group and the items below are attached through
    // these.
    TreeNode* ctrlNodes[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto c = std::make_shared<clsPellorController>();
        c->Initialize(QStringLiteral("RC%1").arg(i + 1));
        // A CR LF inside a field gives the byte-for-byte resave comparison a line break to carry.
        c->m_strDescription = QStringLiteral("Line %1\r\nsecond line").arg(i + 1);
        // Keys are backslash paths below "Engine", matching the literal "Engine\\RC1\\G1" used for
        // the group.
        ctrlNodes[i] = tree.add(root.get(), "Engine\\" + c->RSQLCtrlName, c->RSQLCtrlName).get();
        ctrlNodes[i]->setTag(c);
        NodeImages::DispTreeImageCtrl(*ctrlNodes[i], c->m_bEnabled, c->m_lType);
    }
    auto g = std::make_shared<clsPellorGroup>();
    g->Initialize(QStringLiteral("RC1"), QStringLiteral("G1"));
    auto groupNode =
        tree.add(ctrlNodes[0], "Engine\\RC1\\G1", "G1", NodeImages::Group, NodeImages::Group);
    groupNode->setTag(g);
    auto addItem = [&](TreeNode* parent, const QString& ctrl, const QString& name, bool member) {
        auto item = std::make_shared<clsPellorItem>();
        item->IsGroupMember = member;
        item->Initialize(ctrl, name);
        // The float has more digits than the export shows; csvExportWritesTheControllersItems
        // expects it written as 3.141593.
        item->m_fDeadBandMax = 3.14159265f;
        // Only the group member links to RC2\Level, and the export test looks for that text on its
        // row.
        item->LinkItem = member ? QStringLiteral("RC2\\Level") : QString();
        QString group, bare;
        qint32 sep = 0;
        // bare, filled by GetGroupAndItemName, becomes the node's text, while FullName() becomes
        // its key.
        item->GetGroupAndItemName(group, bare, sep);
        auto node = tree.add(parent, item->FullName(), bare);
        node->setTag(item);
        NodeImages::LinkItemImage(*node);
    };
    // RC1 gets the group member [G1]Temp and Pressure, and RC2 gets Level.
    addItem(groupNode.get(), QStringLiteral("RC1"), QStringLiteral("[G1]Temp"), true);
    addItem(ctrlNodes[0], QStringLiteral("RC1"), QStringLiteral("Pressure"), false);
    addItem(ctrlNodes[1], QStringLiteral("RC2"), QStringLiteral("Level"), false);
    ProgramState state;
    // Returns whether DocumentFile wrote the file; initTestCase fails on false.
    return DocumentFile(state).save(tree, path);
}

// Hidden entries are listed too, so a temporary file left behind by a failed write changes the
// list compared before and after a run.
QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Runs the built plrtool as a separate process for each case. initTestCase writes the shared
// sample document once into m_dir. Tests that could write over their input work on a copy in their
// own QTemporaryDir.
class TestPlrTool : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void commandLine_data();
    void commandLine();
    void statsPrintsOneLine();
    void unreadableDocument_data();
    void unreadableDocument();
    void resaveWritesWhatTheEditorSaves();
    void resaveConvertsShiftJisToUtf8();
    void failedResaveLeavesOutUntouched_data();
    void failedResaveLeavesOutUntouched();
    void csvExportWritesTheControllersItems();
    void csvExportColumns_data();
    void csvExportColumns();
    void csvImportReproducesEveryColumnValue();
    void csvImportDuplicates_data();
    void csvImportDuplicates();
    void csvFailures_data();
    void csvFailures();
    void outputThatIsAnInput_data();
    void outputThatIsAnInput();
    void csvImportRefusesATextTheDocumentCannotHold();
    void csvImportRefusesNamesTheTreeRefuses();

private:
    QString csvRows(const QString& document, const QString& controller);
    // Lives as long as the test object, so m_sample and the outputs written beside it stay for
    // every test of the class.
    QTemporaryDir m_dir;
    QString m_sample;
};

// A failure here skips every test of the class, since none of them can run without the built tool
// or the sample.
void TestPlrTool::initTestCase() {
    QVERIFY(QFile::exists(QStringLiteral(PLRTOOL_PATH)));
    m_sample = m_dir.filePath(QStringLiteral("sample.plr"));
    QVERIFY(saveSampleDocument(m_sample));
}

// Exit 0 means help or version text on stdout. Exit 2 is a command-line error, which must leave
// stdout empty and start stderr with "plrtool: ".
void TestPlrTool::commandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // what stdout starts with; empty: nothing on stdout

    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: plrtool COMMAND";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: plrtool COMMAND";
    QTest::newRow("help") << QStringList{"help"} << 0 << "Usage: plrtool COMMAND";
    // String literal concatenation joins the version macro into one expected text that ends in a
    // newline.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "plrtool " PELLOR_VERSION "\n";
    QTest::newRow("stats --help") << QStringList{"stats", "--help"} << 0 << "Usage: plrtool stats";
    QTest::newRow("stats -h") << QStringList{"stats", "-h"} << 0 << "Usage: plrtool stats";
    QTest::newRow("resave --help")
        << QStringList{"resave", "--help"} << 0 << "Usage: plrtool resave";
    QTest::newRow("no command") << QStringList{} << 2 << "";
    // An unknown command exits 2, like the other argument errors.
    QTest::newRow("unknown command") << QStringList{"convert", "a"} << 2 << "";
    QTest::newRow("stats without FILE") << QStringList{"stats"} << 2 << "";
    QTest::newRow("stats with two files") << QStringList{"stats", "a", "b"} << 2 << "";
    QTest::newRow("resave without OUT") << QStringList{"resave", "a"} << 2 << "";
    QTest::newRow("csv-export --help")
        << QStringList{"csv-export", "--help"} << 0 << "Usage: plrtool csv-export";
    QTest::newRow("csv-import --help")
        << QStringList{"csv-import", "-h"} << 0 << "Usage: plrtool csv-import";
    // The files "a" and "b.csv" need not exist, because these rows check only the exit code and
    // the stderr prefix.
    QTest::newRow("csv-export without OUT") << QStringList{"csv-export", "a", "RC1"} << 2 << "";
    QTest::newRow("csv-import without OUT")
        << QStringList{"csv-import", "a", "RC1", "b.csv"} << 2 << "";
    QTest::newRow("csv-import, bad duplicate policy")
        << QStringList{"csv-import", "a", "RC1", "b.csv", "c", "--on-duplicate", "ask"} << 2 << "";
    // The misspelled "--colums" must be refused as unknown rather than matched to --columns.
    QTest::newRow("csv-export, unknown option")
        << QStringList{"csv-export", "a", "RC1", "b.csv", "--colums", "x"} << 2 << "";
    // --columns is the last argument, so it has no value to take.
    QTest::newRow("csv-export, option without value")
        << QStringList{"csv-export", "a", "RC1", "b.csv", "--columns"} << 2 << "";
}

// For exit 0 only the start of stdout is compared, because the help texts go on past the expected
// words.
void TestPlrTool::commandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    const Run r = plrtool(args);
    QCOMPARE(r.exitCode, exitCode);
    if (exitCode == 0) {
        // On failure the message shows what stdout actually held.
        QVERIFY2(r.out.startsWith(out.toUtf8()), r.out.constData());
        QCOMPARE(r.err, QByteArray());
    } else {
        QCOMPARE(r.out, QByteArray());
        QVERIFY(r.err.startsWith("plrtool: "));
    }
}

// One line with all three counts, the group's member counted among the items.
void TestPlrTool::statsPrintsOneLine() {
    const Run r = plrtool({"stats", m_sample});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("controllers=2 groups=1 items=3\n"));
    QCOMPARE(r.err, QByteArray());
}

// Each row is one way for a document to be unreadable; kind says whether the path is a written
// file, a folder or absent.
void TestPlrTool::unreadableDocument_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("kind"); // file, missing, folder
    // The rows are built from the sample's own bytes, so each one differs from a good document in
    // one respect.
    const QByteArray sample = readAll(m_sample);
    QTest::newRow("missing file") << QByteArray() << "missing";
    QTest::newRow("folder") << QByteArray() << "folder";
    QTest::newRow("empty file") << QByteArray() << "file";
    // Half of the sample's bytes, so the document stops partway.
    QTest::newRow("truncated") << sample.left(sample.size() / 2) << "file";
    // The declared encoding no longer matches the bytes, and the tool must refuse the document.
    QTest::newRow("other encoding")
        << QByteArray(sample).replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"") << "file";
    // Both the opening and the closing tag are renamed, so the XML stays well formed and only the
    // class name is unknown.
    QTest::newRow("unknown class") << QByteArray(sample)
                                          .replace("<clsPellorGroup ", "<clsPellorGroupX ")
                                          .replace("</clsPellorGroup>", "</clsPellorGroupX>")
                                   << "file";
    // A UTF-8 byte-order mark before the declaration must also be refused.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF") + sample << "file";
}

// Exit 2, one line on stderr naming the file, nothing on stdout, for both commands.
void TestPlrTool::unreadableDocument() {
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);
    // The data tag becomes part of the file name, so each row has its own file and the message
    // must name that exact path, spaces included.
    const QString path = m_dir.filePath(
        QStringLiteral("unreadable %1.plr").arg(QString::fromLatin1(QTest::currentDataTag())));
    // For "missing" nothing is created at the path.
    if (kind == u"file")
        QVERIFY(writeAll(path, content));
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(path));

    // Never created: resave must not write OUT when IN cannot be read, which is checked after each
    // command.
    const QString out = m_dir.filePath(QStringLiteral("not written.plr"));
    for (const QStringList& args : {QStringList{"stats", path}, QStringList{"resave", path, out}}) {
        const Run r = plrtool(args);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        // Exactly one line: stderr ends with a newline and holds no other.
        QVERIFY2(r.err.endsWith('\n') && r.err.count('\n') == 1, r.err.constData());
        QVERIFY2(r.err.contains(path.toUtf8()), r.err.constData());
        QVERIFY(!QFile::exists(out));
    }
}

void TestPlrTool::resaveWritesWhatTheEditorSaves() {
    const QString first = m_dir.filePath(QStringLiteral("first.plr"));
    const QString second = m_dir.filePath(QStringLiteral("second.plr"));
    Run r = plrtool({"resave", m_sample, first});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(r.err, QByteArray());
    const QByteArray bytes = readAll(first);
    // The declaration and the root element show that the tool writes UTF-8 with CR LF, the same
    // start as the sample.
    QVERIFY(bytes.startsWith(kUtf8Declaration + "<INodes Object=\"True\">"));
    // What the editor saved comes out unchanged, and so does what the tool wrote.
    QCOMPARE(bytes, readAll(m_sample));
    // A second pass over the tool's own output must reproduce it byte for byte.
    r = plrtool({"resave", first, second});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readAll(second), bytes);
}

void TestPlrTool::resaveConvertsShiftJisToUtf8() {
    // DOCUMENT_FIXTURES is a compile-time folder; this fixture is read as Shift_JIS input.
    const QString in = QStringLiteral(DOCUMENT_FIXTURES "/shift_jis.plr");
    const QString out = m_dir.filePath(QStringLiteral("from-shift_jis.plr"));
    Run r = plrtool({"resave", in, out});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QByteArray());
    const QByteArray bytes = readAll(out);
    QVERIFY(bytes.startsWith(kUtf8Declaration));
    // The node key and a description must come out as UTF-8 with their Japanese characters intact.
    QVERIFY(bytes.contains(QStringLiteral("<Key VT=\"8\">Engine\\RC1\\ソース温度</Key>").toUtf8()));
    QVERIFY(bytes.contains(QStringLiteral("炉の表示温度（摂氏）").toUtf8()));
    QVERIFY(!bytes.contains("\x83\\")); // no Shift_JIS left
    // The converted file must still read as one controller with one item.
    r = plrtool({"stats", out});
    QCOMPARE(r.out, QByteArray("controllers=1 groups=0 items=1\n"));
}

// Each row breaks either IN or OUT. In every case the existing out.plr keeps its bytes, and no
// file appears in the folder or vanishes from it.
void TestPlrTool::failedResaveLeavesOutUntouched_data() {
    QTest::addColumn<QString>("failure");
    QTest::newRow("IN malformed") << "malformed";
    QTest::newRow("IN missing") << "missing";
    QTest::newRow("OUT is a folder") << "folder";
    QTest::newRow("OUT below a file") << "below a file";
}

void TestPlrTool::failedResaveLeavesOutUntouched() {
    QFETCH(QString, failure);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.plr"));
    QString out = dir.filePath(QStringLiteral("out.plr"));
    // The content is not a document, so any write to it, even a valid document, would show as a
    // change.
    const QByteArray previous = "previous OUT, not a document\r\n";
    QVERIFY(writeAll(out, previous));
    // The root element breaks off, so the declaration parses but the document never ends.
    if (failure == u"malformed")
        QVERIFY(writeAll(in, kUtf8Declaration + "<INodes Object=\"True\"><INode"));
    else if (failure != u"missing")
        QVERIFY(QFile::copy(m_sample, in));
    if (failure == u"folder") {
        out = dir.filePath(QStringLiteral("folder.plr"));
        QVERIFY(QDir().mkdir(out));
    } else if (failure == u"below a file") {
        // out.plr is a regular file, so nothing can be created below it.
        out = dir.filePath(QStringLiteral("out.plr/new.plr"));
    }
    // Taken after setup, so any temporary or partial file the tool leaves behind shows as a
    // difference.
    const QStringList before = entriesOf(dir.path());

    const Run r = plrtool({"resave", in, out});
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(r.err.count('\n') == 1, r.err.constData());
    // Read failures must name IN, and write failures must name OUT.
    const QString named = failure == u"malformed" || failure == u"missing" ? in : out;
    QVERIFY2(r.err.contains(named.toUtf8()), r.err.constData());
    // The original out.plr keeps its bytes in every row, also when OUT points elsewhere.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("out.plr"))), previous);
    QCOMPARE(entriesOf(dir.path()), before);
    // The folder named as OUT must stay empty.
    if (failure == u"folder")
        QCOMPARE(entriesOf(out), QStringList());
}

// The rows of a controller's export, without the header.
QString TestPlrTool::csvRows(const QString& document, const QString& controller) {
    // One fixed file serves every call, and it is removed first so that what is read can only be
    // this run's output.
    const QString out = m_dir.filePath(QStringLiteral("rows.csv"));
    QFile::remove(out);
    const Run r = plrtool({"csv-export", document, controller, out});
    // On failure the error text is returned instead, so a failing comparison shows why.
    if (r.exitCode != 0)
        return QString::fromUtf8(r.err);
    const QString text = QString::fromUtf8(readAll(out));
    // Everything after the first newline; if there is none, indexOf gives -1 and mid(0) returns
    // the whole text.
    return text.mid(text.indexOf(u'\n') + 1);
}

void TestPlrTool::csvExportWritesTheControllersItems() {
    const QString out = m_dir.filePath(QStringLiteral("rc1.csv"));
    // The controller is given as "rc1" in lower case, so the tool must match RC1 without regard to
    // case.
    const Run r = plrtool({"csv-export", m_sample, "rc1", out});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(r.err, QByteArray());
    const QList<QByteArray> lines = readAll(out).split('\n');
    QCOMPARE(lines.size(), 4); // header, two items, nothing after the last CR LF
    QVERIFY(lines[0].startsWith("Item Name,IsGroupMember,Item Enabled,"));
    QVERIFY(lines[0].endsWith(",Item Type,Link Property\r"));
    // 52 commas make 53 columns, from Item Name to Link Property.
    QCOMPARE(lines[0].count(','), 52);
    // The group member's row keeps its full name "[G1]Temp" in the first column.
    QVERIFY(lines[1].startsWith("[G1]Temp,True,True,True,Temp,"));
    QVERIFY(lines[1].contains(",3.141593,")); // the value as the document holds it
    QVERIFY(lines[1].contains(",RC2\\Level,"));
    // Pressure comes second, after the member of G1.
    QVERIFY(lines[2].startsWith("Pressure,False,"));
    QCOMPARE(lines[3], QByteArray());
}

void TestPlrTool::csvExportColumns_data() {
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QByteArray>("expected");
    // The columns are asked for as "Description,Variable Name" but written as Variable Name then
    // Description, so the export's own order wins and Item Name and IsGroupMember still lead.
    QTest::newRow("two named") << "Description,Variable Name"
                               << QByteArray("Item Name,IsGroupMember,Variable Name,Description\r\n"
                                             "[G1]Temp,True,Temp,\r\nPressure,False,Pressure,\r\n");
    // Naming one of the two leading columns adds nothing beyond them.
    QTest::newRow("the first two only") << "IsGroupMember"
                                        << QByteArray("Item Name,IsGroupMember\r\n"
                                                      "[G1]Temp,True\r\nPressure,False\r\n");
    // The leading '=' selects the --columns=VALUE spelling in csvExportColumns; Deactivate is
    // empty for both items.
    QTest::newRow("option=value") << "=Deactivate"
                                  << QByteArray("Item Name,IsGroupMember,Deactivate\r\n"
                                                "[G1]Temp,True,\r\nPressure,False,\r\n");
}

void TestPlrTool::csvExportColumns() {
    QFETCH(QString, columns);
    QFETCH(QByteArray, expected);
    const QString out = m_dir.filePath(QStringLiteral("columns.csv"));
    // Rows starting with '=' pass one "--columns=..." argument after the positional arguments, and
    // the others pass the option before DOC, so both positions are tested.
    const QStringList args = columns.startsWith(u'=')
                                 ? QStringList{"csv-export", m_sample, "RC1", out, "--columns" + columns}
                                 : QStringList{"csv-export", "--columns", columns, m_sample, "RC1", out};
    const Run r = plrtool(args);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readAll(out), expected);
}

// RC1 exported and imported into a controller without those items: the new items have
// every column value of RC1's, which their export shows.
void TestPlrTool::csvImportReproducesEveryColumnValue() {
    const QString csv = m_dir.filePath(QStringLiteral("all.csv"));
    const QString out = m_dir.filePath(QStringLiteral("imported.plr"));
    QCOMPARE(plrtool({"csv-export", m_sample, "RC1", csv}).exitCode, 0);
    // RC2 has no Temp or Pressure, so both rows are added under RC2, and a G1 group is made there
    // for [G1]Temp.
    const Run r = plrtool({"csv-import", m_sample, "RC2", csv, out});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("added=2 updated=0 skipped=0\n"));
    // One new group and two new items raise the counts from groups=1 items=3 to groups=2 items=5.
    QCOMPARE(plrtool({"stats", out}).out, QByteArray("controllers=2 groups=2 items=5\n"));
    const QString rc1 = csvRows(m_sample, "RC1");
    QVERIFY(!rc1.isEmpty());
    const QString rc2 = csvRows(out, "RC2");
    // RC2's rows are Level's row followed by RC1's two rows unchanged, so every column value was
    // carried over.
    QVERIFY2(rc2.startsWith(u"Level,") && rc2.endsWith(rc1), qPrintable(rc2));
    // Three newlines, one at the end of each of the three rows, because the header is already cut
    // off.
    QCOMPARE(rc2.count(u'\n'), 3);
}

void TestPlrTool::csvImportDuplicates_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("counts");
    QTest::addColumn<bool>("changed");
    QTest::newRow("default: skip") << QStringList{} << QByteArray("added=1 updated=0 skipped=2\n")
                                   << false;
    QTest::newRow("skip") << QStringList{"--on-duplicate", "skip"}
                          << QByteArray("added=1 updated=0 skipped=2\n") << false;
    QTest::newRow("update") << QStringList{"--on-duplicate=update"}
                            << QByteArray("added=1 updated=2 skipped=0\n") << true;
    // With --columns naming only Attribute, both duplicates still count as updated, but their
    // Description is not taken from the CSV.
    QTest::newRow("update, description not chosen")
        << QStringList{"--on-duplicate", "update", "--columns", "Attribute"}
        << QByteArray("added=1 updated=2 skipped=0\n") << false;
}

// Pressure and the group member [G1]Temp are duplicates; New is new.
void TestPlrTool::csvImportDuplicates() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, counts);
    QFETCH(bool, changed);
    const QString csv = m_dir.filePath(QStringLiteral("dup.csv"));
    const QString out = m_dir.filePath(QStringLiteral("dup.plr"));
    QFile::remove(out);
    // The description is quoted and holds a comma, doubled quotes and a CR LF, so CSV quoting is
    // tested in both directions; "pressure" in lower case must still match Pressure.
    QVERIFY(writeAll(csv, "Item Name,IsGroupMember,Description\r\n"
                          "[G1]Temp,True,\"new, \"\"quoted\"\"\r\ntext\"\r\n"
                          "pressure,False,\"new, \"\"quoted\"\"\r\ntext\"\r\n"
                          "New,False,x\r\n"));
    const Run r = plrtool(QStringList{"csv-import", m_sample, "RC1", csv, out} + options);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, counts);
    const QString rows = csvRows(out, "RC1");
    QVERIFY2(rows.contains(QStringLiteral("\nNew,False,")), qPrintable(rows));
    // The quoted text shows up in the export exactly when the duplicates were updated.
    QCOMPARE(rows.contains(QStringLiteral("\"new, \"\"quoted\"\"\r\ntext\"")), changed);
    QVERIFY(rows.contains(QStringLiteral("\nPressure,False,"))); // the node keeps its name
    // Two copies when updated, one for each duplicate, and none otherwise, since New's description
    // is a plain x.
    QCOMPARE(rows.count(QStringLiteral("\"new, \"\"quoted\"\"\r\ntext\"")), changed ? 2 : 0);
}

// For each command, four spellings of OUT that name the input must be refused and one other OUT
// accepted; the last row lets csv-import write over its DOC.
void TestPlrTool::outputThatIsAnInput_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("spelling"); // how OUT names the input file
    QTest::addColumn<bool>("refused");
    for (const char* command : {"csv-export", "csv-import"}) {
        for (const char* spelling : {"same", "dot-dot", "symbolic link", "hard link"})
            QTest::addRow("%s, OUT is the input (%s)", command, spelling)
                << command << spelling << true;
        QTest::addRow("%s, another OUT", command) << command << "other" << false;
    }
    QTest::newRow("csv-import, OUT is DOC (the document replaced)")
        << "csv-import" << "document" << false;
}

// OUT may not be the file a command reads other than the document it writes (csv-export's
// DOC, csv-import's CSV), however it is named: refused, and the file is left as it was.
void TestPlrTool::outputThatIsAnInput() {
    QFETCH(QString, command);
    QFETCH(QString, spelling);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("doc.plr"));
    const QString csv = dir.filePath(QStringLiteral("in.csv"));
    QVERIFY(QFile::copy(m_sample, doc));
    // sub exists so that the "sub/../name" spelling resolves to the input.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // One data row, which adds the item New when the import goes through.
    QVERIFY(writeAll(csv, "Item Name,Description\r\nNew,x\r\n"));
    const bool exporting = command == u"csv-export";
    const QString input = exporting ? doc : csv;
    QString out;
    if (spelling == u"same")
        out = input;
    else if (spelling == u"dot-dot")
        out = dir.filePath(QStringLiteral("sub/../")) + QFileInfo(input).fileName();
    else if (spelling == u"symbolic link")
        QVERIFY(QFile::link(input, out = dir.filePath(QStringLiteral("link"))));
    else if (spelling == u"hard link")
        QCOMPARE(::link(QFile::encodeName(input).constData(),
                        QFile::encodeName(out = dir.filePath(QStringLiteral("hard"))).constData()),
                 0);
    else if (spelling == u"document")
        out = doc;
    else
        out = dir.filePath(QStringLiteral("out.file"));
    // Both files are read before the run, so the test can show that a refused or an accepted
    // command leaves the input as it was.
    const QByteArray docBefore = readAll(doc);
    const QByteArray csvBefore = readAll(csv);
    const Run r = exporting ? plrtool({command, doc, "RC1", out})
                            : plrtool({command, doc, "RC1", csv, out});
    if (refused) {
        QCOMPARE(r.exitCode, 2);
        // A single line that ends with " itself; choose another output file".
        QVERIFY2(r.err.startsWith("plrtool: ") && r.err.count('\n') == 1 &&
                     r.err.contains(" itself; choose another output file"),
                 r.err.constData());
        QCOMPARE(readAll(doc), docBefore);
        QCOMPARE(readAll(csv), csvBefore);
        return;
    }
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.exitCode, 0);
    // Even when the command is accepted, the file it read is unchanged.
    QCOMPARE(readAll(exporting ? doc : csv), exporting ? docBefore : csvBefore);
    if (exporting)
        QVERIFY(readAll(out).startsWith("Item Name,"));
    else
        QCOMPARE(plrtool({"stats", out}).out, QByteArray("controllers=2 groups=1 items=4\n"));
}

// A field longer than the document reader takes is refused on its line; OUT is not written.
void TestPlrTool::csvImportRefusesATextTheDocumentCannotHold() {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("long.csv"));
    const QString out = dir.filePath(QStringLiteral("out.plr"));
    QVERIFY(writeAll(csv, "Item Name,Description\r\nA,short\r\nB," +
                              QByteArray(4 * 1024 * 1024 + 1, 'x') + "\r\n"));
    const Run r = plrtool({"csv-import", m_sample, "RC1", csv, out});
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.err, (QStringLiteral("plrtool: ") + csv +
                     ": line 3: a field is longer than 4194304 bytes, the longest text a document "
                     "can hold\n").toUtf8());
    // The failure comes before anything is written.
    QVERIFY(!QFile::exists(out));
}

// The names the tree refuses are refused on import too, with the line and the rule.
void TestPlrTool::csvImportRefusesNamesTheTreeRefuses() {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("names.csv"));
    const QString out = dir.filePath(QStringLiteral("out.plr"));
    QVERIFY(writeAll(csv, "Item Name,IsGroupMember\r\nGood,False\r\n\"x,y\",False\r\n"));
    Run r = plrtool({"csv-import", m_sample, "RC1", csv, out});
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.err, (QStringLiteral("plrtool: ") + csv + ": line 3: the name \"x,y\" holds \",\"\n").toUtf8());
    QVERIFY(writeAll(csv, "Item Name,IsGroupMember\r\n&H1F,False\r\n"));
    r = plrtool({"csv-import", m_sample, "RC1", csv, out});
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.err, (QStringLiteral("plrtool: ") + csv + ": line 2: the name \"&H1F\" reads as a number\n").toUtf8());
    // Neither failing import created OUT.
    QVERIFY(!QFile::exists(out));
}

// named picks whose path must come before the message: doc is the sample, csv the input file and
// out the output file. An empty what checks only for that path followed by ": ".
void TestPlrTool::csvFailures_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("controller");
    QTest::addColumn<QByteArray>("csv"); // the file to import; empty: none
    QTest::addColumn<QString>("named");  // the file the message names: doc, csv or out
    QTest::addColumn<QString>("what");
    QTest::newRow("export: no such controller")
        << "csv-export" << "RC9" << QByteArray() << "doc" << "no controller named 'RC9'";
    QTest::newRow("export: a group is no controller")
        << "csv-export" << "G1" << QByteArray() << "doc" << "no controller named 'G1'";
    QTest::newRow("export: OUT cannot be written")
        << "csv-export" << "RC1" << QByteArray() << "out" << "";
    QTest::newRow("import: no such controller")
        << "csv-import" << "RC9" << QByteArray("Item Name\r\n") << "doc"
        << "no controller named 'RC9'";
    // A null csv means no file is written, so the import must name the missing CSV.
    QTest::newRow("import: no CSV file") << "csv-import" << "RC1" << QByteArray() << "csv" << "";
    QTest::newRow("import: empty CSV") << "csv-import" << "RC1" << QByteArray("") << "csv"
                                       << "the file is empty";
    QTest::newRow("import: 257 fields")
        << "csv-import" << "RC1" << QByteArray("Item Name\r\n") + QByteArray(256, ',') << "csv"
        << "line 2: more than 256 fields";
    QTest::newRow("import: unterminated quote")
        << "csv-import" << "RC1" << QByteArray("Item Name,Description\r\nA,\"x\r\nB,y\r\n")
        << "csv" << "line 2: a quoted field is not closed before the end of the file";
    // The lower-case "g1" still matches the group G1, and an import row may not name a group.
    QTest::newRow("import: row names a group")
        << "csv-import" << "RC1" << QByteArray("Item Name\r\nNew\r\ng1\r\n") << "csv"
        << "line 3: \"g1\" is the name of a group";
    // The byte 0xFF never occurs in valid UTF-8.
    QTest::newRow("import: bytes not UTF-8")
        << "csv-import" << "RC1" << QByteArray("Item Name\r\nA\xff\r\n") << "csv"
        << "line 2: bytes that are not text in the code page UTF-8";
}

// Exit 2, one line on stderr naming the file and what failed; OUT is not written.
void TestPlrTool::csvFailures() {
    QFETCH(QString, command);
    QFETCH(QString, controller);
    QFETCH(QByteArray, csv);
    QFETCH(QString, named);
    QFETCH(QString, what);
    QTemporaryDir dir;
    const QString csvPath = dir.filePath(QStringLiteral("in.csv"));
    QString out = dir.filePath(QStringLiteral("out.file"));
    const QByteArray previous = "previous OUT\r\n";
    QVERIFY(writeAll(out, previous));
    // The empty-CSV row writes a file of zero bytes, and rows with a null csv leave in.csv absent.
    if (!csv.isNull() || QTest::currentDataTag() == QByteArray("import: empty CSV"))
        QVERIFY(writeAll(csvPath, csv));
    // out.file is a regular file, so a path below it cannot be created.
    if (QTest::currentDataTag() == QByteArray("export: OUT cannot be written"))
        out = dir.filePath(QStringLiteral("out.file/below.csv"));
    // Taken after setup, so any file the tool creates or removes shows as a difference.
    const QStringList before = entriesOf(dir.path());
    const QStringList args = command == u"csv-export"
                                 ? QStringList{command, m_sample, controller, out}
                                 : QStringList{command, m_sample, controller, csvPath, out};
    const Run r = plrtool(args);
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(r.err.startsWith("plrtool: ") && r.err.count('\n') == 1, r.err.constData());
    // Maps named to a path: the sample for doc, in.csv for csv, and otherwise the OUT given to the
    // tool.
    const QString file = named == u"doc" ? m_sample : named == u"csv" ? csvPath : out;
    QVERIFY2(r.err.contains((file + ": " + what).toUtf8()), r.err.constData());
    // out.file keeps its previous bytes in every row, including the one whose OUT lies below it.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("out.file"))), previous);
    QCOMPARE(entriesOf(dir.path()), before);
}

// Called from main, which adds up the results; qExec returns non-zero when any test of the class
// failed.
int runPlrToolTests(int argc, char** argv) {
    TestPlrTool test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PlrTool.moc"
