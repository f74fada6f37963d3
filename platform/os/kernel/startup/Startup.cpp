// Start-up and shut-down of the kernel.
#include "platform/os/kernel/internal.h"
#include "platform/os/kernel/startup/KernelState.h"

#include <cstdlib>
#include <memory>

namespace kernel {

namespace {

// Constant-initialised, so it outlives every static of the other layers
// that may still free a handle when the process ends.
std::unique_ptr<KernelState> started;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

KernelState::KernelState(const StartupInfo& info)
    : windowsDirectory(info.windowsDirectory.empty() ? resolveWindowsDirectory("") : info.windowsDirectory) {
    if (info.program)
        program = modules.add(info.program, info.moduleFileName);
    // The framework's resources are linked into the same executable.
    if (info.framework)
        framework = modules.add(info.framework, info.moduleFileName);
}

KernelState& kernelState() {
    if (!started)
        started = std::make_unique<KernelState>(StartupInfo{});
    return *started;
}

void startup(const StartupInfo& info) {
    shutdown();
    started = std::make_unique<KernelState>(info);
}

void shutdown() { started.reset(); }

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

HINSTANCE programInstance() { return kernelState().program; }

HINSTANCE frameworkInstance() { return kernelState().framework; }

} // namespace kernel
