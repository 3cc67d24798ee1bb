// plrtool diff and dump as their users run them: the report, the exit codes, and the dump's
// bytes for a document saved again.
#include "DocumentFixtures.h"
#include "PlrToolRun.h"

#include "core/app/ProgramState.h"
#include "core/document/DocumentFile.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace pellor;

namespace {

using Run = PlrToolRun;

// Each save uses a new ProgramState and returns whether DocumentFile::save succeeded.
bool save(const NodeTree& tree, const QString& path) {
    ProgramState state;
    return DocumentFile(state).save(tree, path);
}

} // namespace

class TestPlrToolCompare : public QObject {
    Q_OBJECT

private slots:
    // old.plr is the untouched sample. The same tree is then edited and saved as new.plr, so the
    // two files differ only by these edits.
    void initTestCase() {
        m_old = m_dir.filePath(QStringLiteral("old.plr"));
        m_new = m_dir.filePath(QStringLiteral("new.plr"));
        fixtures::SampleTree t = fixtures::makeSampleTree();
        QVERIFY(save(*t.tree, m_old));
        // One description changed, one item added, one controller deleted; the display
        // state changed too, which is no difference.
        static_cast<clsPellorItem&>(*t.temp->tag()).m_strDescription = QStringLiteral("新");
        // The new item is made for controller RC1 and must be accepted by TreeRules::AddItemList.
        // It then shows up in the diff as "+ Engine\RC1\NewItem".
        auto item = std::make_shared<clsPellorItem>();
        item->Initialize(QStringLiteral("RC1"), QStringLiteral("NewItem"));
        QVERIFY(TreeRules::AddItemList(*t.tree, item));
        t.tree->remove(t.rc2);
        t.rc1->setExpanded(false);
        QVERIFY(save(*t.tree, m_new));
    }

    // Changes are prefixed "~", removals "-" and additions "+". The expected order is change,
    // removal, addition. A difference gives exit 1 and nothing on stderr.
    void diffPrintsTheChanges() {
        const Run r = plrtool({QStringLiteral("diff"), m_old, m_new});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(QString::fromUtf8(r.out),
                 QStringLiteral("~ Engine\\RC1\\G1\\Temp: Description \"炉の温度\" \u2192 \"新\"\n"
                                "- Engine\\RC2\n"
                                "+ Engine\\RC1\\NewItem\n"));
    }

    // The parse error is checked so that an array of three cannot come from output that is not
    // JSON. The elements follow the text lines' order. "new" holds the value with its quotes, as
    // the text report shows it.
    void diffAsJson() {
        const Run r = plrtool({QStringLiteral("diff"), m_old, m_new, QStringLiteral("--format"),
                               QStringLiteral("json")});
        QCOMPARE(r.exitCode, 1);
        QJsonParseError error;
        const QJsonArray array = QJsonDocument::fromJson(r.out, &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(array.size(), 3);
        QCOMPARE(array[0].toObject().value(u"new").toString(), QStringLiteral("\"新\""));
        QCOMPARE(array[1].toObject().value(u"change").toString(), QStringLiteral("removed"));
        QCOMPARE(array[2].toObject().value(u"key").toString(), QStringLiteral("Engine\\RC1\\NewItem"));
    }

    // saysWhy is whether stderr must be non-empty. The same file twice and --help give exit 0 and
    // are silent on stderr. Every argument or read failure gives exit 2.
    void diffExitCodes_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("saysWhy");
        QTest::newRow("same file") << QStringList{QStringLiteral("diff"), QStringLiteral("OLD"), QStringLiteral("OLD")} << 0 << false;
        QTest::newRow("same as json") << QStringList{QStringLiteral("diff"), QStringLiteral("OLD"), QStringLiteral("OLD"), QStringLiteral("--format=json")} << 0 << false;
        QTest::newRow("missing old") << QStringList{QStringLiteral("diff"), QStringLiteral("MISSING"), QStringLiteral("OLD")} << 2 << true;
        QTest::newRow("missing new") << QStringList{QStringLiteral("diff"), QStringLiteral("OLD"), QStringLiteral("MISSING")} << 2 << true;
        QTest::newRow("one document") << QStringList{QStringLiteral("diff"), QStringLiteral("OLD")} << 2 << true;
        QTest::newRow("unknown format") << QStringList{QStringLiteral("diff"), QStringLiteral("OLD"), QStringLiteral("NEW"), QStringLiteral("--format"), QStringLiteral("xml")} << 2 << true;
        QTest::newRow("dump missing") << QStringList{QStringLiteral("dump"), QStringLiteral("MISSING")} << 2 << true;
        QTest::newRow("dump two") << QStringList{QStringLiteral("dump"), QStringLiteral("OLD"), QStringLiteral("NEW")} << 2 << true;
        QTest::newRow("diff help") << QStringList{QStringLiteral("diff"), QStringLiteral("--help")} << 0 << false;
    }

    void diffExitCodes() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(bool, saysWhy);
        args.replaceInStrings(QStringLiteral("OLD"), m_old);
        args.replaceInStrings(QStringLiteral("NEW"), m_new);
        args.replaceInStrings(QStringLiteral("MISSING"), m_dir.filePath(QStringLiteral("missing.plr")));
        const Run r = plrtool(args);
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(!r.err.isEmpty(), saysWhy);
        // After a failure, stdout must be empty so a script never reads half a report.
        if (exitCode == 2)
            QCOMPARE(r.out, QByteArray());
    }

    // The dump of a document and of the same document saved again by plrtool are the same
    // bytes, and the dumps of the two documents differ in the changed lines.
    void dumpIsCanonical() {
        // The dump begins with the workspace line and then its tab-indented fields.
        const Run a = plrtool({QStringLiteral("dump"), m_old});
        QCOMPARE(a.exitCode, 0);
        QVERIFY(a.out.startsWith("Engine (workspace)\n\t"));
        const QString resaved = m_dir.filePath(QStringLiteral("resaved.plr"));
        // resave reads old.plr and writes it again. The dumps of the two files must be the same
        // bytes, so anything a save changes without a real edit would show up here.
        QCOMPARE(plrtool({QStringLiteral("resave"), m_old, resaved}).exitCode, 0);
        const Run b = plrtool({QStringLiteral("dump"), resaved});
        QCOMPARE(b.exitCode, 0);
        QCOMPARE(b.out, a.out);

        // The changed description appears as its field line, and the deleted controller's line is
        // present only in the old dump.
        const Run c = plrtool({QStringLiteral("dump"), m_new});
        QCOMPARE(c.exitCode, 0);
        QVERIFY(c.out.contains(QStringLiteral("\tDescription = \"新\"\n").toUtf8()));
        QVERIFY(!c.out.contains("Engine\\RC2 (controller)\n"));
        QVERIFY(a.out.contains("Engine\\RC2 (controller)\n"));
    }

private:
    // The temporary directory holds old.plr, new.plr and resaved.plr for the whole test object.
    QTemporaryDir m_dir;
    QString m_old;
    QString m_new;
};

// Returns QTest::qExec's result, which is non-zero when any test function fails.
int runPlrToolCompareTests(int argc, char** argv) {
    TestPlrToolCompare test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PlrToolCompare.moc"
