// Runs every test class of the platform area in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

int runNumberTextTests(int argc, char** argv);
int runEnvironmentStringsTests(int argc, char** argv);
int runSystemdServiceManagerTests(int argc, char** argv);
int runClsShowGuideTests(int argc, char** argv);
int runLaunchFailureTests(int argc, char** argv);
int runDataFilesTests(int argc, char** argv);

int main(int argc, char** argv) {
    // Runs before the QCoreApplication is built and before any test class, so every class below
    // starts from the same setup.
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    int failures = 0;
    // Each class gets the full argc and argv, so QTest command-line options apply to every class
    // in turn.
    for (auto run : {runNumberTextTests, runEnvironmentStringsTests, runSystemdServiceManagerTests,
                     runClsShowGuideTests, runLaunchFailureTests, runDataFilesTests})
        failures += run(argc, argv);
    // qExec returns the count of failed tests, so any failure in any class makes the process exit
    // with 1.
    return failures == 0 ? 0 : 1;
}
