// The configuration checks: one broken fixture per check, each found with its id, severity,
// node and arguments, and a clean configuration with no problem.
#include "DocumentFixtures.h"

#include "core/check/ConfigurationCheck.h"
#include "core/check/ProblemReport.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/platform/modLocale.h"
#include "core/robot/RobotCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <functional>

using namespace pellor;
using fixtures::SampleTree;

namespace {

// The node's tag must really be a T; the static_cast does not check this. Callers below pass nodes
// whose type they know from the fixture.
template <class T> T& objectOf(TreeNode* node) {
    return static_cast<T&>(*node->tag());
}

// The sample configuration without its mistakes: RC2 is a plain controller and RC1's
// trigger names its group member by its full name.
SampleTree cleanTree() {
    // The trigger item keyed 1 on RC1 must be a clsPellorTriggerItem, since the
    // dynamic_pointer_cast result is dereferenced.
    SampleTree t = fixtures::makeSampleTree();
    objectOf<clsPellorController>(t.rc2).m_lType = 0;
    auto& rc1 = objectOf<clsPellorController>(t.rc1);
    std::dynamic_pointer_cast<clsPellorTriggerItem>(rc1.m_mapTrigger->item(1))->m_strName =
        QStringLiteral("[G1]Temp");
    return t;
}

// id, severity ("E"/"W"), key, arguments joined by "|".
QString describe(const Problem& p) {
    // For example: "link-self W Engine\RC1\Pressure Pressure".
    return QStringLiteral("%1 %2 %3 %4")
        .arg(p.id, p.severity == Problem::Severity::Error ? QStringLiteral("E") : QStringLiteral("W"),
             p.key, p.args.join(u'|'));
}

// edit is applied to a fresh clean tree. problems lists the describe() lines expected, in the
// order the check returns them.
struct Case {
    const char* name;
    std::function<void(SampleTree&)> edit;
    QStringList problems;
};

// The table is built once, on first call. The _data function and the test reach the same case by
// its index.
const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"clean configuration", [](SampleTree&) {}, {}},
        {"links to a group member, any letter case",
         [](SampleTree& t) {
             // Link entries match case-insensitively, down to the group name, and reach Japanese
             // names in another controller.
             objectOf<clsPellorItem>(t.pressure).LinkItem = QStringLiteral("rc1\\[g1]TEMP, RC2\\温度");
         },
         {}},
        {"unlimited retry count",
         [](SampleTree& t) { objectOf<clsPellorWorkspace>(t.root).m_lRetryCnt = -1; }, {}},
        {"name with a refused character",
         [](SampleTree& t) { t.pressure->setText(QStringLiteral("Pres,sure")); },
         {QStringLiteral("name-rule E Engine\\RC1\\Pressure Pres,sure|,")}},
        {"name that is a number",
         [](SampleTree& t) { t.level->setText(QStringLiteral("1.5")); },
         // Renamed in the tree only: the link to it by its old name is broken too.
         {QStringLiteral("link-missing-item E Engine\\RC1\\Pressure RC2\\温度"),
          QStringLiteral("name-rule E Engine\\RC2\\温度 1.5")}},
        {"group name with a closing bracket",
         [](SampleTree& t) { t.g1->setText(QStringLiteral("G]1")); },
         // The trigger naming [G1]Temp finds no group G1 any more.
         {QStringLiteral("trigger-missing-item E Engine\\RC1 [G1]Temp"),
          QStringLiteral("name-rule E Engine\\RC1\\G1 G]1"),
          QStringLiteral("key-mismatch E Engine\\RC1\\G1 Engine\\RC1\\G1|Engine\\RC1\\G]1")}},
        {"siblings differing in letter case",
         [](SampleTree& t) {
             // A second item is added beside Pressure whose name differs only in case. It is
             // reported as a warning on the newcomer, with both names as arguments.
             auto item = std::make_shared<clsPellorItem>();
             item->Initialize(QStringLiteral("RC1"), QStringLiteral("PRESSURE"));
             t.tree->add(t.rc1, QStringLiteral("Engine\\RC1\\PRESSURE"), QStringLiteral("PRESSURE"))
                 ->setTag(item);
         },
         {QStringLiteral("name-case-duplicate W Engine\\RC1\\PRESSURE PRESSURE|Pressure")}},
        {"item key that is not its full name",
         [](SampleTree& t) { objectOf<clsPellorItem>(t.level).m_strCtrlName = QStringLiteral("RC9"); },
         {QStringLiteral("key-mismatch E Engine\\RC2\\温度 Engine\\RC2\\温度|Engine\\RC9\\温度")}},
        {"link to a missing controller",
         [](SampleTree& t) { objectOf<clsPellorItem>(t.pressure).LinkItem = QStringLiteral("RC9\\X"); },
         {QStringLiteral("link-missing-controller E Engine\\RC1\\Pressure RC9\\X|RC9")}},
        {"link to a missing item, and to a group as if an item",
         [](SampleTree& t) {
             // There are three missing targets: an absent item in RC2, the group G1 named as if it
             // were an item, and a member of a group G2 that does not exist.
             objectOf<clsPellorItem>(t.pressure).LinkItem = QStringLiteral("RC2\\Gone,RC1\\G1,[G2]Temp");
         },
         {QStringLiteral("link-missing-item E Engine\\RC1\\Pressure RC2\\Gone"),
          QStringLiteral("link-missing-item E Engine\\RC1\\Pressure RC1\\G1"),
          QStringLiteral("link-missing-item E Engine\\RC1\\Pressure [G2]Temp")}},
        {"link to an alias item",
         [](SampleTree& t) { objectOf<clsPellorItem>(t.level).m_lType = 1; },
         {QStringLiteral("link-alias-item E Engine\\RC1\\Pressure RC2\\温度")}},
        {"link to itself",
         [](SampleTree& t) { objectOf<clsPellorItem>(t.pressure).LinkItem = QStringLiteral("Pressure"); },
         {QStringLiteral("link-self W Engine\\RC1\\Pressure Pressure")}},
        {"trigger naming a missing item",
         [](SampleTree& t) {
             // The bare name Temp does not find RC1's group member, which the clean tree names as
             // [G1]Temp.
             auto& rc1 = objectOf<clsPellorController>(t.rc1);
             std::dynamic_pointer_cast<clsPellorTriggerItem>(rc1.m_mapTrigger->item(1))->m_strName =
                 QStringLiteral("Temp");
         },
         {QStringLiteral("trigger-missing-item E Engine\\RC1 Temp")}},
        {"trigger naming a missing item while triggers are off",
         [](SampleTree& t) {
             auto& rc1 = objectOf<clsPellorController>(t.rc1);
             // With m_bUseTrigger off, a trigger naming a missing item is not reported.
             rc1.m_bUseTrigger = false;
             std::dynamic_pointer_cast<clsPellorTriggerItem>(rc1.m_mapTrigger->item(1))->m_strName =
                 QStringLiteral("Gone");
         },
         {}},
        {"default controller not in the tree",
         [](SampleTree& t) { objectOf<clsPellorWorkspace>(t.root).m_strDefCtrlName = QStringLiteral("RC7"); },
         {QStringLiteral("default-controller-missing E Engine RC7")}},
        {"negative sampling rate and retry interval",
         [](SampleTree& t) {
             // Each negative value is reported on its own node, with the value as the argument.
             objectOf<clsPellorController>(t.rc2).m_lSamplingRate = -300;
             objectOf<clsPellorWorkspace>(t.root).m_lRetryInterval = -1;
         },
         {QStringLiteral("retry-interval E Engine -1"),
          QStringLiteral("sampling-rate E Engine\\RC2 -300")}},
        {"robot controller whose parameter the robot page cannot read",
         [](SampleTree& t) {
             auto& rc1 = objectOf<clsPellorController>(t.rc1);
             // This parameter text draws a warning, and so does the variable ZZ1, with "0" as its
             // second argument. I100 under this provider draws none.
             rc1.m_strProvider = RobotCatalogue::providerOfModel(0);
             rc1.m_strParam = QStringLiteral("Conn=eth:10.0.0");
             // A variable no kind of its class describes.
             objectOf<clsPellorItem>(t.pressure).m_strVarName = QStringLiteral("ZZ1");
             objectOf<clsPellorItem>(t.temp).m_strVarName = QStringLiteral("I100");
         },
         {QStringLiteral("robot-parameter W Engine\\RC1 Conn=eth:10.0.0"),
          QStringLiteral("robot-variable W Engine\\RC1\\Pressure ZZ1|0")}},
        {"robot controller that reads well",
         [](SampleTree& t) {
             auto& rc1 = objectOf<clsPellorController>(t.rc1);
             // The other provider, this parameter and these variable names draw no problem at all.
             rc1.m_strProvider = RobotCatalogue::providerOfModel(1);
             rc1.m_strParam = QStringLiteral("Server=10.0.0.5");
             objectOf<clsPellorItem>(t.pressure).m_strVarName = QStringLiteral("I100");
             objectOf<clsPellorItem>(t.temp).m_strVarName = QStringLiteral("F7");
         },
         {}},
        {"plain item under an alias controller",
         [](SampleTree& t) { objectOf<clsPellorController>(t.rc2).m_lType = 1; },
         {QStringLiteral("alias-controller-item E Engine\\RC2\\温度 RC2")}},
    };
    return table;
}

} // namespace

