// The service tests against a real systemd (see CMakeLists.txt).
#include "TestEnvironment.h"

#include <QApplication>

int runSystemdServiceTests(int argc, char** argv);

int main(int argc, char** argv) {
    pellor::testing::isolateFromMachine();
    QApplication app(argc, argv);
    return runSystemdServiceTests(argc, argv) == 0 ? 0 : 1;
}
