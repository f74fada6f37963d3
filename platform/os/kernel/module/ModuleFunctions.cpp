// Module names and file names.
#include "platform/os/api/kernel.h"
#include "platform/os/kernel/startup/KernelState.h"

#include <cstring>

// Answers questions about modules from the kernel's module table, with 0 for a module that isn't
// there. A file name too long for its buffer is cut and still ends with a NUL: 12 characters in a
// buffer of 9 return 8.
INT GetModuleFileName(HINSTANCE module, LPSTR buffer, INT bufferSize) {
    auto* found = kernel::kernelState().modules.module(module);
    if (!found || !buffer || bufferSize <= 0)
        return 0;
    size_t count = found->fileName.size();
    if (count > static_cast<size_t>(bufferSize - 1))
        count = static_cast<size_t>(bufferSize - 1);
    std::memcpy(buffer, found->fileName.data(), count);
    buffer[count] = '\0';
    return static_cast<INT>(count);
}

// A null name means the program itself and needs no lookup.
HMODULE GetModuleHandle(LPCSTR moduleName) {
    if (!moduleName)
        return kernel::programInstance();
    auto* found = kernel::kernelState().modules.moduleNamed(moduleName);
    return found ? found->handle : 0;
}
