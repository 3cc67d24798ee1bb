// Runs every test class of the configuration checks in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

int runConfigurationCheckTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    return runConfigurationCheckTests(argc, argv) == 0 ? 0 : 1;
}
