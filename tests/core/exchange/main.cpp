// Runs every test class of the exchange area in one executable.
#include "TestEnvironment.h"

#include <QGuiApplication>

int runSubtreeTransferTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QGuiApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runSubtreeTransferTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
