// Runs every test class of the exchange area in one executable.
#include "TestEnvironment.h"

#include <QGuiApplication>

// Each runner returns its class's QTest::qExec result; runCsvExchangeTests is defined in
// tst_CsvExchange.cpp.
int runSubtreeTransferTests(int argc, char** argv);
int runItemCsvColumnsTests(int argc, char** argv);
int runCsvRecordsTests(int argc, char** argv);
int runCsvExchangeTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QGuiApplication app(argc, argv);
    int failures = 0;
    // Every runner runs even after an earlier one fails, each with the same arguments.
    for (auto run : {runSubtreeTransferTests, runItemCsvColumnsTests, runCsvRecordsTests,
                     runCsvExchangeTests})
        failures += run(argc, argv);
    // Any nonzero total becomes exit code 1.
    return failures == 0 ? 0 : 1;
}
