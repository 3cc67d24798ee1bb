// libFuzzer entry point of the registry target; the checks live in targets/FuzzRegistry.cpp.
#include "targets/FuzzCheck.h"
#include "targets/FuzzRegistry.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pellor::fuzz::initializeProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pellor::fuzz::fuzzRegistry(data, size);
    return 0;
}
