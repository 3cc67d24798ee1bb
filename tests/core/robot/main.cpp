// Runs every test class of the robot area in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

int runRobotCatalogueTests(int argc, char** argv);
int runConnectionParameterTests(int argc, char** argv);
int runSerialPortNumberingTests(int argc, char** argv);
int runKestrinObjectsTests(int argc, char** argv);
int runVariableChoiceTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    int failures = 0;
    // Every runner receives the same arguments, and the failure counts of all the classes are
    // added up.
    for (auto run : {runRobotCatalogueTests, runConnectionParameterTests,
                     runSerialPortNumberingTests, runKestrinObjectsTests, runVariableChoiceTests})
        failures += run(argc, argv);
    // Reduces the total to 0 or 1 for the process exit code.
    return failures == 0 ? 0 : 1;
}
