/*
 * Brings up the platform for a benchmark on a host of the requested size and format, giving it a
 * fresh temporary Windows directory that is deleted afterwards.
 */
#include "bench/support/BenchPlatform.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace sixteen::bench {

namespace {

kernel::StartupInfo startupInfo(const BenchSetup& setup, const std::string& windowsDirectory) {
    kernel::StartupInfo info;
    info.windowsDirectory = windowsDirectory;
    info.moduleFileName = windowsDirectory + "/" + setup.moduleName;
    info.program = setup.program;
    info.framework = setup.framework;
    return info;
}

} // namespace

BenchPlatform::WindowsDirectory::WindowsDirectory() {
    path = (std::filesystem::temp_directory_path() / "sixteen-bench-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so path then names the directory really created.
    if (!::mkdtemp(path.data()))
        throw std::runtime_error("no temporary directory for the Windows directory");
}

BenchPlatform::WindowsDirectory::~WindowsDirectory() {
    // With an error code, a failed removal doesn't throw a filesystem error out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// lifetime_ uses host_ and windir_.path, so the class must declare both before it; the directory
// then also outlasts the platform.
BenchPlatform::BenchPlatform(const BenchSetup& setup)
    : host_(setup.width, setup.height, setup.format), lifetime_(host_, startupInfo(setup, windir_.path), setup.layers) {
}

BenchPlatform::~BenchPlatform() = default;

} // namespace sixteen::bench
