/*
 * Tests the robot controller and variable property pages on their own, with fake wizards in place
 * of the dialogs. Each page is filled by print from a clsPellorController, plus a clsPellorItem
 * for variables, and is read back through its accessors, its notice label, its enabled state and
 * its accessibility text. A controller with a non-KESTRIN provider, or none at all, leaves a page
 * cleared and disabled, showing a locale notice. Edit buttons send a Request to the wizard. On a
 * Result, the page updates itself and emits a signal. The controller page leaves the object
 * unchanged. The variable test applies the values with SetObjectFields as one undo step.
 */
#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/commands/AddNode.h"
#include "core/document/commands/SetObjectFields.h"
#include "core/model/NodeTree.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/modLocale.h"
#include "core/robot/ControllerWizard.h"
#include "core/robot/VariableWizard.h"
#include "core/robot/clsKestrinCtrl.h"
#include "core/robot/clsKestrinVariable.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/pages/RobotControllerPage.h"
#include "gui/pages/RobotVariablePage.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace pellor;

namespace {

// Records the last request and returns the preset answer; an empty answer acts as a cancelled
// wizard.
class FakeControllerWizard : public ControllerWizard {
public:
    std::optional<Result> answer;
    std::optional<Request> asked;
    std::optional<Result> run(const Request& request) override {
        asked = request;
        return answer;
    }
};

// Same as the controller fake, but for the variable wizard's Request and Result.
class FakeVariableWizard : public VariableWizard {
public:
    std::optional<Result> answer;
    std::optional<Request> asked;
    std::optional<Result> run(const Request& request) override {
        asked = request;
        return answer;
    }
};

// Builds a disabled controller named Arm with a fixed parameter and a sampling rate of 250. Only
// the provider varies, so the provider alone decides how a page treats it.
std::shared_ptr<clsPellorController> controllerOf(const QString& provider) {
    auto ctrl = std::make_shared<clsPellorController>();
    ctrl->Initialize("Arm");
    ctrl->m_strProvider = provider;
    ctrl->m_strParam = "Conn=eth:10.0.0.5";
    ctrl->m_lSamplingRate = 250;
    ctrl->m_bEnabled = false;
    return ctrl;
}

} // namespace

class TestRobotPages : public QObject {
    Q_OBJECT

    modLocale locale{[] { return 0; }};

private slots:
    // Runs once before the other slots, so every GetString comparison below uses the strings of
    // LCID 1033.
    void initTestCase() {
        locale.InitLocale(1033);
        QCOMPARE(locale.CurrentLCID(), 1033);
    }

    void controllerPageShowsARobotController() {
        clsKestrinCtrl robot;
        RobotControllerPage page(locale, &robot);
        // The provider is given in lower case and is still accepted as a robot controller, so the
        // match ignores case.
        const auto ctrl = controllerOf("quarnprov.kestrin.palisk");
        page.print(ctrl.get(), "Arm");
        QVERIFY(page.isRobotController());
        QCOMPARE(page.ControllerName(), QStringLiteral("Arm"));
        QVERIFY(!page.ControllerEnabled());
        QCOMPARE(page.ConnectParameter(), QStringLiteral("Conn=eth:10.0.0.5"));
        // The sampling rate is read back as text, 250 becoming "250".
        QCOMPARE(page.SamplingRate(), QStringLiteral("250"));
        QVERIFY(page.notice()->text().isEmpty());
        QVERIFY(page.editButton()->isEnabled());
        QVERIFY(page.samplingBox()->isEnabled());
        QCOMPARE(page.enabledBox()->text(), QStringLiteral("Controller Enabled"));
    }

    // The page is built without a robot object. A Tarvik controller is printed first so that
    // leftovers from it can be checked after the Modbus one.
    void controllerPageRefusesOtherControllers() {
        RobotControllerPage page(locale, nullptr);
        const auto robot = controllerOf("QuarnProv.KESTRIN.Tarvik");
        page.print(robot.get(), "Arm");
        const auto other = controllerOf("QuarnProv.Modbus");
        page.print(other.get(), "Plc");
        QVERIFY(!page.isRobotController());
        QCOMPARE(page.notice()->text(), locale.GetString(351));
        QVERIFY(page.ControllerName().isEmpty()); // the values of the last controller are gone
        QVERIFY(page.ConnectParameter().isEmpty());
        QVERIFY(!page.enabledBox()->isEnabled());
        QVERIFY(!page.editButton()->isEnabled());
        QVERIFY(!page.samplingBox()->isEnabled());
        // A null controller gets the same refusal notice, 351.
        page.print(nullptr, QString());
        QCOMPARE(page.notice()->text(), locale.GetString(351));
    }

