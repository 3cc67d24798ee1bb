// Items of a controller out to a CSV file and back in: the rows and their order, every
// column value surviving the round trip, a spreadsheet's reading of the file, the rules of
// the import (duplicates, groups, chosen columns, failures) and its undo.
#include "NodeObjects.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/AddNode.h"
#include "core/exchange/CsvExport.h"
#include "core/exchange/CsvFormulaEscape.h"
#include "core/exchange/CsvImport.h"
#include "core/rules/NameRules.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/MemberInfo.h"
#include "core/model/NodeTree.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <cmath>

using namespace pellor;

namespace {

using Answer = CsvImport::Answer;

// Gives every column of the item but its name and group membership a value unlike the
// defaults, made from seed: texts with commas, quotes, line breaks and edge spaces.
void fillColumns(clsPellorItem& item, int seed) {
    // Columns 0 and 1 are the two left out, hence the start at 2.
    for (int c = 2; c < ItemCsvColumns::Count; ++c) {
        const MemberInfo* m = ItemCsvColumns::member(c);
        // Columns without a member accessor have nothing to set.
        if (!m)
            continue;
        // v differs for every item and column: seed 1, column 5 gives 105, so no two values match
        // by chance.
        const int v = seed * 100 + c;
        switch (ItemCsvColumns::kind(c)) {
        case ItemCsvColumns::Kind::Text:
            m->set(item, Variant(QStringLiteral(" t%1, \"q\"\r\nline 2 ").arg(v)));
            break;
        case ItemCsvColumns::Kind::Boolean:
            // Alternates along the columns: with seed 1, column 5 gives 106 % 2 = 0 (false) and
            // column 6 gives 1 (true).
            m->set(item, Variant(bool((v + seed) % 2)));
            break;
        case ItemCsvColumns::Kind::Integer:
            // Multiplied in 64 bits so -v * 1000003 cannot overflow before the modulo. C++ keeps
            // the sign, so the result is negative and its magnitude is below 2000000000, which
            // fits qint32; v = 105 gives -105000315.
            m->set(item, Variant(qint32(qint64(-v) * 1000003 % 2000000000)));
            break;
        case ItemCsvColumns::Kind::Real:
            // One float step above v / 7 toward 1e9f, so the value reads back equal only if its
            // text keeps every significant digit.
            m->set(item, Variant(std::nextafter(float(v) / 7.0f, 1e9f)));
            break;
        case ItemCsvColumns::Kind::None:
            break;
        }
    }
}

// The texts one item's columns produce in the given locale, in column order; tests compare these
// with what another reader sees.
QStringList columnTexts(const clsPellorItem& item, const QLocale& locale) {
    QStringList texts;
    for (int c = 0; c < ItemCsvColumns::Count; ++c)
        texts << ItemCsvColumns::text(item.GetExportDataFromIndex(c), locale);
    return texts;
}

// Engine / RC1 (A, G1 (X, Y, Z), B) and an empty RC2; the items' columns filled.
struct Doc {
    // Holds every file a test writes; QTemporaryDir removes it with its contents when the Doc is
    // destroyed.
    QTemporaryDir dir;
    ProgramState state;
    // Built after state, which it is given, and destroyed before it.
    ConfigDocument doc{state};

