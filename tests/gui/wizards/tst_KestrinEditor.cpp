// The editor started in the robot-controller mode: controllers and variables added through
// the wizards from the Edit menu reach the saved document, and each add is one undo step.
#include "ScriptedPrompter.h"
#include "WizardDriver.h"

#include "core/app/ProgramState.h"
#include "core/app/StartUp.h"
#include "core/document/ConfigDocument.h"
#include "core/model/NodeTree.h"
#include "core/platform/modLocale.h"
#include "core/registry/FileRegistry.h"
#include "gui/app/MainWindowUi.h"
#include "gui/app/frmPellorConfig.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/wizards/frmAddController.h"
#include "gui/wizards/frmAddVariable.h"
#include "gui/wizards/uctIPAddressCtrl.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUndoStack>

using namespace pellor;
using wizardtest::child;
using wizardtest::whenShown;

// One slot drives the whole editor: two controller adds, four variable adds, a save, then one
// undo.
class TestKestrinEditor : public QObject {
    Q_OBJECT

private slots:
    void wizardsAddControllersAndVariablesToTheDocument() {
        // The temporary directory holds both the registry file and the saved document, so nothing
        // outlives the test.
        QTemporaryDir dir;
        ProgramState state;
        ScriptedPrompter prompter;
        modLocale locale;
        FileRegistry registry(dir.filePath(QStringLiteral("registry.reg")));
        // With the KESTRIN argument, the checks below expect property tab 3 to be visible and tab
        // 1 to be hidden.
        const ProgramVariant variant =
            StartUp::chooseVariant({QStringLiteral("KESTRIN")}, QStringLiteral("PellorConfig"), state);
        // The locale is set up before the window is built, because the window takes it through its
        // context.
        locale.InitLocale(1033);
        frmPellorConfig window(
            MainWindowContext{state, variant, QStringLiteral("PellorConfig"), prompter, locale, registry});
        // LoadMain must succeed before ui() and document() are used.
        QVERIFY(window.LoadMain());
        const MainWindowUi& ui = window.ui();
        QVERIFY(ui.tabProperty->isTabVisible(3) && !ui.tabProperty->isTabVisible(1));
        ConfigDocument& doc = window.document();
        // Each add first selects its parent node in the tree by key, "Engine" for a controller and
        // the controller's key for a variable, and only then triggers the Edit menu action.
        const auto select = [&](const char* key) {
            ui.tvList->setCurrentIndex(
                window.treeModel().indexOf(doc.nodes().nodeByKey(QString::fromUtf8(key))));
        };
        // model picks the radio button optProvider_<model>. Model 0 gets an extra page where
        // device 0 is chosen. address gives the four parts of the IP address in order.
        const auto addController = [&](int model, const char* name, QList<int> address) {
            select("Engine");
            // The answer is queued before the trigger because the wizard is modal and the trigger
            // does not return until it closes; the zero-delay timer fires inside the wizard's own
            // event loop.
            whenShown<frmAddController>([=](frmAddController* w) {
                child<QRadioButton>(w, QStringLiteral("optProvider_%1").arg(model))->click();
                QTest::keyClicks(child<QLineEdit>(w, "txtCtrlName"), name);
                child<QPushButton>(w, "cmdNext")->click();
                if (model == 0)
                    child<QRadioButton>(w, "optDevice_0")->click(); // over the network
                auto* ip = child<uctIPAddressCtrl>(w, "uctIPAddr");
                ip->SetIPAddress(address[0], address[1], address[2], address[3]);
                // The second Next finishes the wizard; if it stays open, whenShown rejects it so
                // the test goes on.
                child<QPushButton>(w, "cmdNext")->click();
            });
            ui.mnuEditItem[0]->trigger();
        };
        // kind is the entry picked in cmbVariableType, and number is typed after it, so "I" with
        // "12" is saved as I12. An empty number or object types nothing.
        const auto addVariable = [&](const char* ctrlKey, const char* name, int classIndex,
                                     const char* kind, const char* number, const char* object) {
            select(ctrlKey);
            whenShown<frmAddVariable>([=](frmAddVariable* w) {
                QTest::keyClicks(child<QLineEdit>(w, "txtVarName"), name);
                child<QPushButton>(w, "cmdNext")->click();
                child<QComboBox>(w, "cmbClass")->setCurrentIndex(classIndex);
                auto* kinds = child<QComboBox>(w, "cmbVariableType");
                kinds->setCurrentIndex(kinds->findText(QString::fromLatin1(kind)));
                QTest::keyClicks(child<QLineEdit>(w, "txtVariableNo"), number);
                // Class 1 takes its object name from txtTaskName; every other class takes it from
                // txtProgName.
                QTest::keyClicks(child<QLineEdit>(w, classIndex == 1 ? "txtTaskName" : "txtProgName"),
                                 object);
                child<QPushButton>(w, "cmdNext")->click();
            });
            ui.mnuEditItem[1]->trigger();
        };

        addController(0, "Arm", {10, 0, 0, 7});
        addController(1, "Cell", {10, 0, 0, 5});
        // Class 0 "I" with 12 gives I12; class 1 @STATUS on task PRO1; class 2 Tool with 3 gives
        // Tool3; class 4 @CRC on program MAIN, saved with m_lSystemType 4.
        addVariable("Engine\\Arm", "Counter", 0, "I", "12", "");
        addVariable("Engine\\Arm", "Status", 1, "@STATUS", "", "PRO1");
        addVariable("Engine\\Cell", "Tool", 2, "Tool", "3", "");
        addVariable("Engine\\Cell", "Crc", 4, "@CRC", "", "MAIN");
        // Two controller adds and four variable adds make six commands, one per wizard run.
        QCOMPARE(doc.undoStack().count(), 6);
        QVERIFY(doc.nodes().nodeByKey(QStringLiteral("Engine\\Cell\\Crc")));

        const QString path = dir.filePath(QStringLiteral("robots.plr"));
        // The prompter returns this path when the save asks for a file name.
        prompter.answerText(path);
        window.SaveDocument(false);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString saved = QString::fromUtf8(file.readAll());
        // Each fragment is checked on its own, and a failure message names the missing one.
        for (const char* expected :
             {"QuarnProv.KESTRIN.Palisk", "QuarnProv.KESTRIN.Tarvik", "Server=10.0.0.5",
              "<m_strVarName VT=\"8\">I12</m_strVarName>", "<m_strVarName VT=\"8\">@STATUS</m_strVarName>",
              "<m_strSysObjName VT=\"8\">PRO1</m_strSysObjName>",
              "<m_strVarName VT=\"8\">Tool3</m_strVarName>",
              "<m_strSysObjName VT=\"8\">MAIN</m_strSysObjName>", "<m_lSystemType>4</m_lSystemType>"})
            QVERIFY2(saved.contains(QString::fromUtf8(expected)), expected);
        // For the Palisk controller only the bare address is required, not the Server= form used
        // by Tarvik.
        QVERIFY2(saved.contains(QStringLiteral("10.0.0.7")), "the Palisk address");

        // An add through a wizard is undone like any add.
        doc.undo();
        // Undo removes only the last add, the Crc variable.
        QVERIFY(!doc.nodes().nodeByKey(QStringLiteral("Engine\\Cell\\Crc")));
    }
};

int runKestrinEditorTests(int argc, char** argv) {
    TestKestrinEditor t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_KestrinEditor.moc"
