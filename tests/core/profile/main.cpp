// Runs every test class of the INI profile area in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

int runProfileTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runProfileTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
