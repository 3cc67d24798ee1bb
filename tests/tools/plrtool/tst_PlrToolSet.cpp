// plrtool set as scripts run it: which items it changes, what it prints, the exit codes, and
// that a failure leaves the output file alone.
#include "DocumentFixtures.h"
#include "PlrToolRun.h"

#include "core/app/ProgramState.h"
#include "core/compare/ObjectFields.h"
#include "core/document/ConfigDocument.h"
#include "core/model/ClassInfo.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pellor;

namespace {

using Run = PlrToolRun;

// "key member" and the value text (ObjectFields::valueText) the item's member holds.
QString fieldOf(const ConfigDocument& doc, const QString& keyAndMember) {
    // The text is split at the last space, so the key may itself hold spaces. For example,
    // "Engine\RC1\Pressure m_fMax" gives key "Engine\RC1\Pressure" and member "m_fMax".
    const qsizetype space = keyAndMember.lastIndexOf(u' ');
    TreeNode* node = doc.nodes().nodeByKey(keyAndMember.left(space));
    // A missing node or a tag-less node gives marker text, so the QCOMPARE in sets prints it
    // instead of dereferencing null.
    if (!node || !node->tag())
        return QStringLiteral("<no item>");
    // classInfo().find takes a std::string_view, so the member name is made into Latin-1 bytes
    // first.
    const QByteArray member = keyAndMember.mid(space + 1).toLatin1();
    const MemberInfo* m = node->tag()->classInfo().find(std::string_view(member.constData(), member.size()));
    // The member's value goes through ObjectFields::valueText, so strings come out quoted (e.g.
    // "kPa") and Booleans as True/False, as the rows expect.
    return m ? ObjectFields::valueText(m->get(*node->tag())) : QStringLiteral("<no member>");
}

} // namespace

class TestPlrToolSet : public QObject {
    Q_OBJECT

private slots:
    // Each test function reads sample.plr and writes its own output file, so the source document
    // is never changed.
    void initTestCase() {
        m_doc = m_dir.filePath(QStringLiteral("sample.plr"));
        QVERIFY(fixtures::writeAll(m_doc, fixtures::sampleDocument()));
    }

