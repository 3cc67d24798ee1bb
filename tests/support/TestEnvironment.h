#pragma once

namespace pellor::testing {

// Makes a test program independent of the machine and the user that run it. Call it first
// in main(), before the application object: it points HOME, the XDG folders and TMPDIR at a
// temporary folder of the program's own, removes the variables through which a user's
// settings or diagnostics could reach the program or the programs it starts (the Tovan data
// folder, the common data folder, the registry file, language and scaling overrides, Qt
// logging), fixes the language to C.UTF-8, and runs windows on the offscreen platform
// unless another one is asked for.
void isolateFromMachine();

} // namespace pellor::testing
