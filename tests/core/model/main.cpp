// Runs every test class of the configuration model in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

int runConfigNodesTests(int argc, char** argv);
int runTriggerItemTests(int argc, char** argv);
int runNodeTreeTests(int argc, char** argv);
int runNodeImagesTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    int failures = 0;
    // Every class runs with the same arguments even if an earlier one fails; any nonzero total of
    // failures becomes exit code 1, and zero failures give 0.
    for (auto run :
         {runConfigNodesTests, runTriggerItemTests, runNodeTreeTests, runNodeImagesTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
