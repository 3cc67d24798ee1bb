// Comparing configurations: which changes count, how they are reported, and the dump text
// that version control diffs.
#include "DocumentFixtures.h"

#include "core/compare/DifferenceReport.h"
#include "core/compare/DocumentComparison.h"
#include "core/compare/DocumentDump.h"
#include "core/compare/ObjectFields.h"
#include "core/document/DocumentFile.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeImages.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorTriggerInfo.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/model/clsPellorWorkspace.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <functional>

using namespace pellor;
using fixtures::SampleTree;

// Registers Variant with QMetaType so that valueTexts_data can put it in a data column.
Q_DECLARE_METATYPE(pellor::Variant)

namespace {

// Unchecked downcast: the caller must pass a node whose tag really is a T.
template <class T> T& objectOf(TreeNode* node) {
    return static_cast<T&>(*node->tag());
}

TreeNode* addItem(NodeTree& tree, const QString& ctrl, const QString& name) {
    auto item = std::make_shared<clsPellorItem>();
    // A name starting with '[' such as "[G2]Flow" marks the item as a group member, and TreeRules
    // places it under that group of the controller.
    item->IsGroupMember = name.startsWith(u'[');
    item->Initialize(ctrl, name);
    return TreeRules::AddItemList(tree, item);
}

struct Case {
    const char* name;
    // Only the new tree is edited, so each report reads from the unedited sample to the edited
    // one.
    std::function<void(SampleTree&)> edit; // applied to the new tree
    // Expected report lines in report order; an empty list means the change must not be reported
    // at all.
    QStringList lines;                     // the report, in order
};

const std::vector<Case>& cases() {
    // Built once, on the first call, and shared by the data function and the test function through
    // their row index.
    static const std::vector<Case> table = {
        {"same configuration", [](SampleTree&) {}, {}},
        {"display state only",
         [](SampleTree& t) {
             // Expansion, selection, node image, bold text and m_lImageIndex are display state, so
             // none of them may appear in the report.
             t.rc1->setExpanded(false);
             t.rc2->setExpanded(true);
             t.tree->setSelectedNode(t.temp);
             t.temp->setImage(NodeImages::DragItem);
             t.rc1->setBold(true);
             objectOf<clsPellorItem>(t.temp).m_lImageIndex = 7;
         },
         {}},
        {"a number held as another type (as read back from a document)",
         [](SampleTree& t) {
             // RC1 gets a different integer type holding the same 60 and is not reported, while
             // RC2's text "60" is; the quotes in the report tell that value's type apart.
             objectOf<clsPellorController>(t.rc1).m_lRecInterval = Variant(qint32(60));
             objectOf<clsPellorController>(t.rc2).m_lRecInterval = Variant(QStringLiteral("60"));
         },
         {QStringLiteral("~ Engine\\RC2: m_lRecInterval 60 \u2192 \"60\"")}},
        {"order of siblings",
         [](SampleTree& t) {
             // Only sibling order changes here, and that is not reported.
             t.tree->reorder({{t.rc1, {t.pressure, t.g1}}, {t.root, {t.rc2, t.rc1}}});
         },
         {}},
        {"added item",
         [](SampleTree& t) { addItem(*t.tree, QStringLiteral("RC2"), QStringLiteral("Flow")); },
         {QStringLiteral("+ Engine\\RC2\\Flow")}},
        {"added group with its item: only the group",
         [](SampleTree& t) {
             auto g2 = std::make_shared<clsPellorGroup>();
             g2->Initialize(QStringLiteral("RC1"), QStringLiteral("G2"));
             TreeRules::AddGrpList(*t.tree, g2);
             // The item lands inside the new group, so the report shows only the added group and
             // not each node below it.
             addItem(*t.tree, QStringLiteral("RC1"), QStringLiteral("[G2]Flow"));
         },
         {QStringLiteral("+ Engine\\RC1\\G2")}},
        {"removed controller with its item: only the controller",
         [](SampleTree& t) { t.tree->remove(t.rc2); },
         {QStringLiteral("- Engine\\RC2")}},
        {"removed group member",
         [](SampleTree& t) { t.tree->remove(t.temp); },
         {QStringLiteral("- Engine\\RC1\\G1\\Temp")}},
        {"fields of each kind",
         [](SampleTree& t) {
             // The expected lines do not follow the order the fields are set in here: they list
             // the workspace, then RC1, then Pressure, each in the report's own field order.
             auto& p = objectOf<clsPellorItem>(t.pressure);
             p.m_bEnabled = false;                          // Boolean
             p.m_lAttribute = 2;                            // Long
             // 0.25 is reported as ".25", without a leading zero.
             p.m_fDeadBandMin = 0.25f;                      // Single
             p.m_strDescription = QStringLiteral("say \"hi\"\r\n\tnow"); // escapes
             auto& c = objectOf<clsPellorController>(t.rc1);
             c.m_lSamplingRate = 500;
             // A qint16 90 is compared with the old 60 and both print as plain numbers.
             c.m_lRecInterval = Variant(qint16(90)); // a Variant member
             objectOf<clsPellorWorkspace>(t.root).m_strDefCtrlName = QStringLiteral("RC2");
         },
         {QStringLiteral("~ Engine: m_strDefCtrlName \"RC1\" \u2192 \"RC2\""),
          QStringLiteral("~ Engine\\RC1: m_lSamplingRate 300 \u2192 500"),
          QStringLiteral("~ Engine\\RC1: m_lRecInterval 60 \u2192 90"),
          QStringLiteral("~ Engine\\RC1\\Pressure: Description \"\" \u2192 \"say \\\"hi\\\"\\r\\n\\tnow\""),
          QStringLiteral("~ Engine\\RC1\\Pressure: Item Enabled True \u2192 False"),
          QStringLiteral("~ Engine\\RC1\\Pressure: Deadbnad Min Value 0 \u2192 .25"),
          QStringLiteral("~ Engine\\RC1\\Pressure: Attribute 1 \u2192 2")}},
        {"trigger condition",
         [](SampleTree& t) {
             auto& c = objectOf<clsPellorController>(t.rc1);
             auto trigger = std::dynamic_pointer_cast<clsPellorTriggerItem>(c.m_mapTrigger->item(1));
             // Condition 2 of trigger 1; the report names it by the path
             // m_mapTrigger(1)(2).m_strThreshold.
             trigger->Item(Variant(qint32(2)))->m_strThreshold = QStringLiteral("60");
         },
         {QStringLiteral("~ Engine\\RC1: m_mapTrigger(1)(2).m_strThreshold \"50\" \u2192 \"60\"")}},
        {"item moved into a group: removed and added",
         [](SampleTree& t) {
             // Moving an item changes its key, so the report shows the old key removed and the new
             // key added, not a change.
             t.tree->remove(t.pressure);
             addItem(*t.tree, QStringLiteral("RC1"), QStringLiteral("[G1]Pressure"));
         },
         {QStringLiteral("- Engine\\RC1\\Pressure"), QStringLiteral("+ Engine\\RC1\\G1\\Pressure")}},
        {"Japanese names and texts",
         [](SampleTree& t) {
             objectOf<clsPellorItem>(t.level).m_strDescription = QStringLiteral("新しい説明");
             addItem(*t.tree, QStringLiteral("RC2"), QStringLiteral("圧力"));
         },
         {QStringLiteral("~ Engine\\RC2\\温度: Description \"説明, with a comma\" \u2192 \"新しい説明\""),
          QStringLiteral("+ Engine\\RC2\\圧力")}},
    };
    return table;
}

// One report line per difference, in the order compare() returns them.
QStringList reportLines(const std::vector<NodeDifference>& differences) {
    QStringList lines;
    for (const NodeDifference& d : differences)
        lines << DifferenceReport::line(d);
    return lines;
}

QByteArray dumpOf(const NodeTree& tree) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DocumentDump dump;
    // On failure the error text is returned as the dump, so a failed compare shows the error
    // instead of an empty difference.
    if (!dump.write(tree, buffer))
        return QByteArrayLiteral("failed: ") + dump.errorString().toUtf8();
    return buffer.data();
}

} // namespace

