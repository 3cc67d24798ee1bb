// Runs every test class of the hand-off between a second start and the running editor.
#include "TestEnvironment.h"

#include <QCoreApplication>

int runHandOffMessageTests(int argc, char** argv);
int runHandOffServerTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runHandOffMessageTests, runHandOffServerTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
