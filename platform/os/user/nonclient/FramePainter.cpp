// Drawing of the frame and the caption, in the platform's look: a black
// outline, a thick frame in the border colour or a dialog frame in the
// caption colour, the caption in the active or inactive colours with its
// title centred in the bold system font, the system-menu box with its bar,
// and the minimise and maximise boxes with their arrows.
#include "platform/os/gdi/gdi.h"
#include "platform/os/user/menu/SystemMenuTracker.h"
#include "platform/os/user/metrics/SystemColors.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/window/Window.h"

namespace user {

namespace {
void fill(HDC dc, int l, int t, int r, int b, int color) {
    RECT rc{INT(l), INT(t), INT(r), INT(b)};
    FillRect(dc, &rc, systemColorBrush(color));
}

void outline(HDC dc, const RECT& r, int color) { FrameRect(dc, &r, systemColorBrush(color)); }

void paintBorders(Window* w, HDC dc, const FrameLayout& f, int width, int height) {
    RECT all{0, 0, INT(width), INT(height)};
    if (f.kind == FrameKind::None)
        return;
    outline(dc, all, COLOR_WINDOWFRAME);
    if (f.kind == FrameKind::Border)
        return;
    int band = f.kind == FrameKind::ThickFrame ? (w->frameActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                                               : (w->frameActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    int b = f.thickness;
    // The band between the outer and the inner line.
    fill(dc, 1, 1, width - 1, b - 1, band);
    fill(dc, 1, height - b + 1, width - 1, height - 1, band);
    fill(dc, 1, b - 1, b - 1, height - b + 1, band);
    fill(dc, width - b + 1, b - 1, width - 1, height - b + 1, band);
    RECT inner{INT(b - 1), INT(b - 1), INT(width - b + 1), INT(height - b + 1)};
    outline(dc, inner, COLOR_WINDOWFRAME);
    if (f.kind == FrameKind::ThickFrame) {
        // The marks that set the sizing corners apart.
        int c = GetSystemMetrics(SM_CXSIZE) + b;
        fill(dc, c, 0, c + 1, b, COLOR_WINDOWFRAME);
        fill(dc, width - c - 1, 0, width - c, b, COLOR_WINDOWFRAME);
        fill(dc, c, height - b, c + 1, height, COLOR_WINDOWFRAME);
        fill(dc, width - c - 1, height - b, width - c, height, COLOR_WINDOWFRAME);
        fill(dc, 0, c, b, c + 1, COLOR_WINDOWFRAME);
        fill(dc, 0, height - c - 1, b, height - c, COLOR_WINDOWFRAME);
        fill(dc, width - b, c, width, c + 1, COLOR_WINDOWFRAME);
        fill(dc, width - b, height - c - 1, width, height - c, COLOR_WINDOWFRAME);
    }
}

void paintSystemBox(HDC dc, const RECT& box) {
    fill(dc, box.left, box.top, box.right, box.bottom, COLOR_BTNFACE);
    // The bar: a white bar in a black outline with a grey shadow.
    int w = 13, h = 3;
    int x = box.left + (box.right - box.left - w) / 2;
    int y = box.top + (box.bottom - box.top - h) / 2;
    fill(dc, x + 1, y + 1, x + w + 1, y + h + 1, COLOR_BTNSHADOW);
    RECT bar{INT(x), INT(y), INT(x + w), INT(y + h)};
    outline(dc, bar, COLOR_WINDOWFRAME);
    fill(dc, x + 1, y + 1, x + w - 1, y + h - 1, COLOR_BTNHIGHLIGHT);
    // The line that separates the box from the caption.
    fill(dc, box.right, box.top, box.right + 1, box.bottom, COLOR_WINDOWFRAME);
}

// A triangle of rows 7, 5, 3, 1 wide pointing up or down, tip at (cx, tipY).
void arrow(HDC dc, int cx, int tipY, bool up, int rows) {
    for (int i = 0; i < rows; ++i) {
        int y = up ? tipY + i : tipY - i;
        fill(dc, cx - i, y, cx + i + 1, y + 1, COLOR_BTNTEXT);
    }
}

void paintButton(HDC dc, const RECT& box, int kind, bool pressed) {
    fill(dc, box.left, box.top, box.right, box.bottom, COLOR_BTNFACE);
    int l = box.left, t = box.top, r = box.right, b = box.bottom;
    if (pressed) {
        fill(dc, l, t, r, t + 1, COLOR_BTNSHADOW);
        fill(dc, l, t, l + 1, b, COLOR_BTNSHADOW);
    } else {
        fill(dc, l, t, r - 1, t + 1, COLOR_BTNHIGHLIGHT);
        fill(dc, l, t, l + 1, b - 1, COLOR_BTNHIGHLIGHT);
        fill(dc, l, b - 2, r, b, COLOR_BTNSHADOW);
        fill(dc, r - 2, t, r, b, COLOR_BTNSHADOW);
    }
    int shift = pressed ? 1 : 0;
    int cx = (l + r) / 2 - 1 + shift, cy = (t + b) / 2 - 1 + shift;
    if (kind == 0)
        arrow(dc, cx, cy + 2, false, 4);
    else if (kind == 1)
        arrow(dc, cx, cy - 2, true, 4);
    else {
        arrow(dc, cx, cy - 5, true, 4);
        arrow(dc, cx, cy + 5, false, 4);
    }
    // The separating line at the left of the box.
    fill(dc, l - 1, t, l, b, COLOR_WINDOWFRAME);
}

FrameLayout layoutOf(Window* w) {
    return frameLayout(w, w->windowRect.right - w->windowRect.left, w->windowRect.bottom - w->windowRect.top);
}
} // namespace

void paintCaptionButton(Window* w, HDC dc, CaptionButton button, bool pressed) {
    FrameLayout f = layoutOf(w);
    if (button == CaptionButton::Minimize && !IsRectEmpty(&f.minimizeBox))
        paintButton(dc, f.minimizeBox, 0, pressed);
    if (button == CaptionButton::Maximize && !IsRectEmpty(&f.maximizeBox))
        paintButton(dc, f.maximizeBox, w->isMaximized() ? 2 : 1, pressed);
}

void paintCaption(Window* w, HDC dc) {
    FrameLayout f = layoutOf(w);
    if (IsRectEmpty(&f.caption))
        return;
    const RECT& c = f.caption;
    fill(dc, c.left, c.top, c.right, c.bottom, w->frameActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    fill(dc, c.left, c.bottom, c.right, c.bottom + 1, COLOR_WINDOWFRAME);
    RECT title = c;
    if (!IsRectEmpty(&f.systemBox)) {
        paintSystemBox(dc, f.systemBox);
        title.left = INT(f.systemBox.right + 1);
    }
    if (!IsRectEmpty(&f.maximizeBox)) {
        paintButton(dc, f.maximizeBox, w->isMaximized() ? 2 : 1, false);
        title.right = INT(f.maximizeBox.left - 1);
    }
    if (!IsRectEmpty(&f.minimizeBox)) {
        paintButton(dc, f.minimizeBox, 0, false);
        title.right = INT(f.minimizeBox.left - 1);
    }
    if (w->text.empty() || IsRectEmpty(&title))
        return;
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = SetTextColor(dc, GetSysColor(w->frameActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawText(dc, w->text.c_str(), -1, &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

void paintFrame(Window* w, HDC dc) {
    if (w->isMinimized())
        return;
    int width = w->windowRect.right - w->windowRect.left, height = w->windowRect.bottom - w->windowRect.top;
    FrameLayout f = frameLayout(w, width, height);
    paintBorders(w, dc, f, width, height);
    paintCaption(w, dc);
    if (!IsRectEmpty(&f.menuBar))
        paintMenuBar(w->handle, dc, f.menuBar);
    if (!IsRectEmpty(&f.verticalScroll))
        fill(dc, f.verticalScroll.left, f.verticalScroll.top, f.verticalScroll.right, f.verticalScroll.bottom,
             COLOR_SCROLLBAR);
    if (!IsRectEmpty(&f.horizontalScroll))
        fill(dc, f.horizontalScroll.left, f.horizontalScroll.top, f.horizontalScroll.right, f.horizontalScroll.bottom,
             COLOR_SCROLLBAR);
}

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
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace user
