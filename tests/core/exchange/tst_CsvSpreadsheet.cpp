// Items exported to CSV, taken through a real spreadsheet (LibreOffice Calc, headless: CSV to
// ODS and back to CSV, formulas evaluated on reading as spreadsheets do) and imported into an
// empty controller: every value comes back, but for the spreadsheet's own harmless changes
// listed below with their reasons.
#include "NodeObjects.h"
#include "TestEnvironment.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/AddNode.h"
#include "core/exchange/CsvExport.h"
#include "core/exchange/CsvFormulaEscape.h"
#include "core/exchange/CsvImport.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/MemberInfo.h"
#include "core/model/NodeTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUndoStack>
#include <limits>

#include <signal.h>
#include <unistd.h>

using namespace pellor;

namespace {

// Texts a spreadsheet is likely to mangle: line breaks with tabs, quotes, commas, spaces at
// the ends, Japanese, formula starts, leading apostrophes.
const QStringList kTexts{
    QStringLiteral("line 1\r\n\tline 2"),
    QStringLiteral("say \"hi\", friend"),
    QStringLiteral("  spaces around  "),
    QStringLiteral("温度センサー、第２ライン"),
    QStringLiteral("=1+2"),
    QStringLiteral("@SUM(A1:A3)"),
    QStringLiteral("+49 30 1234"),
    QStringLiteral("-dash first"),
    QStringLiteral("'apostrophe first"),
    QStringLiteral("'=escaped already"),
    QStringLiteral("=cmd|' /C calc'!A0"),
    QStringLiteral("a,b;c|d"),
    QStringLiteral("\ttab first"),
    QStringLiteral("plain"),
    QString(),
};
const std::vector<float> kReals{
    std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
    std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
    -std::numeric_limits<float>::denorm_min(), 16777216.0f, 16777217.0f * 1024.0f, 0.1f,
    -1.5e20f, 1.0f / 3.0f, 0.0f, 123456.789f};
const std::vector<qint32> kIntegers{std::numeric_limits<qint32>::min(),
                                    std::numeric_limits<qint32>::max(), 0, -1, 7, 1000000};

// Every column of the item but its name and membership gets a value from the tables above,
// shifted by seed so that the items differ.
void fillColumns(clsPellorItem& item, int seed) {
    for (int c = 2; c < ItemCsvColumns::Count; ++c) {
        const MemberInfo* m = ItemCsvColumns::member(c);
        if (!m)
            continue;
        const size_t k = size_t(seed * 7 + c);
        switch (ItemCsvColumns::kind(c)) {
        case ItemCsvColumns::Kind::Text:
            m->set(item, Variant(kTexts[k % kTexts.size()]));
            break;
        case ItemCsvColumns::Kind::Boolean:
            m->set(item, Variant(bool(k % 2)));
            break;
        case ItemCsvColumns::Kind::Integer:
            m->set(item, Variant(kIntegers[k % kIntegers.size()]));
            break;
        case ItemCsvColumns::Kind::Real:
            m->set(item, Variant(kReals[k % kReals.size()]));
            break;
        case ItemCsvColumns::Kind::None:
            break;
        }
    }
}

// The spreadsheet's own changes, each harmless and provably its own (the ODS file between
// the two conversions still holds the exported text):
// - LibreOffice Calc (7.4) writes text cells to CSV without their tab characters;
// - a line break inside a cell is LF, so CR LF in a text comes back as LF.
// A text that begins with a tab is written with the formula escape ("'" in front); the tab
// dropped, the "'" stays in front of what followed it. So what comes back is the written
// text with those changes, read as the import reads it.
QString throughTheSpreadsheet(const QString& sent) {
    QString written = CsvFormulaEscape::escaped(sent);
    written.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    written.remove(u'\t');
    return CsvFormulaEscape::unescaped(written).toString();
}

// Runs soffice in a session of its own with a throwaway profile; whatever is left of it
// afterwards (or after the time allowed) is killed. Four conversions of at most 70 s each
// stay within the test's CTest limit of 300 s, so soffice is never left behind by CTest.
class Soffice {
public:
    explicit Soffice(QString program) : m_program(std::move(program)) {}

    // Converts input into the folder out; returns stderr and the exit code as text on failure.
    QString convert(const QString& input, const QString& to, const QString& inFilter,
                    const QString& outDir) {
        QProcess p;
        p.setProgram(m_program);
        p.setArguments({QStringLiteral("-env:UserInstallation=") +
                            QUrl::fromLocalFile(m_profile.path()).toString(),
                        QStringLiteral("--headless"), QStringLiteral("--norestore"),
                        QStringLiteral("--nolockcheck"), QStringLiteral("--infilter=") + inFilter,
                        QStringLiteral("--convert-to"), to, QStringLiteral("--outdir"), outDir,
                        input});
        p.setChildProcessModifier([] { ::setsid(); });
        p.start();
        const bool finished = p.waitForStarted(10000) && p.waitForFinished(60000);
        const qint64 pid = p.processId();
        if (pid > 0)
            ::kill(-pid_t(pid), SIGKILL); // the session: soffice.bin and its helpers
        if (!finished) {
            p.kill();
            p.waitForFinished(5000);
            return QStringLiteral("soffice did not finish in time");
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("soffice failed (%1): %2")
                .arg(p.exitCode())
                .arg(QString::fromLocal8Bit(p.readAllStandardError()));
        return {};
    }

private:
    QString m_program;
    QTemporaryDir m_profile;
};

} // namespace

class TestCsvSpreadsheet : public QObject {
    Q_OBJECT

private slots:
    void everyValueSurvivesASpreadsheet();
};

void TestCsvSpreadsheet::everyValueSurvivesASpreadsheet() {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("soffice is not installed (scripts/install-deps.sh installs libreoffice-calc-nogui)");
    ProgramState state;
    ConfigDocument doc{state};
    doc.newDocument(22);
    auto add = [&](std::shared_ptr<SerialObject> o) { doc.push(new AddNode(doc, o, QString())); };
    add(fixtures::controller(QStringLiteral("Source")));
    add(fixtures::controller(QStringLiteral("Empty")));
    add(fixtures::group(QStringLiteral("Source"), QStringLiteral("G1")));
    const QStringList names{"Pressure", "[G1]Temp", "[G1]温度", "=Total", "Level 2"};
    int seed = 0;
    for (const QString& name : names) {
        auto item = fixtures::item(QStringLiteral("Source"), name, name.startsWith(u'['));
        fillColumns(*item, seed++);
        add(item);
    }
    QCOMPARE(doc.nodes().nodeByKey(QStringLiteral("Engine\\Source"))->childCount(), 4);

    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("items.csv"));
    CsvExport exporter(QLocale::c(), "UTF-8");
    QVERIFY2(exporter.WriteExportFile(*doc.nodes().nodeByKey(QStringLiteral("Engine\\Source")),
                                      ItemCsvColumns::allColumns(), exported),
             qPrintable(exporter.errorString()));