    Doc() {
        doc.newDocument(22);
        // Each filled item takes the next seed, so A, X, Y, Z and B get seeds 1 to 5 and distinct
        // values.
        int seed = 1;
        // Goes through an undo command, so the document updates its tree and state as an edit
        // would.
        auto add = [&](std::shared_ptr<SerialObject> o) { doc.push(new AddNode(doc, o, QString())); };
        auto item = [&](const QString& ctrl, const QString& name, bool member) {
            auto i = fixtures::item(ctrl, name, member);
            fillColumns(*i, seed++);
            add(i);
        };
        add(fixtures::controller("RC1"));
        add(fixtures::controller("RC2"));
        item("RC1", "A", false);
        add(fixtures::group("RC1", "G1"));
        for (const char* n : {"[G1]X", "[G1]Y", "[G1]Z"})
            item("RC1", n, true);
        item("RC1", "B", false);
        // Tests that count undo steps or call undo see only what they do themselves, not the
        // setup.
        doc.undoStack().clear();
    }
    // Returns nullptr for a key with no node, which tests use to check absence.
    TreeNode* node(const QString& key) const { return doc.nodes().nodeByKey(key); }
    clsPellorItem* item(const QString& key) const { return TreeRules::itemOf(node(key)); }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Exports the items under one controller, by default with every column in the C locale; the
    // controller node must exist because it is dereferenced.
    bool exportTo(const QString& ctrl, const QString& file, const QLocale& locale = QLocale::c(),
                  std::vector<int> columns = ItemCsvColumns::allColumns()) {
        CsvExport e(locale, "UTF-8");
        return e.WriteExportFile(*node("Engine\\" + ctrl), columns, path(file));
    }
    // read and applied record the two stages; asked lists, in order, the names passed to the
    // duplicate question.
    struct Imported {
        bool read = false;
        bool applied = false;
        ImportCsvRows::Outcome outcome;
        QString error;
        QStringList asked;
    };
    // Answers are taken first to last, one per question; once they run out every further question
    // is answered Skip.
    Imported importInto(const QString& ctrl, const QString& file, QList<Answer> answers = {},
                        const QLocale& locale = QLocale::c(),
                        std::vector<int> columns = ItemCsvColumns::allColumns()) {
        Imported r;
        CsvImport i(locale, "UTF-8");
        r.read = i.ReadImportFile(path(file));
        // When the file cannot be read the rows are never applied, so applied stays false and
        // outcome keeps its defaults.
        if (!r.read) {
            r.error = i.errorString();
            return r;
        }
        r.applied = i.ApplyImportRows(
            doc, *node("Engine\\" + ctrl), columns,
            [&](const QString& name) {
                // Records each question so tests can check which rows counted as duplicates and in
                // which order.
                r.asked << name;
                return answers.isEmpty() ? Answer::Skip : answers.takeFirst();
            },
            QStringLiteral("Import"));
        r.outcome = i.outcome();
        r.error = i.errorString();
        return r;
    }
    // True only if the file opened and every byte was written.
    bool write(const QString& file, const QByteArray& bytes) const {
        QFile f(path(file));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    // The whole saved document as bytes, or empty if it cannot be read back; comparing two results
    // shows whether anything at all changed, including which nodes are expanded.
    QByteArray saved() {
        const QString p = path("saved.plr");
        doc.save(p);
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Direct children only, in tree order, so comparisons also check the order of the items.
    QStringList childTexts(const QString& key) const {
        QStringList texts;
        for (const auto& c : node(key)->children())
            texts << c->text();
        return texts;
    }
};

// Five columns, ended with CRLF; rows written after it supply up to five fields in this order.
const QByteArray kHeader = "Item Name,IsGroupMember,Item Enabled,Description,Mask Value\r\n";

} // namespace

class TestCsvExchange : public QObject {
    Q_OBJECT

private slots:
    void exportWritesGroupMembersWhereTheGroupStands();
    void roundTripKeepsEveryColumnValue_data();
    void roundTripKeepsEveryColumnValue();
    void aSpreadsheetReadsOneItemPerRow();
    void duplicatesAreAskedAndUpdatedOrSkipped();
    void reimportWithAllYesLeavesEveryItemAsItWas();
    void groupMembersGetTheirGroup();
    void onlyChosenColumnsAndExactHeadersAreApplied();
    void shortRowsAndEmptyLines();
    void rowsThatCannotBeApplied_data();
    void rowsThatCannotBeApplied();
    void readFailures_data();
    void readFailures();
    void undoTakesBackTheWholeImport();
    void importWithNothingToDoLeavesNoStep();
    void largeControllerRoundTrip();
    void largeExportNamesTheLineOfAnUnwritableText();
    void groupMembersRoundTripWithEveryMemberUpdated();
    void formulaEscapeBothWays_data();
    void formulaEscapeBothWays();
    void exportedFileShowsNoFormulaToASpreadsheet();
    void fieldsLongerThanADocumentHolds_data();
    void fieldsLongerThanADocumentHolds();
    void spacesAroundFieldsAreKept();
};

// Exports three columns. The members of G1 are written with their bracketed name and True, in the
// group's place between A and B. The empty group adds no row, and the third column is empty in
// every row.
void TestCsvExchange::exportWritesGroupMembersWhereTheGroupStands() {
    Doc d;
    d.doc.push(new AddNode(d.doc, fixtures::group("RC1", "Empty"), QString()));
    QVERIFY(d.exportTo("RC1", "out.csv", QLocale::c(), {0, 1, 18}));
    QFile f(d.path("out.csv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Item Name,IsGroupMember,Deactivate\r\n"
                                     "A,False,\r\n[G1]X,True,\r\n[G1]Y,True,\r\n[G1]Z,True,\r\n"
                                     "B,False,\r\n"));
}

// German and Swedish write decimals with a comma, the same character that separates CSV fields.
void TestCsvExchange::roundTripKeepsEveryColumnValue_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Swedish") << "sv_SE";
}

// Exported and imported into an empty controller, every item has every column value it had.
void TestCsvExchange::roundTripKeepsEveryColumnValue() {
    QFETCH(QString, locale);
    const QLocale loc(locale);
    Doc d;
    QVERIFY(d.exportTo("RC1", "out.csv", loc));
    // RC2 starts empty, so no row is a duplicate and nothing is asked; the import creates G1
    // (groupsAdded 1) and all five items.
    const Doc::Imported r = d.importInto("RC2", "out.csv", {}, loc);
    QVERIFY2(r.applied, qPrintable(r.error));
    QCOMPARE(r.outcome.added, 5);
    QCOMPARE(r.outcome.groupsAdded, 1);
    QCOMPARE(d.childTexts("Engine\\RC2"), d.childTexts("Engine\\RC1"));
    QCOMPARE(d.childTexts("Engine\\RC2\\G1"), (QStringList{"X", "Y", "Z"}));
    for (const char* key : {"A", "G1\\X", "G1\\Y", "G1\\Z", "B"}) {
        const clsPellorItem* before = d.item(QStringLiteral("Engine\\RC1\\") + key);
        const clsPellorItem* after = d.item(QStringLiteral("Engine\\RC2\\") + key);
        QVERIFY2(after, key);
        for (int c = 0; c < ItemCsvColumns::Count; ++c)
            QVERIFY2(after->GetExportDataFromIndex(c) == before->GetExportDataFromIndex(c),
                     qPrintable(QStringLiteral("%1, column %2").arg(key).arg(c)));
        // Imported items take the controller they were imported into, not the one they were
        // exported from.
        QCOMPARE(after->m_strCtrlName, QStringLiteral("RC2"));
        QCOMPARE(after->FullName(), d.node(QStringLiteral("Engine\\RC2\\") + key)->key());
    }
    // 10 is the five original items plus the five copies.
    QCOMPARE(d.state.itemCount(), 10);
}

// Python's csv module stands in for a spreadsheet: the file is one item per row, each with
// the texts of its 53 columns.
void TestCsvExchange::aSpreadsheetReadsOneItemPerRow() {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    Doc d;
    QVERIFY(d.exportTo("RC1", "out.csv"));
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import csv, json, sys\n"
                                    "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                    "    json.dump(list(csv.reader(f)), sys.stdout)\n"),
                     d.path("out.csv")});
    // Waits up to 60 s for the reader to exit.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QJsonArray rows = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    // 6 rows are the header and five items; texts hold CRLF, so this count holds only if every
    // line break stays inside its quoted field.
    QCOMPARE(rows.size(), 6);
    QStringList header;
    for (const auto& v : rows[0].toArray())
        header << v.toString();
    QCOMPARE(header, ItemCsvColumns::names());
    // The tree order of RC1's items, which is also the row order of the export; row r holds keys[r
    // - 1].
    const char* keys[] = {"A", "G1\\X", "G1\\Y", "G1\\Z", "B"};
    for (int r = 1; r < rows.size(); ++r) {
        QStringList fields;
        for (const auto& v : rows[r].toArray())
            fields << v.toString();
        // Compared in the C locale because exportTo uses it by default.
        QCOMPARE(fields, columnTexts(*d.item(QStringLiteral("Engine\\RC1\\") + keys[r - 1]),
                                     QLocale::c()));
    }
}

