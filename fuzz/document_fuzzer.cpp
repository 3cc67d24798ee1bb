// libFuzzer entry point of the document target; the checks live in targets/FuzzDocument.cpp.
#include "targets/FuzzCheck.h"
#include "targets/FuzzDocument.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pellor::fuzz::initializeProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pellor::fuzz::fuzzDocument(data, size);
    return 0;
}
