// The wizards as the KESTRIN add commands run them: a controller and its variables added
// through the real windows, each add pushed as one undoable step.
#include "ScriptedPrompter.h"
#include "WizardDriver.h"
#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/commands/AddNode.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/modLocale.h"
#include "core/robot/clsKestrinCtrl.h"
#include "core/robot/clsKestrinVariable.h"
#include "gui/wizards/AddControllerWizard.h"
#include "gui/wizards/AddVariableWizard.h"
#include "gui/wizards/frmAddController.h"
#include "gui/wizards/frmAddVariable.h"
#include "gui/wizards/uctIPAddressCtrl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>

using namespace pellor;
using wizardtest::child;
using wizardtest::whenShown;

namespace {

// One variable add: the item name typed on page 0, the class index, kind and number chosen on page
// 1, the task or program text, and varName, the variable name the finished item must carry.
struct Variable {
    QString itemName;
    int classIndex;
    QString kind;
    QString number;
    QString objectText;
    QString varName; // expected
};

// The editor's side: a document, the robot objects with the real wizards.
struct Session {
    ProgramState state;
    ConfigDocument doc{state};
    ScriptedPrompter prompter;
    const modLocale& locale;
    AddControllerWizard controllerWizard;
    AddVariableWizard variableWizard;
    // Members are built in declaration order, so both wizards already exist when these two objects
    // take pointers to them; moving a wizard below its user would hand over an unbuilt object.
    clsKestrinCtrl kestrinCtrl{&controllerWizard};
    clsKestrinVariable kestrinVariable;

    // The controller wizard gets a fixed list of three ports instead of the machine's, so the port
    // page offers the same entries on any test machine.
    explicit Session(const modLocale& l)
        : locale(l), controllerWizard(l, prompter, nullptr,
                                      [] {
                                          return SerialPortNumbering::ports(
                                              {"/dev/ttyS0", "/dev/ttyS2", "/dev/ttyUSB0"});
                                      }),
          variableWizard(l, prompter), kestrinVariable(l, &variableWizard) {
        doc.newDocument(22);
        // Emptied so that later counts see only the test's own adds: one controller plus four
        // variables gives the 5 checked below.
        doc.undoStack().clear();
    }

    // Runs one variable add: picks the provider, scripts the window, runs the wizard, then builds
    // and pushes the item. Returns null and pushes nothing when the wizard is not finished.
    std::shared_ptr<clsPellorItem> addVariable(const QString& ctrlName, const Variable& v) {
        // The kind lists depend on the provider, so it is set before the window opens; the
        // existence check is needed because providerOf dereferences the node unchecked, and
        // without that controller the provider stays empty.
        kestrinVariable.m_strProvider =
            doc.nodes().nodeByKey("Engine\\" + ctrlName) ? providerOf(ctrlName) : QString();
        // Registered before InputShow opens the window; the handler copies v, fills page 0, clicks
        // Next, fills page 1 and clicks Next again to finish.
        whenShown<frmAddVariable>([v](frmAddVariable* w) {
            QTest::keyClicks(child<QLineEdit>(w, "txtVarName"), v.itemName);
            child<QPushButton>(w, "cmdNext")->click();
            child<QComboBox>(w, "cmbClass")->setCurrentIndex(v.classIndex);
            auto* kinds = child<QComboBox>(w, "cmbVariableType");
            kinds->setCurrentIndex(kinds->findText(v.kind));
            QTest::keyClicks(child<QLineEdit>(w, "txtVariableNo"), v.number);
            // Class 1 takes its object in the task box, every other class in the program box; an
            // empty objectText types nothing.
            QTest::keyClicks(child<QLineEdit>(w, v.classIndex == 1 ? "txtTaskName" : "txtProgName"),
                             v.objectText);
            child<QPushButton>(w, "cmdNext")->click();
        });
        if (!kestrinVariable.InputShow(0, false))
            return nullptr;
        auto item = kestrinVariable.CreateItem(ctrlName);
        // One AddNode per item is what makes each add a single undo step.
        doc.push(new AddNode(doc, item, "add item"));
        return item;
    }

