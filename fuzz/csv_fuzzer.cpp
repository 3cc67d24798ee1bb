// libFuzzer entry point of the CSV target; the checks live in targets/FuzzCsv.cpp.
#include "targets/FuzzCheck.h"
#include "targets/FuzzCsv.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pellor::fuzz::initializeProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pellor::fuzz::fuzzCsv(data, size);
    return 0;
}