class TestConfigurationCheck : public QObject {
    Q_OBJECT

private slots:
    // Rows carry only an index into cases(), so Case does not have to be a QTest data type.
    void findsEachMistake_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << int(i);
    }

    // Every row starts from its own clean tree, so no edit carries over. The lists are joined by
    // newlines, so a mismatch shows both whole lists.
    void findsEachMistake() {
        QFETCH(int, index);
        const Case& c = cases()[size_t(index)];
        SampleTree t = cleanTree();
        c.edit(t);
        QStringList found;
        for (const Problem& p : ConfigurationCheck::check(*t.tree))
            found << describe(p);
        QCOMPARE(found.join(u'\n'), c.problems.join(u'\n'));
    }

    // Checking one node finds what checking the whole tree finds on that node.
    void oneNodeAsTheWholeTree() {
        // Pressure gets two problems: a missing controller and a self link. Renaming the other
        // item to "12" adds a third problem on that other node, which checkNode on Pressure must
        // leave out.
        SampleTree t = cleanTree();
        objectOf<clsPellorItem>(t.pressure).LinkItem = QStringLiteral("RC9\\X,Pressure");
        t.level->setText(QStringLiteral("12"));
        std::vector<Problem> onPressure;
        // checkNode appends to the vector it is given instead of returning one.
        ConfigurationCheck::checkNode(*t.tree, *t.pressure, onPressure);
        std::vector<Problem> all = ConfigurationCheck::check(*t.tree);
        std::vector<Problem> fromAll;
        for (const Problem& p : all)
            if (p.key == t.pressure->key())
                fromAll.push_back(p);
        QCOMPARE(onPressure.size(), size_t(2));
        QVERIFY(onPressure == fromAll);
        QCOMPARE(all.size(), size_t(3));
    }

    void reportTexts() {
        // With the locale set up as shown, the messages come out in the English expected below.
        modLocale texts([] { return 0; });
        texts.InitLocale(1033);
        const Problem p{QStringLiteral("link-missing-item"), Problem::Severity::Error,
                        QStringLiteral("Engine\\RC1\\Temp"), 20206, {QStringLiteral("RC1\\Gone")}};
        // A line reads as severity, key, ": ", then the message with the arguments filled in.
        QCOMPARE(ProblemReport::line(p, texts),
                 QStringLiteral("error Engine\\RC1\\Temp: Link item RC1\\Gone names no item."));
        const Problem w{QStringLiteral("link-self"), Problem::Severity::Warning,
                        QStringLiteral("Engine\\RC1\\Temp"), 20208, {QStringLiteral("Temp")}};
        QCOMPARE(ProblemReport::line(w, texts),
                 QStringLiteral("warning Engine\\RC1\\Temp: Link item Temp is the item itself."));
        // json() gives an array with one object per problem, in the order given, carrying id,
        // severity and message.
        const QJsonArray array = QJsonDocument::fromJson(ProblemReport::json({p, w}, texts)).array();
        QCOMPARE(array.size(), 2);
        QCOMPARE(array[0].toObject().value(u"id").toString(), QStringLiteral("link-missing-item"));
        QCOMPARE(array[0].toObject().value(u"severity").toString(), QStringLiteral("error"));
        QCOMPARE(array[1].toObject().value(u"severity").toString(), QStringLiteral("warning"));
        QCOMPARE(array[1].toObject().value(u"message").toString(),
                 QStringLiteral("Link item Temp is the item itself."));
    }
};

int runConfigurationCheckTests(int argc, char** argv) {
    TestConfigurationCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ConfigurationCheck.moc"
