#include "platform/os/user/desktop/IconTitles.h"

#include "platform/os/gdi/region/Region.h"
#include "platform/os/user/metrics/SystemColors.h"
#include "platform/os/user/paint/Painting.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include <algorithm>

namespace user {

namespace {
// Between the title's text and the edge of its highlight.
constexpr int kMarginX = 2, kMarginY = 1;

HGDIOBJ makeTitleFont() {
    // The dialogs' small face at the screen's 96 pixels per inch, regular.
    return CreateFont(INT(-MulDiv(8, 96, 72)), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
}

HFONT titleFont() { return HFONT(userState().iconTitles.font.get(makeTitleFont)); }

bool showsTitle(const Window* w) { return w->isMinimized() && !w->isChild() && isReallyVisible(w); }

// The width the text wraps to: the icon's slot, less the highlight's margins.
int wrapWidth() { return GetSystemMetrics(SM_CXICONSPACING) - 2 * kMarginX; }

// The size of the wrapped text, measured in the title font.
SIZE textSize(const Window* w) {
    HDC dc = GetDC(0);
    HFONT font = titleFont();
    if (!dc || !font) {
        // Without a DC or the font there is nothing to measure with: the
        // slot's width and two lines.
        if (dc)
            ReleaseDC(0, dc);
        return SIZE{INT(wrapWidth()), 26};
    }
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, INT(wrapWidth()), 0};
    DrawText(dc, w->text.c_str(), -1, &r, DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    return SIZE{INT(r.right - r.left), INT(r.bottom - r.top)};
}

void drawTitle(HDC dc, const Window* w) {
    RECT box = iconTitleRect(w);
    if (IsRectEmpty(&box))
        return;
    if (w->frameActive) {
        FillRect(dc, &box, systemColorBrush(COLOR_ACTIVECAPTION));
        SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
    } else {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    }
    RECT text = box;
    InflateRect(&text, INT(-kMarginX), INT(-kMarginY));
    DrawText(dc, w->text.c_str(), -1, &text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP);
}
} // namespace

RECT iconTitleRect(const Window* w) {
    if (!showsTitle(w) || w->text.empty())
        return RECT{};
    gdi::IntRect icon = windowRectOnScreen(w);
    SIZE text = textSize(w);
    int width = text.cx + 2 * kMarginX, height = text.cy + 2 * kMarginY;
    // Centred below the icon, but never off the screen: the leftmost icon's
    // title starts at the screen's edge.
    int left = (icon.left + icon.right - width) / 2;
    left = std::max(0, std::min(left, GetSystemMetrics(SM_CXSCREEN) - width));
    int top = icon.bottom + 1;
    return RECT{INT(left), INT(top), INT(left + width), INT(top + height)};
}

void invalidateIconTitle(Window* w) {
    Window* d = desktop();
    if (!d)
        return;
    RECT now = iconTitleRect(w);
    for (const RECT& r : {w->iconTitle, now})
        if (!IsRectEmpty(&r))
            invalidateClient(d, gdi::Region(toIntRect(r)), true, false);
    w->iconTitle = now;
}

void drawIconTitles(HDC dc) {
    Window* d = desktop();
    if (!d)
        return;
    HFONT font = titleFont();
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : HGDIOBJ(0);
    int oldMode = SetBkMode(dc, TRANSPARENT);
    for (auto it = d->children.rbegin(); it != d->children.rend(); ++it)
        drawTitle(dc, *it);
    SetBkMode(dc, oldMode);
    if (oldFont)
        SelectObject(dc, oldFont);
}

Window* iconOfTitleAt(POINT screen) {
    Window* d = desktop();
    if (!d)
        return nullptr;
    for (Window* w : d->children) {
        if (!showsTitle(w))
            continue;
        RECT r = iconTitleRect(w);
        if (PtInRect(&r, screen))
            return w;
    }
    return nullptr;
}

} // namespace user
