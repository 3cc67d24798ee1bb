// Runs every test class of the rules area in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

// Each suite returns its own failure count from QTest::qExec.
int runNameRulesTests(int argc, char** argv);
int runPageRulesTests(int argc, char** argv);
int runCommandAvailabilityTests(int argc, char** argv);
int runServerSettingsRulesTests(int argc, char** argv);
int runDetailRulesTests(int argc, char** argv);

int main(int argc, char** argv) {
    // Called before the application object is built.
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    int failures = 0;
    // Every suite runs even after one fails; the counts add up.
    for (auto run : {runNameRulesTests, runPageRulesTests, runCommandAvailabilityTests,
                     runServerSettingsRulesTests,
                     runDetailRulesTests})
        failures += run(argc, argv);
    // Any failure gives exit code 1.
    return failures == 0 ? 0 : 1;
}
