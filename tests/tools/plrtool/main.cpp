// Runs every test class of the command-line tool in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

int runPlrToolTests(int argc, char** argv);
int runPlrToolCompareTests(int argc, char** argv);
int runPlrToolCheckTests(int argc, char** argv);
int runPlrToolSetTests(int argc, char** argv);

// Runs the four test classes in turn with the same arguments, and exits 0 only when every one of
// them reports no failures.
int main(int argc, char** argv) {
    // Comes before QCoreApplication, so the application already sees the isolated environment.
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runPlrToolTests, runPlrToolCompareTests, runPlrToolCheckTests, runPlrToolSetTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
