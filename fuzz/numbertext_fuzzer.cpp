// libFuzzer entry point of the numbertext target; the checks live in targets/FuzzNumberText.cpp.
#include "targets/FuzzCheck.h"
#include "targets/FuzzNumberText.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pellor::fuzz::initializeProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pellor::fuzz::fuzzNumberText(data, size);
    return 0;
}
