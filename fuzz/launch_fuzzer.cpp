// libFuzzer entry point of the launch target; the checks live in targets/FuzzLaunch.cpp.
#include "targets/FuzzCheck.h"
#include "targets/FuzzLaunch.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pellor::fuzz::initializeProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pellor::fuzz::fuzzLaunch(data, size);
    return 0;
}
