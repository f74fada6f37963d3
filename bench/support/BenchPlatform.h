// The platform started on a headless screen for a benchmark run, through the
// platform's one lifetime, with a Windows directory of its own in the
// temporary folder (removed when it stops).
//
//   sixteen::bench::BenchPlatform& platform() {
//       static sixteen::bench::BenchPlatform p({.width = 1024, .height = 768});
//       return p;
//   }
#pragma once

#include "platform/host/headless/HeadlessHost.h"
#include "platform/main/PlatformLifetime.h"

#include <string>

namespace sixteen::bench {

struct BenchSetup {
    int width = 800;
    int height = 600;
    host::PixelFormat format = host::PixelFormat::Rgb32;
    const kernel::ResourceModuleData* program = nullptr;   // the instance's resources
    const kernel::ResourceModuleData* framework = nullptr; // searched after the program's
    std::string moduleName = "bench";                      // the module file's name, in the Windows directory
    PlatformLayers layers = PlatformLayers::WindowManager; // the graphics benchmarks need no window manager
};

class BenchPlatform {
public:
    explicit BenchPlatform(const BenchSetup& setup = {});
    ~BenchPlatform();
    BenchPlatform(const BenchPlatform&) = delete;
    BenchPlatform& operator=(const BenchPlatform&) = delete;

    host::HeadlessHost& host() { return host_; }

private:
    // In this order: the folder exists before the kernel starts in it, and
    // the layers stop before the host and the folder go.
    struct WindowsDirectory {
        WindowsDirectory();
        ~WindowsDirectory();
        std::string path;
    };
    WindowsDirectory windir_;
    host::HeadlessHost host_;
    PlatformLifetime lifetime_;
};

} // namespace sixteen::bench
