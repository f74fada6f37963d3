// What kernel::startup() was told, for the parts of the kernel that need it.
#pragma once

#include "platform/os/types.h"

#include <string>

namespace kernel {

struct KernelState {
    std::string windowsDirectory; // empty until startup(); then resolved lazily
    HINSTANCE program = 0;
    HINSTANCE framework = 0;
};

KernelState& kernelState();

// The Windows directory of startup(), or the default resolution when the
// kernel was not started (as in tests of other modules).
const std::string& windowsDirectory();

} // namespace kernel
