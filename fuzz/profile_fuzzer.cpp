// libFuzzer entry point of the profile target; the checks live in targets/FuzzProfile.cpp.
#include "targets/FuzzCheck.h"
#include "targets/FuzzProfile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pellor::fuzz::initializeProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pellor::fuzz::fuzzProfile(data, size);
    return 0;
}