    void controllerPageEdit() {
        FakeControllerWizard wizard;
        clsKestrinCtrl robot(&wizard);
        RobotControllerPage page(locale, &robot);
        QSignalSpy edited(&page, &RobotControllerPage::parameterEdited);
        const auto ctrl = controllerOf("QuarnProv.KESTRIN.Tarvik");
        page.print(ctrl.get(), "Arm");

        // With no answer set, the wizard is cancelled, yet the request still opens on page 1 with
        // the only flag set. It carries provider type 1 for Tarvik and the printed name and
        // parameter. No signal is emitted.
        page.editButton()->click(); // cancelled
        QVERIFY(wizard.asked);
        QCOMPARE(wizard.asked->showPage, 1);
        QVERIFY(wizard.asked->only);
        QCOMPARE(wizard.asked->providerType, 1);
        QCOMPARE(wizard.asked->ctrlName, QStringLiteral("Arm"));
        QCOMPARE(wizard.asked->parameter, QStringLiteral("Conn=eth:10.0.0.5"));
        QCOMPARE(edited.count(), 0);

        wizard.answer = ControllerWizard::Result{"Arm", "Server=10.0.0.9", 1};
        page.editButton()->click();
        QCOMPARE(page.ConnectParameter(), QStringLiteral("Server=10.0.0.9"));
        QCOMPARE(edited.count(), 1);
        // The page shows the new parameter and emits parameterEdited, but the controller object
        // keeps its old value.
        QCOMPARE(ctrl->m_strParam, QStringLiteral("Conn=eth:10.0.0.5")); // applied later

        wizard.answer = ControllerWizard::Result{"Arm", "", 1};
        // An empty parameter in the result leaves the previously shown parameter in place.
        page.editButton()->click(); // an empty parameter is not shown
        QCOMPARE(page.ConnectParameter(), QStringLiteral("Server=10.0.0.9"));
    }

