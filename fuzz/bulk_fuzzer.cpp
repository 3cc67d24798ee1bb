// libFuzzer entry point of the bulk target; the checks live in targets/FuzzBulk.cpp.
#include "targets/FuzzBulk.h"
#include "targets/FuzzCheck.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pellor::fuzz::initializeProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pellor::fuzz::fuzzBulk(data, size);
    return 0;
}
