// Start-up and shut-down of the kernel.
#include "platform/os/kernel/file/FileTable.h"
#include "platform/os/kernel/handles/HandleTable.h"
#include "platform/os/kernel/kernel.h"
#include "platform/os/kernel/memory/FailureHook.h"
#include "platform/os/kernel/memory/GlobalHeap.h"
#include "platform/os/kernel/resource/ModuleRegistry.h"
#include "platform/os/kernel/startup/KernelState.h"

#include <cstdlib>

namespace kernel {

KernelState& kernelState() {
    static KernelState state;
    return state;
}

const std::string& windowsDirectory() {
    KernelState& state = kernelState();
    if (state.windowsDirectory.empty())
        state.windowsDirectory = resolveWindowsDirectory("");
    return state.windowsDirectory;
}

static std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string resolveWindowsDirectory(const std::string& windirOption) {
    if (!windirOption.empty())
        return windirOption;
    if (std::string dir = environment("SIXTEEN_WINDIR"); !dir.empty())
        return dir;
    if (std::string config = environment("XDG_CONFIG_HOME"); !config.empty())
        return config + "/sixteen";
    if (std::string home = environment("HOME"); !home.empty())
        return home + "/.config/sixteen";
    // With no home at all, the working directory is the only sane place.
    return ".";
}

void startup(const StartupInfo& info) {
    shutdown();
    KernelState& state = kernelState();
    state.windowsDirectory = info.windowsDirectory;
    if (info.program)
        state.program = registerModule(info.program, info.moduleFileName);
    // The framework's resources are linked into the same executable.
    if (info.framework)
        state.framework = registerModule(info.framework, info.moduleFileName);
}

void shutdown() {
    fileTable().closeAll();
    moduleRegistry().clear();
    globalHeap().clear();
    handleTable().clear();
    allocationFailures().arm(0);
    profileWriteFailures().arm(0);
    kernelState() = KernelState{};
}

HINSTANCE programInstance() { return kernelState().program; }

HINSTANCE frameworkInstance() { return kernelState().framework; }

} // namespace kernel
