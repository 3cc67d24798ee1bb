/*
 * A function-local static, built on the first call; every call returns that same object for the
 * rest of the process.
 */
#include "core/registry/DefaultRegistry.h"

#include "core/registry/FileRegistry.h"

namespace pellor {

RegistryBackend& defaultRegistry() {
    static FileRegistry registry;
    return registry;
}

} // namespace pellor