    // Each row pairs a provider with the locale string id expected as the info text for I12 in
    // class 0: 362 for Palisk, 469 for Tarvik.
    void variablePageShowsTheControllersCatalogue_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<int>("infoId");
        QTest::newRow("Palisk") << "QuarnProv.KESTRIN.Palisk" << 362;
        QTest::newRow("Tarvik") << "QuarnProv.KESTRIN.Tarvik" << 469;
    }
    void variablePageShowsTheControllersCatalogue() {
        QFETCH(QString, provider);
        QFETCH(int, infoId);
        clsKestrinVariable robot(locale);
        RobotVariablePage page(locale, &robot);
        const auto ctrl = controllerOf(provider);
        clsPellorItem item;
        item.Initialize("Arm", "Counter");
        item.m_strVarName = "I12";
        item.m_lSystemType = 0;
        item.m_bEnabled = true;
        page.print(&item, "Counter", ctrl.get());
        QVERIFY(page.isRobotVariable());
        QCOMPARE(page.ItemName(), QStringLiteral("Counter"));
        QVERIFY(page.VariableEnabled());
        QCOMPARE(page.VariableName(), QStringLiteral("I12"));
        // System type 0 shows class index 0 with the text of string 356.
        QCOMPARE(page.ClassText(), locale.GetString(356));
        QCOMPARE(page.ClassIndex(), 0);
        QCOMPARE(page.VariableInfo(), locale.GetString(infoId));
        QVERIFY(page.notice()->text().isEmpty());
        // After print, the robot object's m_strProvider is still empty.
        QVERIFY(robot.m_strProvider.isEmpty()); // showing changes nothing in the robot object
    }

    // A screen reader names each value label by its caption and reads the value shown.
    void valueLabelsExposeTheirValues() {
        // Both pages show the same Palisk controller, and the item adds the object name PRO1, so
        // every value label has a non-empty value.
        clsKestrinCtrl robotCtrl;
        RobotControllerPage ctrlPage(locale, &robotCtrl);
        clsKestrinVariable robotVar(locale);
        RobotVariablePage varPage(locale, &robotVar);
        const auto ctrl = controllerOf("QuarnProv.KESTRIN.Palisk");
        clsPellorItem item;
        item.Initialize("Arm", "Counter");
        item.m_strVarName = "I12";
        item.m_strSysObjName = "PRO1";
        ctrlPage.print(ctrl.get(), "Arm");
        varPage.print(&item, "Counter", ctrl.get());
        // Each case gives a page, the object name of a value label, the string id of its caption
        // and the value it should show.
        const struct {
            QWidget* page;
            const char* label;
            int caption;
            QString value;
        } cases[] = {
            {&ctrlPage, "lblCtrl_16", 3072, "Arm"},
            {&ctrlPage, "lblKestrinParam", 3076, "Conn=eth:10.0.0.5"},
            {&varPage, "lblItem_18", 3069, "Counter"},
            {&varPage, "lblKestrinClass", 3070, locale.GetString(356)},
            {&varPage, "lblKestrinVarName", 3071, "I12"},
            {&varPage, "lblKestrinObjName", 3079, "PRO1"},
            {&varPage, "lblKestrinVarInfo", 3078, locale.GetString(362)},
        };
        for (const auto& c : cases) {
            auto* label = c.page->findChild<QLabel*>(QString::fromUtf8(c.label));
            QVERIFY2(label, c.label);
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
            QVERIFY2(reader, c.label);
            // The accessible name is the caption string passed through
            // AccessibleNames::fromCaption; the description must equal the shown value.
            QCOMPARE(reader->text(QAccessible::Name), AccessibleNames::fromCaption(locale.GetString(c.caption)));
            // Guards the case table, so that comparing the description against an empty value
            // cannot pass trivially.
            QVERIFY(!c.value.isEmpty());
            QCOMPARE(reader->text(QAccessible::Description), c.value);
        }
        // The description follows the value.
        ctrlPage.print(controllerOf("QuarnProv.Modbus").get(), "Plc");
        // After a refused controller, the parameter label's description is empty, because the page
        // clears its values.
        QVERIFY(QAccessible::queryAccessibleInterface(ctrlPage.parameterValue())->text(QAccessible::Description).isEmpty());
    }

    void variablePageRefusesOtherControllers() {
        clsKestrinVariable robot(locale);
        RobotVariablePage page(locale, &robot);
        const auto ctrl = controllerOf("QuarnProv.Modbus");
        clsPellorItem item;
        item.Initialize("Plc", "Counter");
        page.print(&item, "Counter", ctrl.get());
        QVERIFY(!page.isRobotVariable());
        // The variable page refuses with string 352, while the controller page uses 351.
        QCOMPARE(page.notice()->text(), locale.GetString(352));
        QVERIFY(page.ItemName().isEmpty());
        QVERIFY(!page.editButton()->isEnabled());
        QVERIFY(!page.enabledBox()->isEnabled());
    }

    // An Edit writes the item at once as one undoable step.
    void variablePageEditIsOneUndoStep() {
        ProgramState state;
        ConfigDocument doc(state);
        // The document must be created before any command is pushed onto it.
        QVERIFY(doc.newDocument(22));
        auto ctrl = std::make_shared<clsPellorController>();
        ctrl->Initialize("Arm");
        ctrl->m_strProvider = "QuarnProv.KESTRIN.Tarvik";
        // The controller and the item are added as two separate undo steps. The item ends up at
        // the key Engine\Arm\Counter.
        doc.push(new AddNode(doc, ctrl, "add"));
        auto item = std::make_shared<clsPellorItem>();
        item->Initialize("Arm", "Counter");
        item->m_strVarName = "I12";
        doc.push(new AddNode(doc, item, "add"));
        TreeNode* node = doc.nodes().nodeByKey("Engine\\Arm\\Counter");
        QVERIFY(node);

        FakeVariableWizard wizard;
        clsKestrinVariable robot(locale, &wizard);
        RobotVariablePage page(locale, &robot);
        page.print(item.get(), node->text(), ctrl.get());
        QSignalSpy edited(&page, &RobotVariablePage::variableEdited);
        // The page only emits variableEdited; this connection turns each emission into one
        // SetObjectFields command built from EditValues.
        QObject::connect(&page, &RobotVariablePage::variableEdited, &page, [&] {
            doc.push(new SetObjectFields(doc, *node, page.EditValues(), "edit"));
        });

        // The answer carries the variable name Tool3 and class 2; its other two fields are empty.
        wizard.answer = VariableWizard::Result{"", "Tool3", 2, ""};
        page.editButton()->click();
        // The request holds the item's current name and system type, plus the controller's
        // provider.
        QCOMPARE(wizard.asked->varName, QStringLiteral("I12"));
        QCOMPARE(wizard.asked->systemType, 0);
        QCOMPARE(wizard.asked->provider, QStringLiteral("QuarnProv.KESTRIN.Tarvik"));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(page.VariableName(), QStringLiteral("Tool3"));
        // Class 2 shows string 358 as its class text and 532 as its info text.
        QCOMPARE(page.ClassText(), locale.GetString(358));
        QCOMPARE(page.VariableInfo(), locale.GetString(532));
        // The item itself changed only through the pushed command.
        QCOMPARE(item->m_strVarName, QStringLiteral("Tool3"));
        QCOMPARE(item->m_lSystemType, 2);

        // Undo steps back exactly one index, restoring I12 and system type 0.
        const int steps = doc.undoStack().index();
        doc.undoStack().undo();
        QCOMPARE(doc.undoStack().index(), steps - 1);
        QCOMPARE(item->m_strVarName, QStringLiteral("I12"));
        QCOMPARE(item->m_lSystemType, 0);
        QVERIFY(doc.nodes().nodeByKey("Engine\\Arm\\Counter")); // the add is a separate step

        // An empty answer cancels the wizard, so no signal is emitted and no step is pushed.
        wizard.answer.reset();
        page.editButton()->click(); // cancelled: no step
        QCOMPARE(edited.count(), 1);
    }
};

// Runs the page tests with the shared arguments and returns their failure count.
int runRobotPagesTests(int argc, char** argv) {
    TestRobotPages t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_RobotPages.moc"
