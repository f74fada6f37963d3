// Creating, selecting, describing and deleting graphics objects.
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/gdi/objects/Bitmap.h"
#include "platform/os/gdi/objects/Brush.h"
#include "platform/os/gdi/objects/Font.h"
#include "platform/os/gdi/objects/Pen.h"
#include "platform/os/gdi/objects/RegionObject.h"
#include "platform/os/gdi/palette/Palette.h"
#include "platform/os/gdi/startup/GdiState.h"

#include <algorithm>
#include <cstring>

using namespace gdi;

namespace {

// Swaps the DC state's handle for another of the same kind, keeping the
// selection counts right.
HGDIOBJ replaceSelected(HANDLE& slot, HANDLE object) {
    HANDLE previous = slot;
    // The new object is retained before the old one is released, so selecting the object that is
    // already in the slot never leaves it uncounted in between.
    retainHandle(object);
    slot = object;
    releaseHandle(previous);
    return previous;
}

// Bitmaps do not go through replaceSelected because they also record the DC that owns them.
// Returns the bitmap selected before, or 0 with nothing changed when the selection is refused.
HGDIOBJ selectBitmap(DeviceContext& dc, Bitmap& bitmap) {
    if (dc.isScreen())
        return 0;
    bool isDefault = bitmap.handle() == gdiState().defaultBitmap;
    // A bitmap already held by this same DC passes, for instance one that only a saved state still
    // counts. The default bitmap is shared by memory DCs, so its owner is neither checked nor set.
    if (!isDefault && bitmap.owner != 0 && bitmap.owner != dc.handle)
        return 0;
    PixelFormat f = bitmap.surface.format();
    // Monochrome bitmaps go into any memory DC; a colour bitmap must match the screen.
    if (f != PixelFormat::Mono && f != screenFormat())
        return 0;
    HANDLE previous = dc.state.bitmap;
    if (previous == bitmap.handle())
        return previous;
    dc.state.bitmap = bitmap.handle();
    bitmap.addSelection();
    if (!isDefault)
        bitmap.owner = dc.handle;
    if (Bitmap* old = lookup<Bitmap>(previous)) {
        old->removeSelection();
        // Saved DC states count as selections too, so the old bitmap stays owned until the last of
        // them lets go. Only then can another DC select it.
        if (!old->isSelected())
            old->owner = 0;
    }
    return previous;
}

// A null buffer asks for the size needed. Otherwise the value is cut to the buffer, and the result
// is the number of bytes copied: a 2-byte count gives 2 for a buffer of 10 and 1 for a buffer of
// 1.
template <class T> INT copyOut(const T& value, INT bufferSize, LPVOID buffer) {
    if (!buffer)
        return static_cast<INT>(sizeof(T));
    if (bufferSize <= 0)
        return 0;
    size_t n = std::min(static_cast<size_t>(bufferSize), sizeof(T));
    std::memcpy(buffer, &value, n);
    return static_cast<INT>(n);
}

HBRUSH makeBrush(const LOGBRUSH& logical) { return registerObject(std::make_unique<Brush>(logical)); }

} // namespace

HGDIOBJ GetStockObject(INT index) {
    if (!isStarted() || index < 0 || index >= GdiState::StockCount)
        return 0;
    return gdiState().stock[index];
}

// Dispatches on the kind found behind the handle, not on anything the caller states. Except for
// regions, the result is the handle that was selected before, which the caller needs to restore
// the DC.
HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
    DeviceContext* dc = dcOf(handle);
    GdiObject* obj = anyObject(object);
    if (!dc || !obj)
        return 0;
    using K = kernel::HandleKind;
    switch (obj->kind()) {
    case K::Pen:
        return replaceSelected(dc->state.pen, object);
    case K::Brush:
        // Selecting realises the brush: a patterned brush takes its origin
        // now, unless it was realised before and not unrealized since.
        static_cast<Brush*>(obj)->originFor(dc->state.brushOrg);
        return replaceSelected(dc->state.brush, object);
    case K::Font:
        return replaceSelected(dc->state.font, object);
    case K::Bitmap:
        return selectBitmap(*dc, *static_cast<Bitmap*>(obj));
    case K::Region:
        // A region becomes the DC's clip region, and the result is SelectClipRgn's own return
        // value, not a handle to select back later.
        return static_cast<HGDIOBJ>(SelectClipRgn(handle, object));
    // Palettes, icons and cursors are graphics objects as well, but cannot be selected this way.
    default:
        return 0;
    }
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* obj = anyObject(object);
    if (!obj)
        return FALSE;
    using K = kernel::HandleKind;
    // anyObject finds icons and cursors too, so they have to be turned away here before anything
    // is freed.
    if (obj->kind() == K::Icon || obj->kind() == K::Cursor)
        return FALSE;
    // Deleting a stock object reports success and does nothing. The test comes before the
    // selection check, so the answer is the same while the object is selected.
    if (obj->isStock())
        return TRUE;
    // Freeing the object now would leave a current or saved DC state with a handle that names
    // nothing. The caller has to select something else first.
    if (obj->isSelected())
        return FALSE;
    // Erasing the object from the layer's state runs its destructor, which also frees the handle;
    // obj must not be used afterwards.
    destroyObject(obj);
    return TRUE;
}

