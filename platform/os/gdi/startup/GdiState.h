// Everything the graphics layer keeps between calls, in one object that
// startup() makes and shutdown() frees: the screen, the system palette, the
// screen area drawn since the last flush, and every DC and object the layer
// made, stock objects included. Freeing the state frees them and their
// handles, so shutdown needs no list of its own.
//
// The fonts' files and faces are not here: they are a cache of what is on
// the disk, they hold no handles, and keeping them for the process spares
// every start of the layer reading and inflating them again (FaceTable).
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/palette/PaletteEvents.h"
#include "platform/os/gdi/palette/SystemPalette.h"
#include "platform/os/gdi/surface/Surface.h"
#include "platform/os/types.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

namespace gdi {

class DeviceContext;
class GdiObject;

// A module's icon or cursor by (handle kind, module, upper-case name or
// "#id"), so that loading it again answers the same handle.
using SharedImageKey = std::tuple<int, HINSTANCE, std::string>;

class GdiState {
public:
    static constexpr int StockCount = 17; // WHITE_BRUSH .. SYSTEM_FIXED_FONT

    explicit GdiState(Surface&& screenView);
    ~GdiState();
    GdiState(const GdiState&) = delete;
    GdiState& operator=(const GdiState&) = delete;

    Surface screen;
    SystemPalette systemPalette;
    PaletteEvents paletteEvents;
    IntRect dirty;
    HANDLE stock[StockCount] = {};
    // The 1 x 1 monochrome bitmap every new memory DC starts with.
    HANDLE defaultBitmap = 0;
    std::map<SharedImageKey, HANDLE> sharedImages;
    int fontFailuresArmed = 0; // font creations still to fail (failNextFonts)

    // Owned by pointer, each freeing its handle as it goes; the DCs are
    // declared last so that they go first.
    std::unordered_map<GdiObject*, std::unique_ptr<GdiObject>> objects;
    std::unordered_map<DeviceContext*, std::unique_ptr<DeviceContext>> dcs;
};

// Between startup() and shutdown(); the calls that may come before or after
// ask isStarted() first.
GdiState& gdiState();
bool isStarted();

// The screen's format; true colour before startup.
PixelFormat screenFormat();

// Grows the dirty area by a screen rectangle.
void addScreenDirty(const IntRect& area);

} // namespace gdi
