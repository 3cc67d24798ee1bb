// Runs every test class of the server settings area in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

int runPellorDataTests(int argc, char** argv);
int runServerSettingsTransactionTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runPellorDataTests, runServerSettingsTransactionTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
