// plrtool check as scripts run it: the problem lines, JSON, and the exit codes.
#include "DocumentFixtures.h"
#include "PlrToolRun.h"

#include "core/app/ProgramState.h"
#include "core/document/DocumentFile.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/model/clsPellorWorkspace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace pellor;

namespace {

using Run = PlrToolRun;

// The tag is dereferenced and cast with static_cast, which does no check: the node must have a
// tag, and T must be that tag's real type.
template <class T> T& objectOf(TreeNode* node) {
    return static_cast<T&>(*node->tag());
}

} // namespace

class TestPlrToolCheck : public QObject {
    Q_OBJECT

private slots:
    // Both documents come from one sample tree. clean.plr is saved before the edits that break it,
    // so the order of the two saves matters.
    void initTestCase() {
        fixtures::SampleTree t = fixtures::makeSampleTree();
        // Without the sample's own mistakes first.
        objectOf<clsPellorController>(t.rc2).m_lType = 0;
        std::dynamic_pointer_cast<clsPellorTriggerItem>(
            objectOf<clsPellorController>(t.rc1).m_mapTrigger->item(1))
            ->m_strName = QStringLiteral("[G1]Temp");
        ProgramState state;
        m_clean = m_dir.filePath(QStringLiteral("clean.plr"));
        QVERIFY(DocumentFile(state).save(*t.tree, m_clean));
        // This link text gives Pressure two problems: a path that names no item (the error) and a
        // link back to Pressure itself (the warning) that brokenDocument expects.
        objectOf<clsPellorItem>(t.pressure).LinkItem = QStringLiteral("RC2\\Gone,Pressure");
        // No controller RC7 exists in the tree, which gives the first error line, keyed on the
        // workspace Engine.
        objectOf<clsPellorWorkspace>(t.root).m_strDefCtrlName = QStringLiteral("RC7");
        m_broken = m_dir.filePath(QStringLiteral("broken.plr"));
        QVERIFY(DocumentFile(state).save(*t.tree, m_broken));
    }

    // A clean document must give exit 0 and say nothing on either stream. In JSON form it must
    // give an empty array, not an absent one.
    void cleanDocument() {
        const Run r = plrtool({QStringLiteral("check"), m_clean});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, QByteArray());
        const Run j = plrtool({QStringLiteral("check"), m_clean, QStringLiteral("--format=json")});
        QCOMPARE(j.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(j.out).array().size(), 0);
    }

    // Each text line reads "severity key: message". array[1] and array[2] are checked against the
    // second and third text lines, so both formats must list the problems in the same order.
    // "--format json" as two arguments is checked here, and "--format=json" in cleanDocument.
    void brokenDocument() {
        const Run r = plrtool({QStringLiteral("check"), m_broken});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(QString::fromUtf8(r.out),
                 QStringLiteral("error Engine: The default controller RC7 is not in the configuration.\n"
                                "error Engine\\RC1\\Pressure: Link item RC2\\Gone names no item.\n"
                                "warning Engine\\RC1\\Pressure: Link item Pressure is the item itself.\n"));
        const Run j = plrtool({QStringLiteral("check"), m_broken, QStringLiteral("--format"), QStringLiteral("json")});
        QCOMPARE(j.exitCode, 1);
        const QJsonArray array = QJsonDocument::fromJson(j.out).array();
        QCOMPARE(array.size(), 3);
        QCOMPARE(array[1].toObject().value(u"id").toString(), QStringLiteral("link-missing-item"));
        QCOMPARE(array[1].toObject().value(u"key").toString(), QStringLiteral("Engine\\RC1\\Pressure"));
        QCOMPARE(array[2].toObject().value(u"severity").toString(), QStringLiteral("warning"));
    }

    // find prints the matching items' keys in tree order.
    void findItems_data() {
        // Exit 0 comes with the matching keys, 1 with empty output when nothing matches, and 2
        // when the field is unknown or the document cannot be read. "KPA" finding kPa and "eu
        // unit" naming EU Unit show that both the text and the field name ignore letter case.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::newRow("any field") << QStringList{QStringLiteral("find"), QStringLiteral("CLEAN"), QStringLiteral("E")}
                                   << 0 << QStringLiteral("Engine\\RC1\\G1\\Temp\nEngine\\RC1\\Pressure\n");
        QTest::newRow("description, Japanese") << QStringList{QStringLiteral("find"), QStringLiteral("CLEAN"), QStringLiteral("説明"), QStringLiteral("--field"), QStringLiteral("Description")}
                                   << 0 << QStringLiteral("Engine\\RC2\\温度\n");
        QTest::newRow("unit, other case") << QStringList{QStringLiteral("find"), QStringLiteral("CLEAN"), QStringLiteral("KPA"), QStringLiteral("--field=eu unit")}
                                   << 0 << QStringLiteral("Engine\\RC1\\Pressure\n");
        QTest::newRow("nothing") << QStringList{QStringLiteral("find"), QStringLiteral("CLEAN"), QStringLiteral("zzz")}
                                   << 1 << QString();
        QTest::newRow("unknown field") << QStringList{QStringLiteral("find"), QStringLiteral("CLEAN"), QStringLiteral("a"), QStringLiteral("--field=Unit")}
                                   << 2 << QString();
        QTest::newRow("missing document") << QStringList{QStringLiteral("find"), QStringLiteral("MISSING"), QStringLiteral("a")}
                                   << 2 << QString();
    }

    void findItems() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        // The words CLEAN and MISSING in a row's arguments become the clean document and a path in
        // m_dir that is never written.
        args.replaceInStrings(QStringLiteral("CLEAN"), m_clean);
        args.replaceInStrings(QStringLiteral("MISSING"), m_dir.filePath(QStringLiteral("missing.plr")));
        const Run r = plrtool(args);
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(QString::fromUtf8(r.out), out);
        // stderr stays empty exactly when the exit code is not 2. Exit 1 ("nothing") must
        // therefore be silent on stderr.
        QCOMPARE(r.err.isEmpty(), exitCode != 2);
    }

    // Each row is a failure of check, because of the document or its arguments. failures expects
    // exit 2 for every row.
    void failures_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("missing document") << QStringList{QStringLiteral("check"), QStringLiteral("MISSING")};
        QTest::newRow("no document") << QStringList{QStringLiteral("check")};
        QTest::newRow("two documents") << QStringList{QStringLiteral("check"), QStringLiteral("CLEAN"), QStringLiteral("CLEAN")};
        QTest::newRow("unknown format") << QStringList{QStringLiteral("check"), QStringLiteral("CLEAN"), QStringLiteral("--format=xml")};
    }

    // A failure must print nothing on stdout, so a script reading the problem list never gets a
    // partial one, and must give a reason on stderr.
    void failures() {
        QFETCH(QStringList, args);
        args.replaceInStrings(QStringLiteral("CLEAN"), m_clean);
        args.replaceInStrings(QStringLiteral("MISSING"), m_dir.filePath(QStringLiteral("missing.plr")));
        const Run r = plrtool(args);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        QVERIFY(!r.err.isEmpty());
    }

private:
    // The temporary directory and the two paths are made once in initTestCase and shared by every
    // test function. The directory is deleted when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_clean;
    QString m_broken;
};

// Returns QTest::qExec's result, which is non-zero when any test function fails.
int runPlrToolCheckTests(int argc, char** argv) {
    TestPlrToolCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PlrToolCheck.moc"