class TestDocumentComparison : public QObject {
    Q_OBJECT
private slots:
    void reportsWhatChanged_data() {
        QTest::addColumn<int>("index");
        // One data row per table entry, named after its case; only the index is passed, and the
        // test looks the case up again.
        for (size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << int(i);
    }

    void reportsWhatChanged() {
        QFETCH(int, index);
        const Case& c = cases()[size_t(index)];
        // Two separately built sample trees, so the edit cannot reach the old side.
        SampleTree oldTree = fixtures::makeSampleTree();
        SampleTree newTree = fixtures::makeSampleTree();
        c.edit(newTree);
        QCOMPARE(reportLines(DocumentComparison::compare(*oldTree.tree, *newTree.tree)), c.lines);
    }

    // Swapping the sides swaps additions and removals, and old and new values.
    void reverseComparisonMirrors() {
        SampleTree a = fixtures::makeSampleTree();
        SampleTree b = fixtures::makeSampleTree();
        b.tree->remove(b.rc2);
        objectOf<clsPellorItem>(b.pressure).m_strEUUnit = QStringLiteral("bar");
        // Old and new are swapped: the removed RC2 now shows as added, and the unit goes from
        // "bar" back to "kPa"; the Pressure line comes before the RC2 line.
        const QStringList back = reportLines(DocumentComparison::compare(*b.tree, *a.tree));
        QCOMPARE(back, QStringList({QStringLiteral("~ Engine\\RC1\\Pressure: EU Unit \"bar\" \u2192 \"kPa\""),
                                    QStringLiteral("+ Engine\\RC2")}));
    }

    void triggersOfDifferentNumbers() {
        SampleTree a = fixtures::makeSampleTree();
        SampleTree b = fixtures::makeSampleTree();
        auto& c = objectOf<clsPellorController>(b.rc1);
        auto second = std::make_shared<clsPellorTriggerItem>();
        second->m_strName = QStringLiteral("Pressure");
        // Adds a second trigger to RC1; on the old side it does not exist.
        QVERIFY(c.m_mapTrigger->add(second, QStringLiteral("Pressure")));
        const QStringList lines = reportLines(DocumentComparison::compare(*a.tree, *b.tree));
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(),
                 QStringLiteral("~ Engine\\RC1: m_mapTrigger(2).m_strName (none) \u2192 \"Pressure\""));
        for (const QString& l : lines)
            QVERIFY2(l.contains(u"(none) \u2192"), qPrintable(l));
    }

