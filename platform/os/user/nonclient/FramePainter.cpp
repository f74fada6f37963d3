// Drawing of the frame and the caption, in the platform's look: a black
// outline, a thick frame in the border colour or a dialog frame in the
// caption colour, the caption in the active or inactive colours with its
// title centred in the bold system font, the system-menu box with its bar,
// and the minimise and maximise boxes with their arrows.
#include "platform/os/api/gdi.h"
#include "platform/os/user/look/LookPainter.h"
#include "platform/os/user/menu/SystemMenuTracker.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/scroll/WindowScrollBars.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace user {

namespace {
// frameActive picks the colour pair, and the frame kind picks between the border colours and the
// caption colours. A window without a frame gets no outline either.
void paintBorders(Window* w, HDC dc, const FrameLayout& f, int width, int height) {
    if (f.kind == FrameKind::None)
        return;
    int band = f.kind == FrameKind::ThickFrame ? (w->frameActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                                               : (w->frameActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    int thickness = f.kind == FrameKind::Border ? 1 : f.thickness;
    LookPainter(dc).windowFrame(RECT{0, 0, INT(width), INT(height)}, thickness, band, f.kind == FrameKind::ThickFrame);
}

LookPainter::CaptionGlyph maximizeGlyph(const Window* w) {
    return w->isMaximized() ? LookPainter::CaptionGlyph::Restore : LookPainter::CaptionGlyph::Maximize;
}

// Only the size of the window rectangle goes in, so the parts come out relative to the window's
// top left, which is also the origin of a window DC.
FrameLayout layoutOf(Window* w) {
    return frameLayout(w, w->windowRect.right - w->windowRect.left, w->windowRect.bottom - w->windowRect.top);
}
} // namespace

// Draws a single box and leaves the rest of the caption alone, so trackCaptionButton can switch it
// between pressed and released. A window without that box has an empty rectangle, and nothing is
// drawn.
void paintCaptionButton(Window* w, HDC dc, CaptionButton button, bool pressed) {
    FrameLayout f = layoutOf(w);
    if (button == CaptionButton::Minimize && !IsRectEmpty(&f.minimizeBox))
        LookPainter(dc).captionBox(f.minimizeBox, LookPainter::CaptionGlyph::Minimize, pressed);
    if (button == CaptionButton::Maximize && !IsRectEmpty(&f.maximizeBox))
        LookPainter(dc).captionBox(f.maximizeBox, maximizeGlyph(w), pressed);
}

// The background goes down first, the boxes over it, and the title last, into the space the boxes
// leave. Each box that is present moves one edge of the title rectangle inwards.
void paintCaption(Window* w, HDC dc) {
    FrameLayout f = layoutOf(w);
    if (IsRectEmpty(&f.caption))
        return;
    const RECT& c = f.caption;
    LookPainter look(dc);
    look.fill(c, w->frameActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    // The caption's bottom is the first row below its fill, the row that frameLayout reserved for
    // this line.
    look.horizontalLine(c.left, c.right, c.bottom, COLOR_WINDOWFRAME);
    RECT title = c;
    if (!IsRectEmpty(&f.systemBox)) {
        look.systemMenuBox(f.systemBox);
        paintSystemMenuBoxMark(w->handle, dc, f.systemBox);
        title.left = INT(f.systemBox.right + 1);
    }
    if (!IsRectEmpty(&f.maximizeBox)) {
        look.captionBox(f.maximizeBox, maximizeGlyph(w), false);
        title.right = INT(f.maximizeBox.left - 1);
    }
    // Minimise lies to the left of maximise, so it has to set the title's right edge last; in the
    // other order the title would run under it. In a window 200 wide with a border of 4 the edge
    // goes from 177 to 158.
    if (!IsRectEmpty(&f.minimizeBox)) {
        look.captionBox(f.minimizeBox, LookPainter::CaptionGlyph::Minimize, false);
        title.right = INT(f.minimizeBox.left - 1);
    }
    // In a narrow window the boxes can leave no width at all, and IsRectEmpty also holds when
    // right has passed left.
    if (w->text.empty() || IsRectEmpty(&title))
        return;
    // The DC belongs to the caller, so font, background mode and text colour are all put back. The
    // stock font needs no deleting.
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = SetTextColor(dc, GetSysColor(w->frameActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawText(dc, w->text.c_str(), -1, &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

// A minimised window gets nothing from here. paintCaption works out the layout again from the same
// window rectangle, so its parts line up with the borders, menu bar and scroll bars painted from
// this one.
void paintFrame(Window* w, HDC dc) {
    if (w->isMinimized())
        return;
    int width = w->windowRect.right - w->windowRect.left, height = w->windowRect.bottom - w->windowRect.top;
    FrameLayout f = frameLayout(w, width, height);
    paintBorders(w, dc, f, width, height);
    paintCaption(w, dc);
    if (!IsRectEmpty(&f.menuBar))
        paintMenuBar(w->handle, dc, f.menuBar);
    paintWindowScrollBars(w->handle, dc, f);
}

// A handle without a window gives an empty rectangle, the same answer as a window without the box.
RECT systemMenuBoxRect(HWND hwnd) {
    Window* w = windowOf(hwnd);
    return w ? layoutOf(w).systemBox : RECT{};
}

RECT captionRect(HWND hwnd) {
    Window* w = windowOf(hwnd);
    return w ? layoutOf(w).caption : RECT{};
}

void redrawFrame(HWND hwnd) {
    if (!windowOf(hwnd))
        return;
    // The position, size and order arguments are ignored because of the flags. SWP_FRAMECHANGED
    // makes the client area be calculated again, which a change of style or menu needs, even
    // though the size stays the same.
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace user
