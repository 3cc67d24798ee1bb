// Runs every test class of the dialogs in one executable.
#include "TestEnvironment.h"

#include <QApplication>

// Each runner is defined in its test file and returns QTest::qExec's result for one test class,
// which is non-zero when any of its tests failed.
int runFrmProgressTests(int argc, char** argv);
int runItemDetailsTests(int argc, char** argv);
int runCtrlDetailsTests(int argc, char** argv);
int runPellorHistoryTests(int argc, char** argv);
int runDescriptionTests(int argc, char** argv);
int runScriptTests(int argc, char** argv);
int runFrmExportTests(int argc, char** argv);
int runFillSeriesTests(int argc, char** argv);
int runCloneTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    // One QApplication serves every class, and the widget windows under test need it to exist.
    QApplication app(argc, argv);
    int failures = 0;
    // Every class gets the same command line.
    for (auto run : {runFrmProgressTests, runFrmExportTests, runItemDetailsTests,
                     runCtrlDetailsTests, runPellorHistoryTests, runDescriptionTests, runScriptTests,
                     runFillSeriesTests, runCloneTests})
        failures += run(argc, argv);
    // The failures of all classes collapse into exit status 1.
    return failures == 0 ? 0 : 1;
}
