// The platform's layers started on a host, in order, and stopped in reverse
// when the object goes: the one start and stop sequence that the platform's
// main and every test fixture use.
//
//   host::HeadlessHost screen(800, 600);
//   sixteen::PlatformLifetime platform(screen, info);   // kernel, graphics, window manager
//
// A start that fails half way (memory may run out) stops the layers that
// had started, so the constructor's exception leaves nothing behind. Each
// layer keeps all of its state in one object that its startup makes and its
// shutdown destroys; nothing else needs resetting between runs.
#pragma once

#include "platform/os/kernel/internal.h"

namespace host {
class Host;
}

namespace sixteen {

enum class PlatformLayers {
    Kernel,        // handles, memory, resources, files, profiles
    Graphics,      // and the graphics layer on the host's screen
    WindowManager, // and the window manager: the whole platform
};

class PlatformLifetime {
public:
    PlatformLifetime(host::Host& machine, const kernel::StartupInfo& info,
                     PlatformLayers layers = PlatformLayers::WindowManager);
    ~PlatformLifetime();
    PlatformLifetime(const PlatformLifetime&) = delete;
    PlatformLifetime& operator=(const PlatformLifetime&) = delete;

private:
    // One member per layer, so that a layer whose start throws has the
    // layers below it stopped by their destructors.
    struct HostSelection {
        explicit HostSelection(host::Host& machine);
        ~HostSelection();
    };
    struct KernelLayer {
        explicit KernelLayer(const kernel::StartupInfo& info);
        ~KernelLayer();
    };
    struct GraphicsLayer {
        explicit GraphicsLayer(bool wanted);
        ~GraphicsLayer();
        bool started;
    };
    struct WindowManagerLayer {
        explicit WindowManagerLayer(bool wanted);
        ~WindowManagerLayer();
        bool started;
    };

    HostSelection host_;
    KernelLayer kernel_;
    GraphicsLayer graphics_;
    WindowManagerLayer windowManager_;
};

} // namespace sixteen
