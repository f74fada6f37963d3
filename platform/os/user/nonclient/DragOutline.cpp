#include "platform/os/user/nonclient/DragOutline.h"

#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/windows.h"

#include <algorithm>

namespace user {

namespace {
HGDIOBJ makeHalftoneBrush() {
    // Eight rows of alternate pixels, each row a word as the bitmap calls
    // take them.
    static const BYTE rows[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows);
    if (!pattern)
        return 0;
    HBRUSH brush = CreatePatternBrush(pattern);
    DeleteObject(pattern);
    return brush;
}
} // namespace

DragOutline::DragOutline(int thickness) : dc_(openWholeScreenDC()), thickness_(thickness) {}

DragOutline::~DragOutline() {
    hide();
    if (dc_)
        ReleaseDC(0, dc_);
}

void DragOutline::showAt(const RECT& screen) {
    if (shown_ && EqualRect(&at_, &screen))
        return;
    hide();
    at_ = screen;
    invert(at_);
    shown_ = true;
}

void DragOutline::hide() {
    if (!shown_)
        return;
    invert(at_);
    shown_ = false;
}

// The four sides as strips that never overlap, so each pixel is inverted
// once: the top and bottom across the whole width, the sides between them.
void DragOutline::invert(const RECT& r) {
    HBRUSH brush = HBRUSH(userState().dragOutlines.halftone.get(makeHalftoneBrush));
    if (!dc_ || !brush)
        return;
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return;
    int t = std::min(thickness_, std::min(w, h) / 2);
    HGDIOBJ old = SelectObject(dc_, brush);
    PatBlt(dc_, r.left, r.top, INT(w), INT(t), PATINVERT);
    PatBlt(dc_, r.left, INT(r.bottom - t), INT(w), INT(t), PATINVERT);
    PatBlt(dc_, r.left, INT(r.top + t), INT(t), INT(h - 2 * t), PATINVERT);
    PatBlt(dc_, INT(r.right - t), INT(r.top + t), INT(t), INT(h - 2 * t), PATINVERT);
    SelectObject(dc_, old);
}

} // namespace user
