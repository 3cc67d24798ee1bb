// Runs every test class of the registry area in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

int runRegistryTextTests(int argc, char** argv);
int runFileRegistryTests(int argc, char** argv);
int runRegKeyTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runRegistryTextTests, runFileRegistryTests, runRegKeyTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
