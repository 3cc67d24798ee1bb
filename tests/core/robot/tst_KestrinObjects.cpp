/*
 * Tests the Kestrin robot classes against an English string table, which initTestCase loads before
 * any test runs. clsKestrinVariable maps class indices, variable names and provider strings to
 * localized texts, and builds tree items either directly or through a member table. clsKestrinCtrl
 * recognizes Kestrin providers and builds controller objects from its name and parameter. Editing
 * goes through a wizard interface: fake wizards record each request and return a preset answer, so
 * the tests can check what is sent and what is taken back. ControlValueRules turns variants into
 * display text and a ticked state.
 */
#include "core/model/ClassInfo.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/modLocale.h"
#include "core/robot/ControlValueRules.h"
#include "core/robot/ControllerWizard.h"
#include "core/robot/VariableWizard.h"
#include "core/robot/clsKestrinCtrl.h"
#include "core/robot/clsKestrinVariable.h"

#include <QTest>

using namespace pellor;

// Registered so pellor::Variant can be used as a QTest data column.
Q_DECLARE_METATYPE(pellor::Variant)

namespace {

// Answers InputShow with a queued result (or a cancel) and keeps the request.
class FakeControllerWizard : public ControllerWizard {
public:
    // Empty by default, which run reports to the caller as a cancel.
    std::optional<Result> answer;
    // The last request passed to run, kept for the test to inspect.
    std::optional<Request> asked;
    std::optional<Result> run(const Request& request) override {
        asked = request;
        return answer;
    }
};

class FakeVariableWizard : public VariableWizard {
public:
    std::optional<Result> answer;
    std::optional<Request> asked;
    std::optional<Result> run(const Request& request) override {
        asked = request;
        return answer;
    }
};

} // namespace

class TestKestrinObjects : public QObject {
    Q_OBJECT

    modLocale locale{[] { return 0; }};

private slots:
    void initTestCase() {
        // 1033 selects the English strings, and the check on text 356 confirms the table loaded
        // before other tests rely on it.
        locale.InitLocale(1033);
        QCOMPARE(locale.CurrentLCID(), 1033);
        QVERIFY(!locale.GetString(356).isEmpty());
    }

    void classNames_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("textId"); // 0: empty name

