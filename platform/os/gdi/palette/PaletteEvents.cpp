#include "platform/os/gdi/palette/PaletteEvents.h"

#include "platform/os/gdi/startup/GdiState.h"

namespace gdi {

namespace {

// Windows that keep realising new colours in answer to every change would
// otherwise keep the rounds going for ever.
constexpr int MaxRounds = 64;

} // namespace

void setPaletteWindowHooks(const PaletteWindowHooks& hooks) { gdiState().paletteEvents.hooks = hooks; }

bool isPaletteDevice() { return screenFormat() == PixelFormat::Indexed8; }

bool mayRealizeInForeground(HWND window) {
    const PaletteWindowHooks& hooks = gdiState().paletteEvents.hooks;
    return !window || !hooks.mayRealizeInForeground || hooks.mayRealizeInForeground(window);
}

void notifySystemPaletteChanged(HWND realizer) {
    PaletteEvents& events = gdiState().paletteEvents;
    if (!events.hooks.systemPaletteChanged)
        return;
    if (events.notifying) {
        events.pending = true;
        events.pendingRealizer = realizer;
        return;
    }
    events.notifying = true;
    for (int round = 0; round < MaxRounds; ++round) {
        events.pending = false;
        events.hooks.systemPaletteChanged(realizer);
        // A hook that went away during the round (shut-down) ends it.
        PaletteEvents& now = gdiState().paletteEvents;
        if (!now.pending || !now.hooks.systemPaletteChanged)
            break;
        realizer = now.pendingRealizer;
    }
    gdiState().paletteEvents.notifying = false;
    gdiState().paletteEvents.pending = false;
}

} // namespace gdi
