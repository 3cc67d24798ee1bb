// Runs every test class of the dialogs in one executable.
#include "TestEnvironment.h"

#include <QApplication>

int runFrmProgressTests(int argc, char** argv);
int runFrmExportTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runFrmProgressTests, runFrmExportTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
