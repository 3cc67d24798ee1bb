// Runs every test class of bulk editing in one executable.
#include "TestEnvironment.h"

#include <QGuiApplication>

// Calls pellor::testing::isolateFromMachine before any QGuiApplication exists, then runs the four
// bulk suites in turn with the same arguments and adds up what each returns.
int runSeriesPatternTests(int argc, char** argv);
int runCloneNamesTests(int argc, char** argv);
int runMixedFieldsTests(int argc, char** argv);
int runBulkCommandsTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QGuiApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runSeriesPatternTests, runCloneNamesTests, runMixedFieldsTests,
                     runBulkCommandsTests})
        failures += run(argc, argv);
    // QTest::qExec returns a count of failed tests, so the exit code is 1 if any test in any suite
    // failed, and 0 otherwise.
    return failures == 0 ? 0 : 1;
}
