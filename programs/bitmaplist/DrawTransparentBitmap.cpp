#include "programs/bitmaplist/DrawTransparentBitmap.h"

#include <initializer_list>

namespace {

// A memory device context holding a bitmap of this routine's own, and the
// bitmap the context had before, put back before ours is deleted.
struct Scratch {
    HDC dc = 0;
    HBITMAP bitmap = 0;
    HGDIOBJ previous = 0;
};

bool selectScratch(Scratch& s) {
    s.previous = SelectObject(s.dc, s.bitmap);
    return s.previous != 0;
}

void releaseScratchBitmap(Scratch& s) {
    if (s.previous)
        SelectObject(s.dc, s.previous);
    if (s.bitmap)
        DeleteObject(s.bitmap);
}

struct Surfaces {
    HDC work;
    Scratch& inverseMask; // white where the picture is opaque
    Scratch& mask;        // white where it has the transparent colour
    Scratch& composition; // the background, then the finished picture
    Scratch& save;        // the caller's bitmap as it came
};

// The copies that build the picture in the composition bitmap and show it.
// Every transfer up to the one that blacks out the caller's bitmap must
// succeed, so that a failure leaves the destination and the bitmap as they
// were; once the bitmap has been changed it is always restored.
void composeAndShow(HDC hdc, const Surfaces& s, INT w, INT h, INT x, INT y, COLORREF crTransparent) {
    SetMapMode(s.work, GetMapMode(hdc));
    if (!BitBlt(s.save.dc, 0, 0, w, h, s.work, 0, 0, SRCCOPY))
        return;
    // A colour source becomes white where it has the source's background
    // colour: the mask marks the transparent pixels.
    const COLORREF kept = SetBkColor(s.work, crTransparent);
    const BOOL masked = BitBlt(s.mask.dc, 0, 0, w, h, s.work, 0, 0, SRCCOPY);
    SetBkColor(s.work, kept);
    if (!masked || !BitBlt(s.inverseMask.dc, 0, 0, w, h, s.mask.dc, 0, 0, NOTSRCCOPY) ||
        !BitBlt(s.composition.dc, 0, 0, w, h, hdc, x, y, SRCCOPY) ||
        !BitBlt(s.composition.dc, 0, 0, w, h, s.mask.dc, 0, 0, SRCAND))
        return;
    // The memory contexts keep their white background and black text, so
    // mask bits turn into white and black when they meet colour.
    BitBlt(s.work, 0, 0, w, h, s.inverseMask.dc, 0, 0, SRCAND);
    BitBlt(s.composition.dc, 0, 0, w, h, s.work, 0, 0, SRCPAINT);
    BitBlt(hdc, x, y, w, h, s.composition.dc, 0, 0, SRCCOPY);
    BitBlt(s.work, 0, 0, w, h, s.save.dc, 0, 0, SRCCOPY);
}

} // namespace

void DrawTransparentBitmap(HDC hdc, HBITMAP hBitmap, INT x, INT y, COLORREF crTransparent) {
    const HDC work = CreateCompatibleDC(hdc);
    if (!work)
        return;
    // The work context's own bitmap is not kept: deleting the context lets
    // go of the caller's bitmap, which stays the caller's.
    BITMAP bm{};
    if (!SelectObject(work, hBitmap) || GetObject(hBitmap, (INT)sizeof bm, &bm) != (INT)sizeof bm) {
        DeleteDC(work);
        return;
    }
    // The work context is still in the text mode here, so the size stays in pixels.
    POINT size{bm.bmWidth, bm.bmHeight};
    DPtoLP(work, &size, 1);

    Scratch inverseMask, mask, composition, save;
    Scratch* const scratches[] = {&inverseMask, &mask, &composition, &save};
    for (Scratch* s : scratches)
        s->dc = CreateCompatibleDC(hdc);
    inverseMask.bitmap = CreateBitmap(size.x, size.y, 1, 1, nullptr);
    mask.bitmap = CreateBitmap(size.x, size.y, 1, 1, nullptr);
    composition.bitmap = CreateCompatibleBitmap(hdc, size.x, size.y);
    save.bitmap = CreateCompatibleBitmap(hdc, size.x, size.y);

    bool ready = true;
    for (Scratch* s : scratches)
        ready = ready && s->dc && s->bitmap && selectScratch(*s);
    if (ready)
        composeAndShow(hdc, Surfaces{work, inverseMask, mask, composition, save}, size.x, size.y, x, y, crTransparent);

    for (Scratch* s : scratches)
        releaseScratchBitmap(*s);
    for (HDC dc : {composition.dc, inverseMask.dc, mask.dc, save.dc, work}) {
        if (dc)
            DeleteDC(dc);
    }
}
