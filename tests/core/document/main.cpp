// Runs every test class of the document area in one executable.
#include "TestEnvironment.h"

#include <QGuiApplication>

// Each runner is defined in its own test source; main calls them once each, in the order of the
// list below, and passes every one the same arguments.
int runDocumentFilesTests(int argc, char** argv);
int runDocumentOwnerTests(int argc, char** argv);
int runTreeRulesTests(int argc, char** argv);
int runEditCommandsTests(int argc, char** argv);
int runDetailEditsTests(int argc, char** argv);
int runDocumentTextLimitTests(int argc, char** argv);

int main(int argc, char** argv) {
    // Called before the QGuiApplication exists and before any test class runs.
    pellor::testing::isolateFromMachine();
    // One application object serves all six test classes, since QTest::qExec runs each class
    // inside the same process.
    QGuiApplication app(argc, argv);
    int failures = 0;
    // Failures are summed rather than stopping at the first failing class, so every class still
    // runs after an earlier one fails.
    for (auto run : {runDocumentFilesTests, runDocumentOwnerTests, runTreeRulesTests,
                     runEditCommandsTests, runDetailEditsTests, runDocumentTextLimitTests})
        failures += run(argc, argv);
    // The summed count is reduced to a plain 0 or 1 exit status, however many tests failed.
    return failures == 0 ? 0 : 1;
}