    void jsonReport() {
        SampleTree a = fixtures::makeSampleTree();
        SampleTree b = fixtures::makeSampleTree();
        b.tree->remove(b.rc2);
        objectOf<clsPellorItem>(b.pressure).m_lAttribute = 0;
        // The report is a JSON array with one object per difference, carrying change, key, kind
        // and, for field changes, field, old and new.
        const QJsonArray array =
            QJsonDocument::fromJson(DifferenceReport::json(DocumentComparison::compare(*a.tree, *b.tree))).array();
        QCOMPARE(array.size(), 2);
        const QJsonObject changed = array[0].toObject();
        QCOMPARE(changed.value(u"change").toString(), QStringLiteral("changed"));
        QCOMPARE(changed.value(u"key").toString(), QStringLiteral("Engine\\RC1\\Pressure"));
        QCOMPARE(changed.value(u"kind").toString(), QStringLiteral("item"));
        QCOMPARE(changed.value(u"field").toString(), QStringLiteral("Attribute"));
        // Old and new values are JSON strings, so the number 1 arrives as "1".
        QCOMPARE(changed.value(u"old").toString(), QStringLiteral("1"));
        QCOMPARE(changed.value(u"new").toString(), QStringLiteral("0"));
        const QJsonObject removed = array[1].toObject();
        QCOMPARE(removed.value(u"change").toString(), QStringLiteral("removed"));
        QCOMPARE(removed.value(u"key").toString(), QStringLiteral("Engine\\RC2"));
        QCOMPARE(removed.value(u"kind").toString(), QStringLiteral("controller"));
        // A removal has no field member at all rather than an empty one.
        QVERIFY(!removed.contains(u"field"));
    }

    void valueTexts_data() {
        QTest::addColumn<Variant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << Variant(QStringLiteral("Temp 1")) << QStringLiteral("\"Temp 1\"");
        QTest::newRow("empty text") << Variant(QString()) << QStringLiteral("\"\"");
        QTest::newRow("quote, backslash") << Variant(QStringLiteral("a\"b\\c")) << QStringLiteral("\"a\\\"b\\\\c\"");
        QTest::newRow("line ends, tab") << Variant(QStringLiteral("a\r\nb\tc")) << QStringLiteral("\"a\\r\\nb\\tc\"");
        QTest::newRow("control, delete") << Variant(QString::fromUtf16(u"a\x01" u"b\x7f\x1b")) << QStringLiteral("\"a\\u0001b\\u007f\\u001b\"");
        QTest::newRow("accents, Japanese") << Variant(QStringLiteral("Müller 温度")) << QStringLiteral("\"Müller 温度\"");
        QTest::newRow("outside the BMP") << Variant(QStringLiteral("\U0001F600x")) << QStringLiteral("\"\U0001F600x\"");
        // A lone surrogate cannot be encoded and is replaced by U+FFFD.
        QTest::newRow("lone surrogate") << Variant(QString::fromUtf16(u"a\xd800" u"b")) << QStringLiteral("\"a\ufffdb\"");
        QTest::newRow("Boolean") << Variant(true) << QStringLiteral("True");
        QTest::newRow("Integer") << Variant(qint16(-7)) << QStringLiteral("-7");
        // Booleans print as True and False, and numbers drop a leading zero and use E exponents,
        // so a text "60" stays distinct from the number 60.
        QTest::newRow("Single") << Variant(0.5f) << QStringLiteral(".5");
        QTest::newRow("Double") << Variant(1e300) << QStringLiteral("1E+300");
        QTest::newRow("Empty") << Variant() << QStringLiteral("Empty");
        // Empty, a Variant holding no value, and Nothing print differently, so they are never
        // taken for each other.
        QTest::newRow("Nothing") << Variant::nothing() << QStringLiteral("Nothing");
    }