    // Needs a node keyed Engine\ctrlName; a tag that is not a clsPellorController gives an empty
    // provider.
    QString providerOf(const QString& ctrlName) const {
        auto* node = doc.nodes().nodeByKey("Engine\\" + ctrlName);
        auto* ctrl = dynamic_cast<clsPellorController*>(node->tag().get());
        return ctrl ? ctrl->m_strProvider : QString();
    }
};

} // namespace

// Each test builds its own Session, so no document or undo history carries over between tests.
class TestRobotWizardRuns : public QObject {
    Q_OBJECT

    modLocale locale{[] { return 0; }};

private slots:
    void initTestCase() {
        locale.InitLocale(1033);
        QCOMPARE(locale.CurrentLCID(), 1033);
    }

    // Worked example: optProvider_0 starts checked, and COM3 with baud index 2 finishes as
    // Conn=com:3:38400:N:8:1.
    void paliskControllerOverSerialWithVariables() {
        Session s(locale);
        whenShown<frmAddController>([](frmAddController* w) {
            QVERIFY(child<QRadioButton>(w, "optProvider_0")->isChecked());
            QTest::keyClicks(child<QLineEdit>(w, "txtCtrlName"), "Arm 1");
            child<QPushButton>(w, "cmdNext")->click();
            child<QRadioButton>(w, "optDevice_1")->click();
            auto* ports = child<QComboBox>(w, "cmbPort");
            QCOMPARE(ports->count(), 3);
            ports->setCurrentIndex(ports->findText("COM3"));
            child<QComboBox>(w, "cmbBaudRate")->setCurrentIndex(2);
            child<QPushButton>(w, "cmdNext")->click();
        });
        // InputShow(0, false) starts on page 0 as an add; true means the wizard was finished, and
        // only then does CtrlName hold the typed name.
        QVERIFY(s.kestrinCtrl.InputShow(0, false));
        QCOMPARE(s.kestrinCtrl.CtrlName, QStringLiteral("Arm 1"));
        auto ctrl = s.kestrinCtrl.CreateController();
        s.doc.push(new AddNode(s.doc, ctrl, "add controller"));
        QVERIFY(s.doc.nodes().nodeByKey("Engine\\Arm 1"));
        QCOMPARE(ctrl->m_strCtrlName, QStringLiteral("Arm 1"));
        QCOMPARE(ctrl->m_strProvider, QStringLiteral("QuarnProv.KESTRIN.Palisk"));
        QCOMPARE(ctrl->m_strParam, QStringLiteral("Conn=com:3:38400:N:8:1"));

        const Variable variables[] = {
            {"Counter", 0, "I", "12", "", "I12"},
            {"Clock", 0, "@CURRENT_TIME", "", "", "@CURRENT_TIME"},
            {"Status", 1, "@STATUS", "", "PRO1", "@STATUS"},
            {"Loaded", 4, "@ACTIVE", "", "MAIN.PAC", "@ACTIVE"},
        };
        for (const Variable& v : variables) {
            auto item = s.addVariable("Arm 1", v);
            QVERIFY2(item, qPrintable(v.itemName));
            QVERIFY(s.doc.nodes().nodeByKey("Engine\\Arm 1\\" + v.itemName));
            QCOMPARE(item->m_strCtrlName, QStringLiteral("Arm 1"));
            QCOMPARE(item->m_strVarName, v.varName);
            QCOMPARE(item->m_lSystemType, v.classIndex);
            QCOMPARE(item->m_strSysObjName, v.objectText);
        }
        // None of the five runs raised a message box.
        QVERIFY(s.prompter.asked().isEmpty());

        // Every add is one step.
        QCOMPARE(s.doc.undoStack().count(), 5);
        // Undo takes back only the last add, the Loaded variable; Status, added before it, stays.
        s.doc.undoStack().undo();
        QVERIFY(!s.doc.nodes().nodeByKey("Engine\\Arm 1\\Loaded"));
        QVERIFY(s.doc.nodes().nodeByKey("Engine\\Arm 1\\Status"));
    }

