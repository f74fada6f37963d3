// Start-up and shut-down of the graphics layer.
#include "platform/host/Host.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/gdi/objects/StockObjects.h"
#include "platform/os/gdi/startup/GdiState.h"
#include "platform/os/gdi/text/FontLibrary.h"

#include <utility>

namespace gdi {

namespace {

// Not a unique_ptr: a process that ends without shutdown() must not free
// handles into a kernel whose tables are already gone.
GdiState* current = nullptr;

} // namespace

GdiState& gdiState() { return *current; }

bool isStarted() { return current != nullptr; }

PixelFormat screenFormat() { return current ? current->screen.format() : PixelFormat::Rgb32; }

void startup() {
    shutdown();
    makeFontLibrary();
    current = new GdiState(Surface::wrap(host::current().screen()));
    createStockObjects();
    if (current->screen.format() == PixelFormat::Indexed8)
        current->systemPalette.publish();
}

void shutdown() { delete std::exchange(current, nullptr); }

} // namespace gdi