    // Every value is one line of text that tells its type apart.
    void valueTexts() {
        QFETCH(Variant, value);
        QFETCH(QString, text);
        QCOMPARE(ObjectFields::valueText(value), text);
    }

    // The dump's shape: a node line, then its fields indented; texts escaped on one line.
    void dumpLines() {
        SampleTree t = fixtures::makeSampleTree();
        const QList<QByteArray> lines = dumpOf(*t.tree).split('\n');
        QCOMPARE(lines.first(), QByteArray("Engine (workspace)"));
        QVERIFY(lines.contains("\tm_strDefCtrlName = \"RC1\""));
        QVERIFY(lines.contains("Engine\\RC1 (controller)"));
        QVERIFY(lines.contains("\tm_strDescription = \"Line 1\\r\\nLine 2\""));
        QVERIFY(lines.contains("\tm_mapTrigger(1)(2).m_strThreshold = \"50\""));
        QVERIFY(lines.contains("Engine\\RC1\\G1 (group)"));
        QVERIFY(lines.contains(QStringLiteral("Engine\\RC2\\温度 (item)").toUtf8()));
        QVERIFY(lines.contains(QStringLiteral("\tDescription = \"説明, with a comma\"").toUtf8()));
        // Large values are written with an E exponent, as 1.5E+20.
        QVERIFY(lines.contains("\tFilter Max Value = 1.5E+20"));
        // Display fields such as m_lImageIndex, and FullName, are left out of the dump.
        QVERIFY(!lines.contains("\tm_lImageIndex = 1"));
        QVERIFY(!lines.contains("\tFullName = \"[G1]Temp\""));
        // Every line is a node line or a field line; the text ends with a line end.
        QCOMPARE(lines.last(), QByteArray());
        // Stops before that empty last element, which is neither a node line nor a field line.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines[i].startsWith('\t') ? lines[i].contains(" = ") : lines[i].endsWith(')'),
                     lines[i].constData());
    }

    // A document saved and read back, or with only its display state changed, dumps to the
    // same bytes; a changed field changes the dump in that field's line only.
    void dumpIsStable() {
        SampleTree t = fixtures::makeSampleTree();
        const QByteArray before = dumpOf(*t.tree);

        QTemporaryDir dir;
        // QTemporaryDir removes the directory and the saved file when it goes out of scope.
        const QString path = dir.filePath(QStringLiteral("a.plr"));
        ProgramState state;
        DocumentFile file(state);
        QVERIFY2(file.save(*t.tree, path), qPrintable(file.errorString()));
        auto reread = std::make_shared<NodeTree>();
        QVERIFY2(file.load(path, reread, NodeImages::RootPellor), qPrintable(file.errorString()));
        // Reading back the saved file must give the same bytes, so the dump depends on neither the
        // file format nor the load path.
        QCOMPARE(dumpOf(*reread), before);

        t.rc1->setExpanded(false);
        t.tree->setSelectedNode(t.level);
        // Collapsing a controller and changing the selection leave the dump unchanged.
        QCOMPARE(dumpOf(*t.tree), before);

        objectOf<clsPellorItem>(t.level).m_strEUUnit = QStringLiteral("m");
        const QList<QByteArray> a = before.split('\n');
        const QList<QByteArray> b = dumpOf(*t.tree).split('\n');
        // Changing one field must keep the number of lines, so a line-by-line compare finds only
        // that field's line.
        QCOMPARE(a.size(), b.size());
        QStringList differing;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                differing << QString::fromUtf8(b[i]);
        QCOMPARE(differing, QStringList{QStringLiteral("\tEU Unit = \"m\"")});
    }

    void dumpToUnwritableDevice() {
        SampleTree t = fixtures::makeSampleTree();
        QBuffer readOnly;
        readOnly.open(QIODevice::ReadOnly);
        DocumentDump dump;
        // Expects exactly this warning from the read-only buffer: QTest hides it, and the test
        // fails if it is never emitted.
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
        QVERIFY(!dump.write(*t.tree, readOnly));
        // A failed write must leave a reason in errorString().
        QVERIFY(!dump.errorString().isEmpty());
    }
};

// Returns QTest::qExec's result, which is 0 only when every test function of the class passes.
int runDocumentComparisonTests(int argc, char** argv) {
    TestDocumentComparison test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DocumentComparison.moc"
