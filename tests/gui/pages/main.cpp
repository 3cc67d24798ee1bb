// Runs every test class of the property pages in one executable.
#include "TestEnvironment.h"

#include <QApplication>

int runPropertyPagesTests(int argc, char** argv);
int runPageControlsTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runPropertyPagesTests, runPageControlsTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