INT GetObject(HGDIOBJ object, INT bufferSize, LPVOID buffer) {
    GdiObject* obj = anyObject(object);
    if (!obj)
        return 0;
    using K = kernel::HandleKind;
    switch (obj->kind()) {
    case K::Pen:
        return copyOut(static_cast<Pen*>(obj)->logical, bufferSize, buffer);
    case K::Brush:
        return copyOut(static_cast<Brush*>(obj)->logical, bufferSize, buffer);
    case K::Font:
        return copyOut(static_cast<Font*>(obj)->logical, bufferSize, buffer);
    case K::Bitmap: {
        const Surface& s = static_cast<Bitmap*>(obj)->surface;
        int bpp = platformBitsPerPixel(s.format());
        // The bits pointer stays 0, as the pixels are reached through GetBitmapBits instead. The
        // row size is that of the platform's layout: 2 bytes for 10 monochrome pixels.
        BITMAP bm{0,
                  static_cast<INT>(s.width()),
                  static_cast<INT>(s.height()),
                  static_cast<INT>(platformWidthBytes(s.width(), bpp)),
                  1,
                  static_cast<BYTE>(bpp),
                  0};
        return copyOut(bm, bufferSize, buffer);
    }
    case K::Palette: {
        // A palette answers with just its number of entries, as a 16-bit value, not with the
        // entries themselves.
        WORD count = static_cast<WORD>(static_cast<Palette*>(obj)->entries.size());
        return copyOut(count, bufferSize, buffer);
    }
    default:
        return 0;
    }
}

BOOL UnrealizeObject(HGDIOBJ object) {
    // A brush takes the brush origin of its next use; a palette maps again
    // when next realised.
    GdiObject* obj = anyObject(object);
    if (!obj)
        return FALSE;
    // Stock brushes keep the origin they have. For kinds other than brushes and palettes nothing
    // happens, yet the call still returns TRUE.
    if (obj->kind() == kernel::HandleKind::Brush && !obj->isStock())
        static_cast<Brush*>(obj)->unrealize();
    if (obj->kind() == kernel::HandleKind::Palette)
        static_cast<Palette*>(obj)->forgetRealisation();
    return TRUE;
}

HPEN CreatePen(INT style, INT width, COLORREF color) {
    // The pen's width travels in the x member of a point, with y left at 0. A negative style turns
    // into a large unsigned one, which CreatePenIndirect refuses.
    LOGPEN pen{static_cast<UINT>(style), {width, 0}, color};
    return CreatePenIndirect(&pen);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    if (!pen || pen->lopnStyle > PS_INSIDEFRAME)
        return 0;
    return registerObject(std::make_unique<Pen>(*pen));
}

HBRUSH CreateSolidBrush(COLORREF color) { return makeBrush({BS_SOLID, color, 0}); }

HBRUSH CreateHatchBrush(INT hatch, COLORREF color) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
        return 0;
    return makeBrush({BS_HATCHED, color, hatch});
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    Bitmap* source = lookup<Bitmap>(bitmap);
    if (!source || source->surface.width() <= 0)
        return 0;
    const Surface& from = source->surface;
    // At most the top-left 8 x 8 pixels are used; a 5 x 20 bitmap gives a 5 x 8 pattern.
    int w = std::min(8, from.width()), h = std::min(8, from.height());
    // The bitmap's handle is kept only as part of the description GetObject returns. The pixels
    // are copied below, so the bitmap may be deleted while the brush lives on.
    auto brush = std::make_unique<Brush>(LOGBRUSH{BS_PATTERN, 0, static_cast<INT>(bitmap)});
    brush->pattern = Surface(from.format(), w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            brush->pattern.setPixel(x, y, from.pixel(x, y));
    return registerObject(std::move(brush));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush)
        return 0;
    // Each style is passed to its own creation function, so the checks made there hold here as
    // well. A style not listed gives 0.
    switch (brush->lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(brush->lbColor);
    case BS_NULL:
        return makeBrush({BS_NULL, 0, 0});
    case BS_HATCHED:
        return CreateHatchBrush(brush->lbHatch, brush->lbColor);
    case BS_PATTERN:
        return CreatePatternBrush(static_cast<HBITMAP>(brush->lbHatch));
    case BS_DIBPATTERN:
        // For this style the members change meaning: lbHatch carries the memory handle of the
        // bitmap and lbColor how its colour table is to be read.
        return CreateDIBPatternBrush(static_cast<HGLOBAL>(brush->lbHatch), static_cast<UINT>(brush->lbColor));
    }
    return 0;
}

HFONT CreateFont(INT height, INT width, INT escapement, INT orientation, INT weight, BYTE italic, BYTE underline,
                 BYTE strikeOut, BYTE charSet, BYTE outputPrecision, BYTE clipPrecision, BYTE quality,
                 BYTE pitchAndFamily, LPCSTR faceName) {
    // Starts zeroed, so copying at most LF_FACESIZE - 1 characters below always leaves a
    // terminator, and a null face name leaves the name empty.
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outputPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

HFONT CreateFontIndirect(const LOGFONT* font) {
    if (!font)
        return 0;
    // CreateFont ends up here too, so a failure set by failNextFonts is used up once per font,
    // whichever call is made. A null font returns earlier and uses up none.
    if (isStarted() && gdiState().fontFailuresArmed > 0) {
        --gdiState().fontFailuresArmed;
        return 0;
    }
    // Kept as given, a face name without its terminator too: the face table
    // reads the name within its 32 bytes.
    return registerObject(std::make_unique<Font>(*font));
}

// Replaces the remaining count instead of adding to it: 3 and then 1 leaves one failure. Negative
// values count as 0.
void gdi::failNextFonts(int n) {
    if (isStarted())
        gdiState().fontFailuresArmed = std::max(n, 0);
}
