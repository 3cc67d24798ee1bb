// Runs every test class of the robot wizards and pages in one executable.
#include "TestEnvironment.h"

#include <QApplication>

// Each runner executes one QTest class with the shared arguments and returns the failure count
// reported by QTest::qExec.
int runIPAddressCtrlTests(int argc, char** argv);
int runFrmAddControllerTests(int argc, char** argv);
int runFrmAddVariableTests(int argc, char** argv);
int runRobotPagesTests(int argc, char** argv);
int runRobotWizardRunsTests(int argc, char** argv);
int runKestrinEditorTests(int argc, char** argv);

int main(int argc, char** argv) {
    // Called before the QApplication is constructed.
    pellor::testing::isolateFromMachine();
    QApplication app(argc, argv);
    int failures = 0;
    // All six classes share one QApplication; a failing class does not stop the later ones, and
    // their counts add up.
    for (auto run : {runIPAddressCtrlTests, runFrmAddControllerTests, runFrmAddVariableTests,
                     runRobotPagesTests, runRobotWizardRunsTests, runKestrinEditorTests})
        failures += run(argc, argv);
    // Any failure in any class gives exit code 1, however many there were.
    return failures == 0 ? 0 : 1;
}