        // Class indices 0 to 4 map to the consecutive text ids 356 to 360.
        QTest::newRow("controller") << 0 << 356;
        QTest::newRow("task") << 1 << 357;
        QTest::newRow("robot") << 2 << 358;
        QTest::newRow("no variables") << 3 << 359;
        QTest::newRow("program") << 4 << 360;
        // Out-of-range indices give an empty name.
        QTest::newRow("below range") << -1 << 0;
        QTest::newRow("above range") << 5 << 0;
    }
    void classNames() {
        QFETCH(int, index);
        QFETCH(int, textId);
        clsKestrinVariable variable(locale);
        QCOMPARE(variable.GetClassName(index), textId ? locale.GetString(textId) : QString());
        // GetClassIndex reverses GetClassName for every valid index.
        if (textId)
            QCOMPARE(variable.GetClassIndex(variable.GetClassName(index)), index);
    }

    void classIndexOfUnknownNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("not a class name") << "Nonsense";
        QTest::newRow("empty") << "";
        // Names must match exactly: another letter case or a trailing space is unknown and yields
        // 0.
        QTest::newRow("other letter case") << locale.GetString(357).toUpper();
        QTest::newRow("with a space") << locale.GetString(360) + u' ';
    }
    void classIndexOfUnknownNames() {
        QFETCH(QString, name);
        // Unknown names give 0, the same index as the controller class.
        QCOMPARE(clsKestrinVariable(locale).GetClassIndex(name), 0);
    }

    void varType_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("integer") << "I3" << 3;
        QTest::newRow("integer lower case") << "i3" << 3;
        QTest::newRow("float") << "F1" << 7;
        QTest::newRow("double") << "D2" << 8;
        QTest::newRow("string") << "S9" << 9;
        QTest::newRow("vector") << "V1" << 0;
        // A name starting with IO is not taken as an integer, and names of other kinds, including
        // @ names, give 0.
        QTest::newRow("IO is not I") << "IO5" << 0;
        QTest::newRow("no kind") << "X" << 0;
        QTest::newRow("@ name") << "@MODE" << 0;
    }
    void varType() {
        QFETCH(QString, name);
        QFETCH(int, type);
        QCOMPARE(clsKestrinVariable::GetVarType(name), type);
    }

    void informationByModel_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("classIndex");
        QTest::addColumn<int>("textId"); // 0: empty text

        // A provider ending in Palisk, in any letter case, selects the Palisk texts. Any other
        // provider, including an empty one, uses the Tarvik texts.
        QTest::newRow("Palisk") << "QuarnProv.KESTRIN.Palisk" << "WDIn4" << 0 << 374;
        QTest::newRow("Palisk in other letter case")
            << "quarnprov.kestrin.PALISK" << "WDIn4" << 0 << 374;
        QTest::newRow("Tarvik") << "QuarnProv.KESTRIN.Tarvik" << "WDIn4" << 0 << 0;
        QTest::newRow("Tarvik integer") << "QuarnProv.KESTRIN.Tarvik" << "I12" << 0 << 469;
        QTest::newRow("no provider is Tarvik") << "" << "I12" << 0 << 469;
        // Information texts exist only for some classes; class 3 gives none.
        QTest::newRow("class 3") << "QuarnProv.KESTRIN.Palisk" << "I12" << 3 << 0;
    }
    void informationByModel() {
        QFETCH(QString, provider);
        QFETCH(QString, name);
        QFETCH(int, classIndex);
        QFETCH(int, textId);
        clsKestrinVariable variable(locale);
        variable.m_strProvider = provider;
        // A text id of 0 means an empty result, and a non-zero id must give a text that is not
        // empty, so a missing string cannot pass as an expected empty.
        const QString expected = textId ? locale.GetString(textId) : QString();
        QCOMPARE(variable.VariableInfo(name, classIndex), expected);
        if (textId)
            QVERIFY(!expected.isEmpty());
    }

    void fixedInformationTexts() {
        clsKestrinVariable variable(locale);
        // Some @ names have fixed texts that do not come from the string table.
        QCOMPARE(variable.GetVariableInfo("@MAKER_NAME", 0), QStringLiteral("KESTRIN CORPORATION"));
        QCOMPARE(variable.GetVariableInfo("@TYPE", 0), QStringLiteral("Palisk Controller"));
        QCOMPARE(variable.GetVariableInfo("@TYPE", 2), locale.GetString(410));
        // The Tarvik variant gives a different text for the same name and class.
        QCOMPARE(variable.GetVariableInfoTarvik("@TYPE", 2), locale.GetString(520));
    }

    void addNodeAndNewItems() {
        clsKestrinVariable variable(locale);
        variable.ItemName = "Status";
        variable.VarName = "@STATUS";
        variable.SystemType = 1;
        variable.ObjectText = "PRO1";

        const auto plain = variable.CreateItem("Robot1");
        QCOMPARE(plain->m_strItemName, QStringLiteral("Status"));
        QCOMPARE(plain->m_strCtrlName, QStringLiteral("Robot1"));
        QVERIFY(!plain->IsGroupMember);
        QCOMPARE(plain->m_strVarName, QStringLiteral("@STATUS"));
        QCOMPARE(plain->m_lSystemType, 1);
        QCOMPARE(plain->m_strSysObjName, QStringLiteral("PRO1"));
        QCOMPARE(plain->FullName(), QStringLiteral("Engine\\Robot1\\Status"));

        // With a group, the item name gets a bracketed group prefix and the group becomes a level
        // in the full path.
        const auto member = variable.CreateItem("Robot1", "Cell");
        QCOMPARE(member->m_strItemName, QStringLiteral("[Cell]Status"));
        QVERIFY(member->IsGroupMember);
        QCOMPARE(member->m_strVarName, QStringLiteral("@STATUS"));
        QCOMPARE(member->FullName(), QStringLiteral("Engine\\Robot1\\Cell\\Status"));
    }

    // The values of an edit go through the item's member table and set what AddNode sets.
    void fieldValuesSetTheSameMembers() {
        clsKestrinVariable variable(locale);
        variable.VarName = "IO15";
        variable.SystemType = 4;
        variable.ObjectText = "MAIN.PAC";
        clsPellorItem viaTable;
        // Starts with a different value, so the loop has to overwrite it for the final comparisons
        // to pass.
        viaTable.m_strSysObjName = "old";
        const ClassInfo& info = clsPellorItem::staticClassInfo();
        // Every field value must name a writable member of the item's class table and be accepted
        // by its setter.
        for (const SetObjectFields::Value& v : variable.FieldValues()) {
            const MemberInfo* member = info.find(v.member);
            QVERIFY2(member && member->set && !member->readOnly, v.member.data());
            QVERIFY(member->set(viaTable, v.value));
        }
        clsPellorItem direct;
        // AddNode fills a second item directly, and both items must end up with the same values.
        variable.AddNode(direct);
        QCOMPARE(viaTable.m_strVarName, direct.m_strVarName);
        QCOMPARE(viaTable.m_lSystemType, direct.m_lSystemType);
        QCOMPARE(viaTable.m_strSysObjName, direct.m_strSysObjName);
        QCOMPARE(direct.m_strSysObjName, QStringLiteral("MAIN.PAC"));
    }

    void variableInputShow() {
        FakeVariableWizard wizard;
        clsKestrinVariable variable(locale, &wizard);
        variable.ItemName = "Old";
        variable.VarName = "I1";
        variable.SystemType = 0;
        variable.ObjectText = "";
        variable.m_strProvider = "QuarnProv.KESTRIN.Tarvik";

        // Cancelled: nothing changes.
        QVERIFY(!variable.InputShow(1, true));
        QVERIFY(wizard.asked);
        QCOMPARE(wizard.asked->showPage, 1);
        QVERIFY(wizard.asked->only);
        QCOMPARE(wizard.asked->varName, QStringLiteral("I1"));
        QCOMPARE(wizard.asked->provider, QStringLiteral("QuarnProv.KESTRIN.Tarvik"));
        QCOMPARE(variable.ItemName, QStringLiteral("Old"));

        // A returned result is copied into all four variable fields, and InputShow returns true.
        wizard.answer = VariableWizard::Result{"New", "@START", 1, "PRO1"};
        QVERIFY(variable.InputShow(0, false));
        QCOMPARE(wizard.asked->showPage, 0);
        QVERIFY(!wizard.asked->only);
        QCOMPARE(variable.ItemName, QStringLiteral("New"));
        QCOMPARE(variable.VarName, QStringLiteral("@START"));
        QCOMPARE(variable.SystemType, 1);
        QCOMPARE(variable.ObjectText, QStringLiteral("PRO1"));

        // Without a wizard, InputShow returns false and changes nothing.
        clsKestrinVariable noWizard(locale);
        noWizard.VarName = "I1";
        QVERIFY(!noWizard.InputShow(0, false));
        QCOMPARE(noWizard.VarName, QStringLiteral("I1"));
    }

    void checkProvider_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<bool>("robot");
        QTest::addColumn<int>("providerType");
        QTest::newRow("Palisk") << "QuarnProv.KESTRIN.Palisk" << true << 0;
        // Provider names match without regard to case. Only the Palisk provider gives type 0, and
        // every other provider, robot or not, gives 1.
        QTest::newRow("Palisk lower case") << "quarnprov.kestrin.palisk" << true << 0;
        QTest::newRow("Tarvik") << "QuarnProv.KESTRIN.Tarvik" << true << 1;
        QTest::newRow("other") << "QuarnProv.OPC" << false << 1;
        QTest::newRow("empty") << "" << false << 1;
    }
    void checkProvider() {
        QFETCH(QString, provider);
        QFETCH(bool, robot);
        QFETCH(int, providerType);
        clsPellorController ctrl;
        ctrl.m_strProvider = provider;
        QCOMPARE(clsKestrinCtrl::CheckKestrinProvider(ctrl), robot);
        QCOMPARE(clsKestrinCtrl::ProviderTypeOf(ctrl), providerType);
    }

    void controllerAddNode_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("provider");
        QTest::newRow("Palisk") << 0 << "QuarnProv.KESTRIN.Palisk";
        QTest::newRow("Tarvik") << 1 << "QuarnProv.KESTRIN.Tarvik";
        // A model other than 0 produces the Tarvik provider string.
        QTest::newRow("unknown model") << 7 << "QuarnProv.KESTRIN.Tarvik";
    }
    void controllerAddNode() {
        QFETCH(int, model);
        QFETCH(QString, provider);
        clsKestrinCtrl robot;
        // Spaces are kept, so the name is copied to both name fields without trimming.
        robot.CtrlName = " Arm 1 ";
        robot.Parameter = "Conn=eth:10.0.0.5";
        robot.m_lProviderType = model;
        const auto ctrl = robot.CreateController(1);
        QCOMPARE(ctrl->m_strCtrlName, QStringLiteral(" Arm 1 "));
        QCOMPARE(ctrl->RSQLCtrlName, QStringLiteral(" Arm 1 "));
        QCOMPARE(ctrl->m_strProvider, provider);
        QCOMPARE(ctrl->m_strParam, QStringLiteral("Conn=eth:10.0.0.5"));
        QCOMPARE(ctrl->m_lType, 1);
        // CreateController also creates the trigger map.
        QVERIFY(ctrl->m_mapTrigger);
    }

    void controllerInputShow() {
        FakeControllerWizard wizard;
        clsKestrinCtrl robot(&wizard);
        robot.CtrlName = "Arm";
        robot.Parameter = "Server=1.2.3.4";
        robot.m_lProviderType = 1;

        // Cancelled: the wizard receives the current parameter and provider type, and the robot
        // keeps them.
        QVERIFY(!robot.InputShow(1, true));
        QCOMPARE(wizard.asked->showPage, 1);
        QVERIFY(wizard.asked->only);
        QCOMPARE(wizard.asked->providerType, 1);
        QCOMPARE(wizard.asked->parameter, QStringLiteral("Server=1.2.3.4"));
        QCOMPARE(robot.Parameter, QStringLiteral("Server=1.2.3.4"));

        // An accepted answer replaces the name, the parameter and the provider type.
        wizard.answer = ControllerWizard::Result{"Arm2", "Conn=com:3:9600:N:8:1", 0};
        QVERIFY(robot.InputShow(0, false));
        QCOMPARE(robot.CtrlName, QStringLiteral("Arm2"));
        QCOMPARE(robot.Parameter, QStringLiteral("Conn=com:3:9600:N:8:1"));
        QCOMPARE(robot.m_lProviderType, 0);

        clsKestrinCtrl noWizard;
        QVERIFY(!noWizard.InputShow(0, false));
    }

    void controlValues_data() {
        QTest::addColumn<Variant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ticks");
        QTest::newRow("True") << Variant(true) << "True" << true;
        QTest::newRow("False") << Variant(false) << "False" << false;
        QTest::newRow("non-zero number") << Variant(qint32(5)) << "5" << true;
        // A number ticks when it is non-zero, and its text is the plain number.
        QTest::newRow("zero") << Variant(qint16(0)) << "0" << false;
        // Fractions are written without a leading zero.
        QTest::newRow("fraction") << Variant(0.5f) << ".5" << true;
        // Text ticks only when it reads as a non-zero number, so "300" ticks and "abc" does not.
        QTest::newRow("number text") << Variant(QStringLiteral("300")) << "300" << true;
        QTest::newRow("other text") << Variant(QStringLiteral("abc")) << "abc" << false;
        QTest::newRow("empty") << Variant() << "" << false;
        // Both the empty and the nothing variant give empty text and no tick.
        QTest::newRow("nothing") << Variant::nothing() << "" << false;
    }
    void controlValues() {
        QFETCH(Variant, value);
        QFETCH(QString, text);
        QFETCH(bool, ticks);
        QCOMPARE(ControlValueRules::textOf(value), text);
        QCOMPARE(ControlValueRules::ticks(value), ticks);
    }
};

// Returns QTest::qExec's result, zero only when every test in the class passed.
int runKestrinObjectsTests(int argc, char** argv) {
    TestKestrinObjects t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_KestrinObjects.moc"