// "a" matches A ignoring case and B matches B, so two questions are asked in row order; C is new
// and is added without asking.
void TestCsvExchange::duplicatesAreAskedAndUpdatedOrSkipped() {
    Doc d;
    QVERIFY(d.write("in.csv", kHeader + "a,False,False,new A,5\r\nB,False,False,new B,6\r\n"
                                        "C,False,False,new C,7\r\n"));
    const QString descB = d.item("Engine\\RC1\\B")->m_strDescription;
    // Update answers "a" and Skip answers "B".
    const Doc::Imported r = d.importInto("RC1", "in.csv", {Answer::Update, Answer::Skip});
    QVERIFY2(r.applied, qPrintable(r.error));
    QCOMPARE(r.asked, (QStringList{"a", "B"}));
    QCOMPARE(r.outcome.updated, 1);
    QCOMPARE(r.outcome.skipped, 1);
    QCOMPARE(r.outcome.added, 1);
    const clsPellorItem* a = d.item("Engine\\RC1\\A");
    QCOMPARE(a->m_strDescription, QStringLiteral("new A"));
    QCOMPARE(a->m_lMask, 5);
    // The empty "Item Enabled" field was not supplied; the row sets it to False.
    QCOMPARE(a->m_bEnabled, false);
    QCOMPARE(a->m_strItemName, QStringLiteral("A")); // the node keeps its name
    QCOMPARE(d.item("Engine\\RC1\\B")->m_strDescription, descB);
    QCOMPARE(d.item("Engine\\RC1\\C")->m_lMask, 7);
    // The import leaves the controller expanded, which is why other tests expand it before saving
    // their reference bytes.
    QVERIFY(d.node("Engine\\RC1")->isExpanded());
}

void TestCsvExchange::reimportWithAllYesLeavesEveryItemAsItWas() {
    Doc d;
    // Without this the saved bytes would differ only by the expansion state the import sets.
    d.node("Engine\\RC1")->setExpanded(true); // as the import leaves it
    const QByteArray before = d.saved();
    QVERIFY(d.exportTo("RC1", "out.csv"));
    // Group members are found in their group by their name there.
    const Doc::Imported r = d.importInto("RC1", "out.csv", QList<Answer>(5, Answer::Update));
    QVERIFY2(r.applied, qPrintable(r.error));
    // Names are asked as written in the file, with the group prefix on members.
    QCOMPARE(r.asked, (QStringList{"A", "[G1]X", "[G1]Y", "[G1]Z", "B"}));
    QCOMPARE(r.outcome.updated, 5);
    QCOMPARE(r.outcome.added, 0);
    QCOMPARE(r.outcome.skipped, 0);
    QCOMPARE(d.state.itemCount(), 5);
    // Updating every item with its own exported values changes nothing in the saved document, byte
    // for byte.
    QCOMPARE(d.saved(), before);
}

void TestCsvExchange::groupMembersGetTheirGroup() {
    Doc d;
    // W joins the existing G1. P and Q create and fill G2, and "1" counts as true in
    // IsGroupMember. R's row says False, so its brackets stay in its name.
    QVERIFY(d.write("in.csv", kHeader + "[G1]W,True,,,\r\n[G2]P,True,,,\r\n[G2]Q,1,,,\r\n"
                                        "[G3]R,False,,,\r\n"));
    const Doc::Imported r = d.importInto("RC1", "in.csv");
    QVERIFY2(r.applied, qPrintable(r.error));
    QCOMPARE(r.outcome.added, 4);
    QCOMPARE(r.outcome.groupsAdded, 1);
    QCOMPARE(d.childTexts("Engine\\RC1\\G1"), (QStringList{"X", "Y", "Z", "W"}));
    QCOMPARE(d.childTexts("Engine\\RC1\\G2"), (QStringList{"P", "Q"}));
    QVERIFY(TreeRules::groupOf(d.node("Engine\\RC1\\G2")));
    // Not a group member: the brackets are part of the item's name.
    QVERIFY(d.item("Engine\\RC1\\[G3]R"));
    // 9 is five items plus four; the new group G2 does not count as an item.
    QCOMPARE(d.state.itemCount(), 9);
}

