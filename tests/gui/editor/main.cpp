// Runs every test class of the tree editor in one executable.
#include "TestEnvironment.h"

#include <QApplication>

// Each of these is defined in its own test file and returns the number of failed slots.
int runConfigTreeModelTests(int argc, char** argv);
int runTreeActionsTests(int argc, char** argv);
int runTransferActionsTests(int argc, char** argv);
int runCsvActionsTests(int argc, char** argv);
int runCompareActionsTests(int argc, char** argv);
int runProblemWatcherTests(int argc, char** argv);
int runFindActionsTests(int argc, char** argv);

int main(int argc, char** argv) {
    // Called before QApplication is built.
    pellor::testing::isolateFromMachine();
    QApplication app(argc, argv);
    int failures = 0;
    // Every class is run even after a failure, and the counts are summed so the exit status is 1
    // if any slot failed.
    for (auto run : {runConfigTreeModelTests, runTreeActionsTests, runTransferActionsTests,
                     runCsvActionsTests, runCompareActionsTests, runProblemWatcherTests,
                     runFindActionsTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
