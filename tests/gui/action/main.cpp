// Runs every test class of the Action menu's windows and commands, and of the command table,
// in one executable.
#include "TestEnvironment.h"

#include <QApplication>

int runFrmPellorActionTests(int argc, char** argv);
int runActionCommandsTests(int argc, char** argv);
int runCommandTableTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runFrmPellorActionTests, runActionCommandsTests, runCommandTableTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
