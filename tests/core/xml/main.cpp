// Runs every test class of the XML serializer area in one executable.
#include "TestEnvironment.h"

#include <QCoreApplication>

int runSerializerWriterTests(int argc, char** argv);
int runSerializerReaderTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runSerializerWriterTests, runSerializerReaderTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
