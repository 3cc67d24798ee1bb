// Runs every test class of the comparison area in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

int runDocumentComparisonTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    return runDocumentComparisonTests(argc, argv) == 0 ? 0 : 1;
}