void TestCsvExchange::onlyChosenColumnsAndExactHeadersAreApplied() {
    Doc d;
    QVERIFY(d.write("in.csv", "Item Name,IsGroupMember,Description,mask value,Use Empty\r\n"
                              "N,False,desc,9,True\r\n"));
    // Columns are found by their exact header text.
    const int description = ItemCsvColumns::indexOf(u"Description");
    const Doc::Imported r =
        d.importInto("RC1", "in.csv", {}, QLocale::c(), {0, 1, description, 30});
    QVERIFY2(r.applied, qPrintable(r.error));
    const clsPellorItem* n = d.item("Engine\\RC1\\N");
    QCOMPARE(n->m_strDescription, QStringLiteral("desc"));
    QCOMPARE(n->m_lMask, 0);         // header not spelt as the column
    QCOMPARE(n->m_bUseEmpty, false); // column not chosen
}

void TestCsvExchange::shortRowsAndEmptyLines() {
    Doc d;
    // A full row, a blank line, a row of two fields and another blank line.
    QVERIFY(d.write("in.csv", kHeader + "P,False,False,dp,3\r\n\r\nQ,False\r\n\r\n"));
    const Doc::Imported r = d.importInto("RC1", "in.csv");
    QVERIFY2(r.applied, qPrintable(r.error));
    // Blank lines create no items, so only P and Q are added.
    QCOMPARE(r.outcome.added, 2);
    const clsPellorItem* q = d.item("Engine\\RC1\\Q");
    // The fields a row lacks are not taken from the row before.
    QCOMPARE(q->m_bEnabled, true);
    QCOMPARE(q->m_strDescription, QString());
    QCOMPARE(q->m_lMask, 0);
}

void TestCsvExchange::rowsThatCannotBeApplied_data() {
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("error");
    QTest::newRow("name of a group") << QByteArray("g1,False,,,") << "line 3: \"g1\" is the name of a group";
    QTest::newRow("no name") << QByteArray(",False,,x,") << "line 3: the item has no name";
    QTest::newRow("member without a group")
        << QByteArray("W,True,,,")
        << "line 3: the group member \"W\" names no group (\"[group]item\")";
    QTest::newRow("group is an item") << QByteArray("[A]W,True,,,") << "line 3: \"A\" is not a group";
    // A backslash separates the parts of a node key, so a name may not hold one.
    QTest::newRow("backslash") << QByteArray("a\\b,False,,,") << "line 3: the name \"a\\b\" holds \"\\\"";
    // Names the tree's add and rename refuse.
    const struct {
        const char* field;
        const char* name;
        const char* refused; // nullptr: a number
    } names[] = {
        {"\"x,y\",False", "x,y", ","},   {"12,False", "12", nullptr},
        {"1.5,False", "1.5", nullptr},    {"&H1F,False", "&H1F", nullptr},
        {"-4,False", "-4", nullptr},      {" 1E3 ,False", " 1E3 ", nullptr},
        {"h#1,False", "h#1", "#"},        {"d$1,False", "d$1", "$"},
        {"c:1,False", "c:1", ":"},        {"e!1,False", "e!1", "!"},
        {"[G1]12,True", "[G1]12", nullptr}, {"\"[G1]a,b\",True", "[G1]a,b", ","},
        {"[G:2]a,True", "[G:2]a", ":"},   {"[7]a,True", "[7]a", nullptr},
        {"[G\\2]a,True", "[G\\2]a", "\\"},
    };
    for (const auto& n : names) {
        const QString why = n.refused ? QStringLiteral("holds \"%1\"").arg(n.refused)
                                      : QStringLiteral("reads as a number");
        // ",,," fills the row out to the five fields of kHeader.
        QTest::newRow(n.field) << QByteArray(n.field) + ",,,"
                               << QStringLiteral("line 3: the name \"%1\" %2").arg(n.name, why);
    }
    // A name of spaces only gets its own message, not the number or character one.
    QTest::newRow("only spaces") << QByteArray("   ,False,,,") << "line 3: the item \"   \" has no name";
}

// The row fails the import; the rows before it stay applied.
void TestCsvExchange::rowsThatCannotBeApplied() {
    QFETCH(QByteArray, row);
    QFETCH(QString, error);
    Doc d;
    // The failing row sits between two good ones, so the rows before it and after it can both be
    // checked.
    QVERIFY(d.write("in.csv", kHeader + "First,False,,,\r\n" + row + "\r\nLast,False,,,\r\n"));
    const Doc::Imported r = d.importInto("RC1", "in.csv");
    QVERIFY(r.read);
    QVERIFY(!r.applied);
    // The message starts with the file's path and ": ".
    QCOMPARE(r.error, d.path("in.csv") + ": " + error);
    QVERIFY(d.item("Engine\\RC1\\First"));
    // The import stops at the failing row, so Last is never added.
    QVERIFY(!d.node("Engine\\RC1\\Last"));
    // First is kept as a single undo step.
    QCOMPARE(d.doc.undoStack().count(), 1);
}