    // The second provider has no serial device, and its address is written as Server= rather than
    // Conn=.
    void tarvikControllerWithVariables() {
        Session s(locale);
        whenShown<frmAddController>([](frmAddController* w) {
            child<QRadioButton>(w, "optProvider_1")->click();
            QTest::keyClicks(child<QLineEdit>(w, "txtCtrlName"), "Cell");
            child<QPushButton>(w, "cmdNext")->click();
            QVERIFY(child<QRadioButton>(w, "optDevice_1")->isHidden());
            auto* ip = child<uctIPAddressCtrl>(w, "uctIPAddr");
            // Cleared and focused on its first field because typeKeys is given no target widget.
            ip->Clear();
            ip->SetFieldFocus(0);
            wizardtest::typeKeys("10.0.0.5");
            child<QPushButton>(w, "cmdNext")->click();
        });
        QVERIFY(s.kestrinCtrl.InputShow(0, false));
        QCOMPARE(s.kestrinCtrl.m_lProviderType, 1);
        auto ctrl = s.kestrinCtrl.CreateController();
        s.doc.push(new AddNode(s.doc, ctrl, "add controller"));
        QCOMPARE(ctrl->m_strCtrlName, QStringLiteral("Cell"));
        QCOMPARE(ctrl->m_strProvider, QStringLiteral("QuarnProv.KESTRIN.Tarvik"));
        QCOMPARE(ctrl->m_strParam, QStringLiteral("Server=10.0.0.5"));

        const Variable variables[] = {
            {"Flag", 0, "F", "7", "", "F7"},
            {"Tool", 2, "Tool", "3", "", "Tool3"},
            {"Elapsed", 1, "@ELAPSED_TIME", "", "TASK1", "@ELAPSED_TIME"},
            {"Crc", 4, "@CRC", "", "MAIN", "@CRC"},
        };
        for (const Variable& v : variables) {
            auto item = s.addVariable("Cell", v);
            QVERIFY2(item, qPrintable(v.itemName));
            QCOMPARE(item->m_strVarName, v.varName);
            QCOMPARE(item->m_lSystemType, v.classIndex);
            QCOMPARE(item->m_strSysObjName, v.objectText);
        }
        QCOMPARE(s.doc.undoStack().count(), 5);
    }

    void editingAParameterShowsTheConnectionPageAlone() {
        Session s(locale);
        s.kestrinCtrl.CtrlName = "Cell";
        s.kestrinCtrl.Parameter = "Server=10.0.0.5";
        s.kestrinCtrl.m_lProviderType = 1;
        whenShown<frmAddController>([](frmAddController* w) {
            QCOMPARE(w->CurrentPage, 1);
            QVERIFY(child<QPushButton>(w, "cmdPrev")->isHidden());
            QVERIFY(child<QRadioButton>(w, "optDevice_1")->isHidden());
            auto* ip = child<uctIPAddressCtrl>(w, "uctIPAddr");
            int a, b, c, d;
            ip->GetIPAddress(a, b, c, d);
            QCOMPARE(QList<int>({a, b, c, d}), QList<int>({10, 0, 0, 5}));
            ip->field(3)->setText("9");
            child<QPushButton>(w, "cmdNext")->click();
        });
        QVERIFY(s.kestrinCtrl.InputShow(1, true));
        QCOMPARE(s.kestrinCtrl.Parameter, QStringLiteral("Server=10.0.0.9"));
        QCOMPARE(s.kestrinCtrl.CtrlName, QStringLiteral("Cell"));
        QCOMPARE(s.kestrinCtrl.m_lProviderType, 1);
    }

    // A cancelled controller wizard leaves CtrlName at Before although Arm was typed, and a
    // variable window closed from outside also returns false; neither pushes anything onto the
    // undo stack.
    void cancelledWizardsAddNothing() {
        Session s(locale);
        s.kestrinCtrl.CtrlName = "Before";
        whenShown<frmAddController>([](frmAddController* w) {
            QTest::keyClicks(child<QLineEdit>(w, "txtCtrlName"), "Arm");
            child<QPushButton>(w, "cmdCancel")->click();
        });
        QVERIFY(!s.kestrinCtrl.InputShow(0, false));
        QCOMPARE(s.kestrinCtrl.CtrlName, QStringLiteral("Before"));

        whenShown<frmAddVariable>([](frmAddVariable* w) { w->close(); });
        QVERIFY(!s.kestrinVariable.InputShow(0, false));
        QCOMPARE(s.doc.undoStack().count(), 0);
    }
};

// Suite entry point; argc and argv go to QTest::qExec, whose result is zero only when every test
// passed.
int runRobotWizardRunsTests(int argc, char** argv) {
    TestRobotWizardRuns t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_RobotWizardRuns.moc"
