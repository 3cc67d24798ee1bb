// Runs every test class of the language area in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

int runModLocaleTests(int argc, char** argv);
int runTextIdsTests(int argc, char** argv);
int runInstalledLocalesTests(int argc, char** argv);
int runLanguageFilesTests(int argc, char** argv);
int runQtOwnTranslationTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    int failures = 0;
    // Each run function executes its own test class with the same arguments; every class runs even
    // after failures, and the summed failure counts fold into exit code 0 or 1.
    for (auto run : {runModLocaleTests, runTextIdsTests, runInstalledLocalesTests,
                     runLanguageFilesTests, runQtOwnTranslationTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
