/*
 * Builds the predefined brushes, pens, fonts and palette and keeps their handles in the graphics
 * state, indexed by the stock constants. Small helpers fill in the logical description and
 * register the object with a second argument of true, unlike the objects that programs create.
 * createStockObjects has to run before anything reads those slots. The default bitmap is made
 * along with them but kept in a field of its own.
 */
#include "platform/os/gdi/objects/StockObjects.h"

#include "platform/os/gdi/objects/Bitmap.h"
#include "platform/os/gdi/objects/Brush.h"
#include "platform/os/gdi/objects/Font.h"
#include "platform/os/gdi/objects/Pen.h"
#include "platform/os/gdi/palette/Palette.h"
#include "platform/os/gdi/startup/GdiState.h"

#include <cstring>

namespace gdi {

namespace {

HANDLE stockBrush(int style, COLORREF color) {
    return registerObject(std::make_unique<Brush>(LOGBRUSH{static_cast<UINT>(style), color, 0}), true);
}

HANDLE stockPen(int style, COLORREF color) {
    // The width is a point of which x holds the value, so {1, 0} means one unit wide.
    return registerObject(std::make_unique<Pen>(LOGPEN{static_cast<UINT>(style), {1, 0}, color}), true);
}

HANDLE stockFont(const char* face, int height, int weight, int pitchAndFamily) {
    LOGFONT lf{};
    lf.lfHeight = static_cast<INT>(height);
    lf.lfWeight = static_cast<INT>(weight);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    // The structure was zeroed and at most LF_FACESIZE - 1 characters are copied, so the last byte
    // stays zero and the name is terminated even if cut.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return registerObject(std::make_unique<Font>(lf), true);
}

HANDLE stockPalette() {
    std::vector<PALETTEENTRY> entries;
    for (const RgbColor& c : staticColors)
        entries.push_back({c.red, c.green, c.blue, 0});
    // The mapping is filled in by hand because RealizePalette returns early for this palette.
    // Entries 0 to 9 keep their index and the rest go to the top end: the last one, StaticCount -
    // 1, lands on Size - 1.
    auto palette = std::make_unique<Palette>(std::move(entries));
    // The default palette is the static colours, always where they are.
    for (int i = 0; i < SystemPalette::StaticCount; ++i)
        palette->systemIndex.push_back(
            static_cast<uint8_t>(i < 10 ? i : SystemPalette::Size - SystemPalette::StaticCount + i));
    return registerObject(std::move(palette), true);
}

} // namespace

// Each call registers new objects and overwrites the stored handles, so it is meant for one run at
// start-up.
void createStockObjects() {
    GdiState& g = gdiState();
    g.stock[WHITE_BRUSH] = stockBrush(BS_SOLID, RGB(255, 255, 255));
    g.stock[LTGRAY_BRUSH] = stockBrush(BS_SOLID, RGB(192, 192, 192));
    g.stock[GRAY_BRUSH] = stockBrush(BS_SOLID, RGB(128, 128, 128));
    g.stock[DKGRAY_BRUSH] = stockBrush(BS_SOLID, RGB(64, 64, 64));
    g.stock[BLACK_BRUSH] = stockBrush(BS_SOLID, RGB(0, 0, 0));
    g.stock[NULL_BRUSH] = stockBrush(BS_NULL, 0);
    g.stock[WHITE_PEN] = stockPen(PS_SOLID, RGB(255, 255, 255));
    g.stock[BLACK_PEN] = stockPen(PS_SOLID, RGB(0, 0, 0));
    g.stock[NULL_PEN] = stockPen(PS_NULL, 0);
    g.stock[OEM_FIXED_FONT] = stockFont("Terminal", 12, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    g.stock[ANSI_FIXED_FONT] = stockFont("Courier", 13, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    g.stock[ANSI_VAR_FONT] = stockFont("MS Sans Serif", 13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    g.stock[SYSTEM_FONT] = stockFont("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    g.stock[DEVICE_DEFAULT_FONT] = stockFont("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    g.stock[DEFAULT_PALETTE] = stockPalette();
    g.stock[SYSTEM_FIXED_FONT] = stockFont("Fixedsys", 15, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    // A monochrome bitmap of a single pixel.
    g.defaultBitmap = registerObject(std::make_unique<Bitmap>(Surface(PixelFormat::Mono, 1, 1)), true);
}

} // namespace gdi