void TestCsvExchange::readFailures_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("headerFailed");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty file") << QByteArray() << true << "the file is empty";
    // 256 commas make 257 empty fields, one more than the limit.
    QTest::newRow("header of 257 fields") << QByteArray(256, ',') << true
                                          << "line 1: more than 256 fields";
    // ReadImportFile still succeeds here (headerFailed false); the surplus field is found while
    // rows are applied.
    QTest::newRow("more fields than the header")
        << QByteArray("Item Name,IsGroupMember\r\nA,False\r\nB,False,x\r\n") << false
        << "line 3: 3 fields, more than the 2 of the header";
    QTest::newRow("unterminated quote")
        << QByteArray("Item Name,Description\r\nA,\"open\r\nB,x\r\n") << false
        << "line 2: a quoted field is not closed before the end of the file";
    // Enough rows before the bad one that the import has switched to telling the view once.
    QByteArray many("Item Name,Description\r\n");
    for (int n = 0; n < 300; ++n)
        many += "N" + QByteArray::number(n) + ",x\r\n";
    QTest::newRow("bad bytes after 300 rows")
        << many + "Z,caf\xe9\r\n" << false
        << "line 302: bytes that are not text in the code page UTF-8";
}

// Nothing is imported when the file cannot be read to its end: rows applied before the bad
// record are taken back.
void TestCsvExchange::readFailures() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, headerFailed);
    QFETCH(QString, error);
    Doc d;
    // The import expands the controller, so it is expanded here to keep the saved bytes
    // comparable.
    d.node("Engine\\RC1")->setExpanded(true); // as the import leaves it
    const QByteArray before = d.saved();
    const qint32 items = d.state.itemCount();
    QVERIFY(d.write("in.csv", bytes));
    const Doc::Imported r = d.importInto("RC1", "in.csv");
    QCOMPARE(r.read, !headerFailed);
    QVERIFY(!r.applied);
    QCOMPARE(r.error, d.path("in.csv") + ": " + error);
    // Even after 300 rows have been applied, a failure leaves no undo step, the same item count
    // and the same saved bytes.
    QCOMPARE(d.doc.undoStack().count(), 0);
    QCOMPARE(d.state.itemCount(), items);
    QCOMPARE(d.saved(), before);
}

// One undo takes out the items and groups that came in and gives updated items their old
// fields; redo brings back the same result.
void TestCsvExchange::undoTakesBackTheWholeImport() {
    Doc d;
    d.node("Engine\\RC1")->setExpanded(true); // as the import leaves it
    const QByteArray before = d.saved();
    // A is a duplicate and N is new. M creates group G9. V joins the existing G1. n matches N,
    // which was added earlier in this same file, so it is asked about too.
    QVERIFY(d.write("in.csv", kHeader + "A,False,False,new A,5\r\nN,False,False,,1\r\n"
                                        "[G9]M,True,True,,2\r\n[G1]V,True,,,\r\nn,False,,again,\r\n"));
    const Doc::Imported r = d.importInto("RC1", "in.csv", {Answer::Update, Answer::Update});
    QVERIFY2(r.applied, qPrintable(r.error));
    QCOMPARE(r.asked, (QStringList{"A", "n"}));
    QCOMPARE(d.item("Engine\\RC1\\N")->m_strDescription, QStringLiteral("again"));
    const QByteArray after = d.saved();
    // 8 is the five items plus N, M and V; n updated N rather than adding an item.
    QCOMPARE(d.state.itemCount(), 8);
    // The whole import is one undo step.
    QCOMPARE(d.doc.undoStack().count(), 1);

    d.doc.undoStack().undo();
    QCOMPARE(d.saved(), before);
    QCOMPARE(d.state.itemCount(), 5);
    QVERIFY(!d.node("Engine\\RC1\\G9"));
    d.doc.undoStack().redo();
    QCOMPARE(d.saved(), after);
    QCOMPARE(d.state.itemCount(), 8);
    d.doc.undoStack().undo();
    QCOMPARE(d.saved(), before);
}

// An import whose only row is skipped still succeeds, but it pushes no undo step.
void TestCsvExchange::importWithNothingToDoLeavesNoStep() {
    Doc d;
    QVERIFY(d.write("in.csv", kHeader + "A,False,,,\r\n"));
    const Doc::Imported r = d.importInto("RC1", "in.csv", {Answer::Skip});
    QVERIFY(r.applied);
    QCOMPARE(r.outcome.skipped, 1);
    QCOMPARE(d.doc.undoStack().count(), 0);
}

namespace {
// RC1 gets `count` more items (one group member in ten, in G1), their columns filled.
void addItems(Doc& d, int count) {
    for (int n = 0; n < count; ++n) {
        const bool member = n % 10 == 3;
        auto i = fixtures::item("RC1", (member ? "[G1]M" : "I") + QString::number(n), member);
        fillColumns(*i, n + 7);
        QVERIFY(d.doc.insertNew(i));
    }
    // The next undo in the test then takes back only the import.
    d.doc.undoStack().clear();
}
} // namespace