    // CSV filter options: comma (44), double quote (34), UTF-8 (76), from line 1, standard
    // column formats, English (1033); reading: quoted fields not forced to text, special
    // numbers not detected, spaces kept, formulas evaluated (token 13), as the import dialog
    // has them with formula evaluation on; writing: text cells quoted only when needed,
    // contents as shown.
    Soffice calc(soffice);
    const QString odsDir = dir.filePath(QStringLiteral("ods"));
    const QString csvDir = dir.filePath(QStringLiteral("csv"));
    QVERIFY(QDir().mkpath(odsDir) && QDir().mkpath(csvDir));
    const QString csvOptions = QStringLiteral("44,34,76,1,,1033,false,false,true,false,false,0,true");
    QString failed = calc.convert(exported, QStringLiteral("ods"),
                                  QStringLiteral("CSV:") + csvOptions, odsDir);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QString ods = odsDir + QStringLiteral("/items.ods");
    QVERIFY(QFile::exists(ods));
    failed = calc.convert(ods, QStringLiteral("csv:Text - txt - csv (StarCalc):") + csvOptions,
                          QStringLiteral("calc8"), csvDir);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QString back = csvDir + QStringLiteral("/items.csv");
    QVERIFY(QFile::exists(back));

    CsvImport importer(QLocale::c(), "UTF-8");
    QVERIFY2(importer.ReadImportFile(back), qPrintable(importer.errorString()));
    QCOMPARE(importer.header(), ItemCsvColumns::names());
    QVERIFY2(importer.ApplyImportRows(doc, *doc.nodes().nodeByKey(QStringLiteral("Engine\\Empty")),
                                      ItemCsvColumns::allColumns(),
                                      [](const QString&) { return CsvImport::Answer::Skip; },
                                      QStringLiteral("Import")),
             qPrintable(importer.errorString()));
    QCOMPARE(importer.outcome().added, names.size());

    int compared = 0;
    int spreadsheetChanges = 0;
    QStringList lost;
    for (const QString& name : names) {
        const clsPellorItem* sent = nullptr;
        const clsPellorItem* came = nullptr;
        QString group, bare;
        qint32 sep = 0;
        auto probe = fixtures::item(QStringLiteral("Source"), name, name.startsWith(u'['));
        probe->GetGroupAndItemName(group, bare, sep);
        const QString path = group.isEmpty() ? bare : group + u'\\' + bare;
        sent = TreeRules::itemOf(doc.nodes().nodeByKey(QStringLiteral("Engine\\Source\\") + path));
        came = TreeRules::itemOf(doc.nodes().nodeByKey(QStringLiteral("Engine\\Empty\\") + path));
        QVERIFY2(sent && came, qPrintable(name));
        for (int c = 0; c < ItemCsvColumns::Count; ++c) {
            const QString before = ItemCsvColumns::text(ItemCsvColumns::value(*sent, c), QLocale::c());
            const QString after = ItemCsvColumns::text(ItemCsvColumns::value(*came, c), QLocale::c());
            ++compared;
            if (before == after)
                continue;
            const bool known = ItemCsvColumns::kind(c) == ItemCsvColumns::Kind::Text &&
                               after == throughTheSpreadsheet(before);
            if (known)
                ++spreadsheetChanges;
            else
                lost << QStringLiteral("%1 / %2: sent [%3], came back [%4]")
                            .arg(name, ItemCsvColumns::name(c), before, after);
        }
    }
    QCOMPARE(compared, int(names.size()) * ItemCsvColumns::Count);
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
    qInfo("%d values compared, %d changed by the spreadsheet as listed", compared,
          spreadsheetChanges);

    // The options do evaluate formulas: an unescaped one comes back as its result.
    const QString control = dir.filePath(QStringLiteral("control.csv"));
    QFile f(control);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("A,B\r\nx,=1+2\r\n");
    f.close();
    QVERIFY(calc.convert(control, QStringLiteral("ods"), QStringLiteral("CSV:") + csvOptions, odsDir)
                .isEmpty());
    QVERIFY(calc.convert(odsDir + QStringLiteral("/control.ods"),
                         QStringLiteral("csv:Text - txt - csv (StarCalc):") + csvOptions,
                         QStringLiteral("calc8"), csvDir)
                .isEmpty());
    QFile result(csvDir + QStringLiteral("/control.csv"));
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll().replace("\r", ""), QByteArray("A,B\nx,3\n"));
}

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    TestCsvSpreadsheet t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_CsvSpreadsheet.moc"