    // Engine / RC1 (G1 / Temp, Pressure read only with unit kPa) / RC2 (温度).
    void sets_data() {
        // The fields column holds "key member=value" strings, which are checked in the output
        // document after the run.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QStringList>("fields"); // "key member=value" after the run
        // Any= matches every item, and changed=2 of three shows that only items whose value
        // actually changes are counted. Pressure already holds 1 (see "values held already").
        QTest::newRow("every item, read only")
            << QStringList{"--where", "Any=", "--set", "Attribute=1"} << 0 << "changed=2\n"
            << QStringList{"Engine\\RC1\\G1\\Temp m_lAttribute=1", "Engine\\RC1\\Pressure m_lAttribute=1",
                           "Engine\\RC2\\温度 m_lAttribute=1"};
        // "--where=name=TEMP" splits at its first '=' into option and value, and
        // "--set=Description=a=b" keeps "a=b" as the value. Pressure's unit stays kPa because only
        // Temp matched.
        QTest::newRow("by name, letter case aside, two fields")
            << QStringList{"--where=name=TEMP", "--set", "eu unit=degC", "--set=Description=a=b"} << 0 << "changed=1\n"
            << QStringList{"Engine\\RC1\\G1\\Temp m_strEUUnit=\"degC\"", "Engine\\RC1\\G1\\Temp m_strDescription=\"a=b\"",
                           "Engine\\RC1\\Pressure m_strEUUnit=\"kPa\""};
        // The controller name rc2 matches RC2 regardless of letter case, and RC1's Pressure keeps
        // True.
        QTest::newRow("one controller")
            << QStringList{"--where", "Any=", "--controller", "rc2", "--set", "Item Enabled=False"} << 0 << "changed=1\n"
            << QStringList{"Engine\\RC2\\温度 m_bEnabled=False", "Engine\\RC1\\Pressure m_bEnabled=True"};
        QTest::newRow("a real with a point")
            << QStringList{"--where", "EU Unit=kpa", "--set", "Filter Max Value=1.5"} << 0 << "changed=1\n"
            << QStringList{"Engine\\RC1\\Pressure m_fMax=1.5"};
        QTest::newRow("values held already")
            << QStringList{"--where", "Variable Name=Pressure", "--set", "Attribute=1"} << 0 << "changed=0\n"
            << QStringList{"Engine\\RC1\\Pressure m_lAttribute=1"};
        // Nothing matching gives exit 1, but "changed=0" is still printed and the output file is
        // still written (sets opens it).
        QTest::newRow("nothing matches")
            << QStringList{"--where", "Description=zzz", "--set", "Attribute=2"} << 1 << "changed=0\n"
            << QStringList{"Engine\\RC1\\G1\\Temp m_lAttribute=0"};
    }
    // Each row writes its own output file, named from the data tag. The output is opened even for
    // exit 1, so a run that changed nothing must still write the document.
    void sets() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QStringList, fields);
        const QString output = m_dir.filePath(QStringLiteral("out-%1.plr").arg(QTest::currentDataTag()));
        const Run r = plrtool(QStringList{"set", m_doc, output} + args);
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(QString::fromUtf8(r.out), out);
        QCOMPARE(r.err, QByteArray());
        ProgramState state;
        ConfigDocument doc(state);
        QVERIFY(doc.open(output, NodeImages::RootPellor));
        for (const QString& f : fields) {
            // Each field is split at its first '=', so a value such as "a=b" stays whole.
            const qsizetype eq = f.indexOf(u'=');
            QCOMPARE(fieldOf(doc, f.left(eq)), f.mid(eq + 1));
        }
    }

    // The document written when nothing matched is the document as the editor saves it.
    void nothingMatchedWritesTheDocument() {
        // The output must be byte for byte the sample, so set with no match writes the document as
        // the editor saves it.
        const QString output = m_dir.filePath(QStringLiteral("unchanged.plr"));
        const Run r = plrtool({"set", m_doc, output, "--where", "Name=zzz", "--set", "Attribute=2"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(fixtures::readAll(output), fixtures::sampleDocument());
    }

    // err is a part of stderr that must appear. The rows cover fields that cannot be set, values
    // out of range or of the wrong form, and mistakes in the arguments.
    void failures_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("err"); // a part of what stderr says
        QTest::newRow("unknown field") << QStringList{"--where", "Any=", "--set", "Colour=red"} << "cannot set 'Colour'";
        QTest::newRow("the name") << QStringList{"--where", "Any=", "--set", "Item Name=X"} << "cannot set 'Item Name'";
        QTest::newRow("group membership") << QStringList{"--where", "Any=", "--set", "IsGroupMember=True"} << "cannot set";
        QTest::newRow("deactivate") << QStringList{"--where", "Any=", "--set", "Deactivate=True"} << "cannot set";
        QTest::newRow("past the list") << QStringList{"--where", "Any=", "--set", "Attribute=3"} << "not between 0 and 2";
        QTest::newRow("negative count") << QStringList{"--where", "Any=", "--set", "Mask Value=-1"} << "not between 0 and";
        QTest::newRow("not a number") << QStringList{"--where", "Any=", "--set", "Attribute=one"} << "is not a whole number";
        QTest::newRow("not a Boolean") << QStringList{"--where", "Any=", "--set", "Item Enabled=maybe"} << "is not True or False";
        QTest::newRow("a comma is no point") << QStringList{"--where", "Any=", "--set", "Filter Max Value=1,5"} << "is not a number";
        // "Attribute" and "attribute" count as the same field, so field names ignore letter case
        // here too.
        QTest::newRow("field twice") << QStringList{"--where", "Any=", "--set", "Attribute=1", "--set", "attribute=2"} << "twice";
        QTest::newRow("no equals sign") << QStringList{"--where", "Any=", "--set", "Attribute"} << "FIELD=VALUE";
        QTest::newRow("no --set") << QStringList{"--where", "Any="} << "--set";
        QTest::newRow("no --where") << QStringList{"--set", "Attribute=1"} << "--where";
        QTest::newRow("two --where") << QStringList{"--where", "Any=", "--where", "Name=T", "--set", "Attribute=1"} << "--where";
        QTest::newRow("unknown --where field") << QStringList{"--where", "Unit=k", "--set", "Attribute=1"} << "'Unit'";
        QTest::newRow("--where without equals") << QStringList{"--where", "Temp", "--set", "Attribute=1"} << "FIELD=TEXT";
        QTest::newRow("unknown option") << QStringList{"--where", "Any=", "--set", "Attribute=1", "--all"} << "'--all'";
        QTest::newRow("option without value") << QStringList{"--where", "Any=", "--set"} << "needs a value";
        QTest::newRow("unknown controller") << QStringList{"--where", "Any=", "--controller", "RC9", "--set", "Attribute=1"} << "no controller named 'RC9'";
        QTest::newRow("missing document") << QStringList{"MISSING", "--where", "Any=", "--set", "Attribute=1"} << "missing.plr";
    }
    // The command line is built as set DOC OUT ARGS. For the MISSING row, that row's first
    // argument takes DOC's place, and inserting at index 2 puts OUT after the document in both
    // cases.
    void failures() {
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        const QString output = m_dir.filePath(QStringLiteral("failed.plr"));
        QStringList all{"set"};
        if (!args.contains(QStringLiteral("MISSING")))
            all << m_doc;
        all << args.replaceInStrings(QStringLiteral("MISSING"), m_dir.filePath(QStringLiteral("missing.plr")));
        all.insert(2, output);
        const Run r = plrtool(all);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(QString::fromUtf8(r.err).contains(err), r.err.constData());
        // All rows share failed.plr. No row may create it, which shows that a failure never writes
        // OUT.
        QVERIFY(!QFile::exists(output));
    }

    // set --help prints its own usage with exit 0, and the tool's help lists set with its
    // arguments.
    void help() {
        const Run r = plrtool({"set", "--help"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith("Usage: plrtool set DOC OUT"));
        QVERIFY(plrtool({"--help"}).out.contains("set DOC OUT --where"));
    }

private:
    // The temporary directory holds sample.plr and each row's output file.
    QTemporaryDir m_dir;
    QString m_doc;
};

// Returns QTest::qExec's result, which is non-zero when any test function fails.
int runPlrToolSetTests(int argc, char** argv) {
    TestPlrToolSet test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PlrToolSet.moc"
