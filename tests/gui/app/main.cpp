// Runs every test class of the start-up area's windows in one executable.
#include "TestEnvironment.h"

#include <QApplication>
#include <QStandardPaths>

// Isolates the process from the machine before QApplication exists, turns on Qt's test paths after
// it, and runs each suite in turn with the same arguments.
int runFrmPellorConfigTests(int argc, char** argv);
int runEnableControlTests(int argc, char** argv);
int runSingleInstanceTests(int argc, char** argv);
int runHandOffReceiverTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int failures = 0;
    for (auto run : {runFrmPellorConfigTests, runEnableControlTests, runSingleInstanceTests,
                     runHandOffReceiverTests})
        failures += run(argc, argv);
    // Any failed test in any suite gives exit code 1, however many failed.
    return failures == 0 ? 0 : 1;
}
