// libFuzzer entry point of the subtree target; the checks live in targets/FuzzSubtree.cpp.
#include "targets/FuzzCheck.h"
#include "targets/FuzzSubtree.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pellor::fuzz::initializeProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pellor::fuzz::fuzzSubtree(data, size);
    return 0;
}
