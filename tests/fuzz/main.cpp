// Replays the inputs of every fuzz target in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

int runFuzzReplayTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    return runFuzzReplayTests(argc, argv) == 0 ? 0 : 1;
}
