// Runs every test class of the configuration checks and item matching in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

// Each test file defines its own run function, declared here so main can run them one after
// another.
int runConfigurationCheckTests(int argc, char** argv);
int runItemMatchTests(int argc, char** argv);
int runProblemTrackerTests(int argc, char** argv);
int runItemReferencesTests(int argc, char** argv);
int runItemReplaceTests(int argc, char** argv);
int runItemSearchTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    int failures = 0;
    // Every class gets the same arguments, so command-line options apply to each of them.
    for (auto run : {runConfigurationCheckTests, runItemMatchTests, runProblemTrackerTests,
                     runItemReferencesTests, runItemReplaceTests, runItemSearchTests})
        failures += run(argc, argv);
    // The summed failure counts collapse to an exit status of 0 or 1.
    return failures == 0 ? 0 : 1;
}
