// libFuzzer entry point of the handoff target; the checks live in targets/FuzzHandOff.cpp.
#include "targets/FuzzCheck.h"
#include "targets/FuzzHandOff.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pellor::fuzz::initializeProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pellor::fuzz::fuzzHandOff(data, size);
    return 0;
}