// Thousands of items take the paths of large files (blocks written by two threads, rows made
// into items on two threads, the view told once): every value still comes back, the file is
// the one a single thread writes, and one undo takes it all out again.
void TestCsvExchange::largeControllerRoundTrip() {
    Doc d;
    // Together with Doc's five items, RC1 holds 6005 items.
    addItems(d, 6000);
    const qint32 items = d.state.itemCount();
    QVERIFY(d.exportTo("RC1", "out.csv"));
    // Same bytes as the one-thread writer (ASCII texts: the same in windows-1252).
    CsvExport single(QLocale::c(), "windows-1252");
    QVERIFY(single.WriteExportFile(*d.node("Engine\\RC1"), ItemCsvColumns::allColumns(),
                                   d.path("single.csv")));
    QFile a(d.path("out.csv"));
    QFile b(d.path("single.csv"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // The files are compared byte for byte.
    QVERIFY(a.readAll() == b.readAll());

    d.node("Engine\\RC1")->setExpanded(true); // as the imports leave them
    d.node("Engine\\RC2")->setExpanded(true);
    const QByteArray before = d.saved();
    const Doc::Imported r = d.importInto("RC2", "out.csv");
    QVERIFY2(r.applied, qPrintable(r.error));
    // RC2 was empty, so every item is added.
    QCOMPARE(r.outcome.added, items);
    QCOMPARE(d.childTexts("Engine\\RC2"), d.childTexts("Engine\\RC1"));
    QCOMPARE(d.childTexts("Engine\\RC2\\G1"), d.childTexts("Engine\\RC1\\G1"));
    for (const auto& child : d.node("Engine\\RC1")->children()) {
        const clsPellorItem* source = TreeRules::itemOf(child.get());
        // Children that are not items are skipped.
        if (!source)
            continue;
        const clsPellorItem* copy = d.item("Engine\\RC2\\" + child->text());
        QVERIFY2(copy, qPrintable(child->text()));
        QCOMPARE(columnTexts(*copy, QLocale::c()), columnTexts(*source, QLocale::c()));
    }
    QCOMPARE(d.state.itemCount(), 2 * items);
    const QByteArray after = d.saved();

    d.doc.undoStack().undo();
    QCOMPARE(d.state.itemCount(), items);
    QCOMPARE(d.saved(), before);
    d.doc.undoStack().redo();
    QCOMPARE(d.saved(), after);

    // The same file into its own controller: every item, group members too, is a duplicate,
    // updated to what it already holds.
    const Doc::Imported again = d.importInto("RC1", "out.csv", QList<Answer>(items, Answer::Update));
    QVERIFY2(again.applied, qPrintable(again.error));
    QCOMPARE(again.outcome.updated, items);
    QCOMPARE(again.outcome.skipped, 0);
    QCOMPARE(again.outcome.added, 0);
    // Updating each item with its own values leaves the document as it was after the first import.
    QCOMPARE(d.saved(), after);
}

// A text UTF-8 cannot hold (a lone surrogate) in the second thread's block: the export fails
// on that item's line, and no file is left.
void TestCsvExchange::largeExportNamesTheLineOfAnUnwritableText() {
    Doc d;
    // 5000 items place I3001 beyond the first 2048 records.
    addItems(d, 5000);
    // The line the item's record begins on, from a file written before the text went bad.
    QVERIFY(d.exportTo("RC1", "good.csv"));
    QFile good(d.path("good.csv"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    // The record of I3001 begins right after this CRLF.
    const qsizetype at = bytes.indexOf("\r\nI3001,");
    QVERIFY(at > 0);
    // Newlines before at, plus one for the CRLF at at, plus one because lines count from 1. Line
    // breaks inside quoted texts count too, so this is the physical line in the file.
    const qsizetype line = bytes.left(at).count('\n') + 2;
    // In the second thread's first block (records 2048 to 4095).
    const qsizetype record = bytes.left(at).count("\r\n[G1]") + bytes.left(at).count("\r\nI") +
                             bytes.left(at).count("\r\nA,") + bytes.left(at).count("\r\nB,");
    QVERIFY2(record > 2048 && record < 4096, qPrintable(QString::number(record)));

    auto* bad = d.item("Engine\\RC1\\I3001");
    QVERIFY(bad);
    // 0xD800 alone is an unpaired surrogate, which has no UTF-8 encoding.
    bad->m_strDescription = QStringLiteral("before ") + QChar(0xD800) + QStringLiteral(" after");
    CsvExport e(QLocale::c(), "UTF-8");
    QVERIFY(!e.WriteExportFile(*d.node("Engine\\RC1"), ItemCsvColumns::allColumns(),
                               d.path("out.csv")));
    // The message names I3001's line as measured in the good file.
    QVERIFY2(e.errorString().startsWith(d.path("out.csv") +
                                        QStringLiteral(": line %1: the text ").arg(line)),
             qPrintable(e.errorString()));
    QVERIFY(!QFile::exists(d.path("out.csv")));
}

// Exported, changed in the document, imported back with Yes to every question: every item,
// the members of a group too, has its exported values again.
void TestCsvExchange::groupMembersRoundTripWithEveryMemberUpdated() {
    Doc d;
    d.node("Engine\\RC1")->setExpanded(true); // as the import leaves it
    const QByteArray before = d.saved();
    QVERIFY(d.exportTo("RC1", "out.csv"));
    // Both the description and the mask of all five items change, so the saved bytes differ from
    // before.
    for (const char* key : {"A", "G1\\X", "G1\\Y", "G1\\Z", "B"}) {
        clsPellorItem* item = d.item(QStringLiteral("Engine\\RC1\\") + key);
        item->m_strDescription = QStringLiteral("changed");
        item->m_lMask = 77;
    }
    QVERIFY(d.saved() != before);
    const Doc::Imported r = d.importInto("RC1", "out.csv", QList<Answer>(5, Answer::Update));
    QVERIFY2(r.applied, qPrintable(r.error));
    QCOMPARE(r.asked, (QStringList{"A", "[G1]X", "[G1]Y", "[G1]Z", "B"}));
    QCOMPARE(r.outcome.updated, 5);
    // Nothing is added, skipped or created; every row is an update.
    QCOMPARE(r.outcome.added + r.outcome.skipped + r.outcome.groupsAdded, 0);
    QCOMPARE(d.saved(), before);
    QCOMPARE(d.state.itemCount(), 5);
    // Skipping a member leaves it as it is; a member of a group the controller lacks is new.
    QVERIFY(d.write("in.csv", kHeader + "[g1]x,True,False,skipped,1\r\n[G2]X,True,False,new,2\r\n"));
    const Doc::Imported s = d.importInto("RC1", "in.csv", {Answer::Skip});
    QVERIFY2(s.applied, qPrintable(s.error));
    QCOMPARE(s.asked, QStringList{"[g1]x"});
    QCOMPARE(s.outcome.skipped, 1);
    QCOMPARE(s.outcome.added, 1);
    QVERIFY(d.item("Engine\\RC1\\G1\\X")->m_strDescription != u"skipped");
    QCOMPARE(d.item("Engine\\RC1\\G2\\X")->m_strDescription, QStringLiteral("new"));
}

// A leading =, +, -, @, tab or CR gets a "'". Quotes already leading a formula character get one
// more, so that removing one gives the value back; quotes before plain text stay as they are. The
// CR row is also quoted because it holds a line break.
void TestCsvExchange::formulaEscapeBothWays_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("written"); // the field in the file
    QTest::newRow("=") << "=1+2" << QByteArray("'=1+2");
    QTest::newRow("+") << "+x" << QByteArray("'+x");
    QTest::newRow("-") << "-x" << QByteArray("'-x");
    QTest::newRow("@") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
    QTest::newRow("tab") << "\tx" << QByteArray("'\tx");
    QTest::newRow("CR") << "\rx" << QByteArray("\"'\rx\"");
    QTest::newRow("command") << "=cmd|' /C calc'!A0" << QByteArray("'=cmd|' /C calc'!A0");
    QTest::newRow("already one '") << "'=x" << QByteArray("''=x");
    QTest::newRow("already two '") << "''-x" << QByteArray("'''-x");
    QTest::newRow("' and a formula with a comma") << "'=a,b" << QByteArray("\"''=a,b\"");
    QTest::newRow("' before plain text") << "'x" << QByteArray("'x");
    QTest::newRow("'' before plain text") << "''x" << QByteArray("''x");
    QTest::newRow("only '") << "'" << QByteArray("'");
    QTest::newRow("only ''") << "''" << QByteArray("''");
    QTest::newRow("= inside") << "a=b" << QByteArray("a=b");
    QTest::newRow("space first") << " =x" << QByteArray("\" =x\"");
    QTest::newRow("empty") << "" << QByteArray("");
}

// A text a spreadsheet would run is written with one more "'"; the import takes it off, so
// every text comes back as it was, names and descriptions alike.
void TestCsvExchange::formulaEscapeBothWays() {
    QFETCH(QString, value);
    QFETCH(QByteArray, written);
    // escaped adds exactly one "'" in front, and only when needsEscape is true for a non-empty
    // value.
    QCOMPARE(CsvFormulaEscape::escaped(value), value.isEmpty() || !CsvFormulaEscape::needsEscape(value)
                                                   ? value
                                                   : u'\'' + value);
    // unescaped undoes escaped for every row, including "'x", which is left as it is both ways.
    QCOMPARE(CsvFormulaEscape::unescaped(CsvFormulaEscape::escaped(value)).toString(), value);
    Doc d;
    clsPellorItem* a = d.item("Engine\\RC1\\A");
    a->m_strDescription = value;
    a->m_strEUUnit = value;
    // Both texts are exported next to the name and the group flag, so the expected row is
    // "A,False," followed by the written field twice.
    const std::vector<int> columns{0, 1, ItemCsvColumns::indexOf(u"Description"),
                                   ItemCsvColumns::indexOf(u"EU Unit")};
    QVERIFY(d.exportTo("RC1", "out.csv", QLocale::c(), columns));
    QFile f(d.path("out.csv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY2(bytes.contains("\r\nA,False," + written + "," + written + "\r\n"), bytes.constData());
    // Imported with the same columns into an empty RC2, so A is new there.
    const Doc::Imported r = d.importInto("RC2", "out.csv", {}, QLocale::c(), columns);
    QVERIFY2(r.applied, qPrintable(r.error));
    QCOMPARE(d.item("Engine\\RC2\\A")->m_strDescription, value);
    QCOMPARE(d.item("Engine\\RC2\\A")->m_strEUUnit, value);
    // A name that begins like a formula comes back too.
    if (!value.isEmpty() && !value.contains(u',') && !value.startsWith(u' ') &&
        NameRules::check(value, NameRules::Use::Add).accepted() && value.trimmed() == value) {
        QVERIFY(d.write("in.csv", "Item Name,IsGroupMember\r\n" + written + ",False\r\n"));
        const Doc::Imported n = d.importInto("RC2", "in.csv");
        QVERIFY2(n.applied, qPrintable(n.error));
        // The node is found under the original value, so names are unescaped on import too; on
        // failure the message lists RC2's children.
        QVERIFY2(d.node("Engine\\RC2\\" + value), qPrintable(d.childTexts("Engine\\RC2").join('|')));
    }
}

// Python's csv module reads an exported file as a spreadsheet does: no value begins with a
// character that starts a formula (numbers aside: "-5" is a number to a spreadsheet too).
void TestCsvExchange::exportedFileShowsNoFormulaToASpreadsheet() {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    Doc d;
    // Eight values cycle through three text fields of each of five items, 15 fields in all.
    const QStringList values{"=1+2", "+1", "-1", "@A1", "\tx", "\rx", "'=x", "''+x"};
    int n = 0;
    for (const char* key : {"A", "G1\\X", "G1\\Y", "G1\\Z", "B"}) {
        clsPellorItem* item = d.item(QStringLiteral("Engine\\RC1\\") + key);
        item->m_strDescription = values[n++ % values.size()];
        item->m_strVarName = values[n++ % values.size()];
        item->m_strInitData = values[n++ % values.size()];
    }
    QVERIFY(d.exportTo("RC1", "out.csv"));
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import csv, sys\n"
                                    "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                    "    rows = list(csv.reader(f))\n"
                                    "def number(v):\n"
                                    "    try:\n"
                                    "        float(v)\n"
                                    "        return True\n"
                                    "    except ValueError:\n"
                                    "        return False\n"
                                    "bad = [v for r in rows for v in r if v[:1] in ('=', '+', '@', '\\t', '\\r')\n"
                                    "       or (v[:1] == '-' and not number(v))]\n"
                                    "print(len(rows), len(bad))\n"),
                     d.path("out.csv")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    // 6 is the header and five rows; 0 means no field begins with a formula character.
    QCOMPARE(p.readAllStandardOutput().trimmed(), QByteArray("6 0"));
}

void TestCsvExchange::fieldsLongerThanADocumentHolds_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("refused");
    // 4194304 bytes, which is 4 MiB.
    constexpr qsizetype limit = 4194304;
    QTest::newRow("at the limit") << QByteArray(limit, 'x') << false;
    QTest::newRow("one byte more") << QByteArray(limit + 1, 'x') << true;
    // Two bytes longer in the file than the value: the import removes the "'", leaving "=" and
    // limit - 1 x's, exactly limit bytes. The limit therefore applies to the value after
    // unescaping.
    QTest::newRow("escaped: at the limit") << "'=" + QByteArray(limit - 1, 'x') << false;
    QTest::newRow("escaped: one byte more") << "'=" + QByteArray(limit, 'x') << true;
    // 2 * limit quote characters inside the quotes read as limit quotes, exactly at the limit; 2 *
    // limit + 2 read as limit + 1.
    QTest::newRow("quoted, doubled quotes: at the limit")
        << "\"" + QByteArray(2 * limit, '"') + "\"" << false;
    QTest::newRow("quoted, doubled quotes: one more")
        << "\"" + QByteArray(2 * limit + 2, '"') + "\"" << true;
    // Three bytes a character: fewer characters than the limit, more bytes.
    QTest::newRow("Japanese beyond the limit")
        << QByteArray("\xE6\xB8\xA9").repeated(limit / 3 + 1) << true;
    QTest::newRow("Japanese within the limit")
        << QByteArray("\xE6\xB8\xA9").repeated(limit / 3) << false;
}

// The import refuses a field the document could not be read back with, on its line; what it
// accepts is saved and read back.
void TestCsvExchange::fieldsLongerThanADocumentHolds() {
    QFETCH(QByteArray, field);
    QFETCH(bool, refused);
    Doc d;
    QVERIFY(d.write("in.csv", "Item Name,Description\r\nFirst,x\r\nLong," + field + "\r\nLast,y\r\n"));
    const Doc::Imported r = d.importInto("RC2", "in.csv");
    QVERIFY(r.read);
    if (refused) {
        QVERIFY(!r.applied);
        QCOMPARE(r.error, d.path("in.csv") +
                              ": line 3: a field is longer than 4194304 bytes, the longest text "
                              "a document can hold");
        // The refusal takes First back too, leaving no undo step.
        QCOMPARE(d.doc.undoStack().count(), 0);
        return;
    }
    QVERIFY2(r.applied, qPrintable(r.error));
    const QString saved = d.path("long.plr");
    QVERIFY(d.doc.save(saved));
    ProgramState state;
    ConfigDocument again(state);
    // A fresh state and document read the saved file, opened with the same value newDocument was
    // given.
    QVERIFY2(again.open(saved, 22), qPrintable(again.errorString()));
    const clsPellorItem* item = TreeRules::itemOf(again.nodes().nodeByKey("Engine\\RC2\\Long"));
    QVERIFY(item);
    QCOMPARE(item->m_strDescription, d.item("Engine\\RC2\\Long")->m_strDescription);
}

// Spaces around a field, quoted or not, are part of the value.
void TestCsvExchange::spacesAroundFieldsAreKept() {
    Doc d;
    QVERIFY(d.write("in.csv", "Item Name,IsGroupMember,Description,EU Unit,Mask Value,Use Empty\r\n"
                              "P,False,  spaces around  , mm ,  12  , True \r\n"));
    const Doc::Imported r = d.importInto("RC2", "in.csv");
    QVERIFY2(r.applied, qPrintable(r.error));
    const clsPellorItem* p = d.item("Engine\\RC2\\P");
    QVERIFY(p);
    QCOMPARE(p->m_strDescription, QStringLiteral("  spaces around  "));
    QCOMPARE(p->m_strEUUnit, QStringLiteral(" mm "));
    // The mask and the boolean are still read from fields with spaces around them, while the texts
    // keep every space.
    QCOMPARE(p->m_lMask, 12);
    QCOMPARE(p->m_bUseEmpty, true);
}

// Runs every slot of the class and returns the QTest::qExec result, which main adds to its failure
// total.
int runCsvExchangeTests(int argc, char** argv) {
    TestCsvExchange t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_CsvExchange.moc"
