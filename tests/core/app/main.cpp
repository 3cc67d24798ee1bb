// Runs every test class of the start-up area in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QStandardPaths>

// Each runner is defined in its test file and returns the failure count reported by QTest::qExec.
int runCommandLineTests(int argc, char** argv);
int runVariantTableTests(int argc, char** argv);
int runStartUpTests(int argc, char** argv);
int runTovanDataFolderTests(int argc, char** argv);
int runInstanceGuardTests(int argc, char** argv);
int runProgramPathsTests(int argc, char** argv);
int runFirstRunPlacementTests(int argc, char** argv);
int runLaunchArgumentsTests(int argc, char** argv);

// Machine isolation runs before the application object exists, and test mode points QStandardPaths
// at test-only folders. Every suite runs even after an earlier one fails, all with the same
// arguments, and any failure makes the exit code 1.
int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int failures = 0;
    for (auto run : {runCommandLineTests, runVariantTableTests, runStartUpTests,
                     runTovanDataFolderTests, runInstanceGuardTests, runProgramPathsTests,
                     runFirstRunPlacementTests, runLaunchArgumentsTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
