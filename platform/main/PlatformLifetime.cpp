/*
 * Starts and stops the layers through the constructors and destructors of four members, so C++'s
 * own member order does the sequencing. Declaration order in the class decides it, not the
 * initializer list: host, kernel, graphics, window manager, and the reverse on the way down.
 * Reordering the members would change both sequences.
 */
#include "platform/main/PlatformLifetime.h"

#include "platform/host/Host.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/user/internal.h"

namespace sixteen {

PlatformLifetime::PlatformLifetime(host::Host& machine, const kernel::StartupInfo& info, PlatformLayers layers)
    : host_(machine), kernel_(info), graphics_(layers != PlatformLayers::Kernel),
      windowManager_(layers == PlatformLayers::WindowManager) {}

PlatformLifetime::~PlatformLifetime() = default;

// The host is made current before any layer starts and is cleared after the last one has shut
// down.
PlatformLifetime::HostSelection::HostSelection(host::Host& machine) { host::setCurrent(&machine); }
PlatformLifetime::HostSelection::~HostSelection() { host::setCurrent(nullptr); }

// A layer whose start throws half way is stopped too: its shutdown frees
// what the start made.
PlatformLifetime::KernelLayer::KernelLayer(const kernel::StartupInfo& info) {
    try {
        kernel::startup(info);
    } catch (...) {
        kernel::shutdown();
        throw;
    }
}
PlatformLifetime::KernelLayer::~KernelLayer() { kernel::shutdown(); }

PlatformLifetime::GraphicsLayer::GraphicsLayer(bool wanted) : started(wanted) {
    if (!started)
        return;
    try {
        gdi::startup();
    } catch (...) {
        gdi::shutdown();
        throw;
    }
}
PlatformLifetime::GraphicsLayer::~GraphicsLayer() {
    // A layer that was not wanted was not started, so its shutdown must be skipped too.
    if (started)
        gdi::shutdown();
}

PlatformLifetime::WindowManagerLayer::WindowManagerLayer(bool wanted) : started(wanted) {
    if (!started)
        return;
    try {
        user::startup();
    } catch (...) {
        user::shutdown();
        throw;
    }
}
PlatformLifetime::WindowManagerLayer::~WindowManagerLayer() {
    if (started)
        user::shutdown();
}

} // namespace sixteen
