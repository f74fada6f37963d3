// The "static" class: text, icons, and filled or framed rectangles.
#include <cstdlib>
#include <map>
#include <string>

#include "platform/os/gdi/gdi.h"
#include "platform/os/user/controls/ControlColors.h"
#include "platform/os/user/controls/Controls.h"
#include "platform/os/user/dialogs.h"
#include "platform/os/user/paint/PaintInPaintDC.h"
#include "platform/os/user/window/WindowClass.h"

namespace user {

namespace {

// Zero is meaningful in both fields: no font means text is drawn in SYSTEM_FONT, and no icon means
// nothing is drawn over the background.
struct StaticState {
    HFONT font = 0;
    HICON icon = 0;
};

// Indexing with an unknown window adds a zeroed entry, so callers need no lookup test; entries go
// at WM_NCDESTROY.
std::map<HWND, StaticState>& statics() {
    static std::map<HWND, StaticState> s;
    return s;
}

// The kind is a number in the low four bits, not a set of flags; bits above it, such as
// SS_NOPREFIX, are masked off.
UINT kindOf(HWND hwnd) { return UINT(GetWindowLong(hwnd, GWL_STYLE) & 0x0F); }

std::string windowText(HWND hwnd) {
    INT length = GetWindowTextLength(hwnd);
    // One extra byte leaves room for the terminating NUL: a length of 5 gives a 6-byte buffer, cut
    // back below to the count actually copied.
    std::string text(size_t(length > 0 ? length : 0) + 1, '\0');
    INT got = GetWindowText(hwnd, text.data(), INT(text.size()));
    text.resize(size_t(got > 0 ? got : 0));
    return text;
}

// The icon that the text names in the window's module: "#123" by number,
// anything else by name.
HICON loadNamedIcon(HWND hwnd, const std::string& name) {
    if (name.empty())
        return 0;
    HINSTANCE instance = HINSTANCE(GetWindowWord(hwnd, GWW_HINSTANCE));
    if (name[0] == '#') {
        char* end = nullptr;
        unsigned long id = std::strtoul(name.c_str() + 1, &end, 10);
        // The number must run to the end of the text and fit a 16-bit id. "#123" loads icon 123,
        // while "#12a" and "#70000" fall through and are looked up as names, with the '#' kept.
        if (end && *end == '\0' && id > 0 && id <= 0xFFFF)
            return LoadIcon(instance, MAKEINTRESOURCE(id));
    }
    return LoadIcon(instance, name.c_str());
}

void fitToIcon(HWND hwnd) {
    SetWindowPos(hwnd, 0, 0, 0, INT(GetSystemMetrics(SM_CXICON)), INT(GetSystemMetrics(SM_CYICON)),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// With no icon the control keeps its size, but it is still repainted so that the old picture goes.
void setIcon(HWND hwnd, HICON icon) {
    statics()[hwnd].icon = icon;
    if (icon)
        fitToIcon(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
}

UINT textFormat(DWORD style) {
    UINT format = DT_EXPANDTABS;
    switch (style & 0x0F) {
    case SS_CENTER:
        format |= DT_CENTER | DT_WORDBREAK;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT | DT_WORDBREAK;
        break;
    case SS_SIMPLE:
        format |= DT_SINGLELINE;
        break;
    // Neither wrapped nor forced onto a single line, so line breaks in the text still count.
    case SS_LEFTNOWORDWRAP:
        break;
    default:
        format |= DT_WORDBREAK;
        break;
    }
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    return format;
}

void paintText(HWND hwnd, HDC dc, const RECT& rc) {
    DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    // This comes before any drawing because whoever answers also sets the DC's text colour; the
    // grey for a disabled window must come later to override it.
    HBRUSH brush = controlColorBrush(hwnd, dc, CTLCOLOR_STATIC);
    // Filled before the test for empty text, so that clearing the text wipes what was drawn
    // before.
    FillRect(dc, &rc, brush);
    std::string text = windowText(hwnd);
    if (text.empty())
        return;
    StaticState& s = statics()[hwnd];
    HGDIOBJ oldFont = SelectObject(dc, s.font ? HGDIOBJ(s.font) : GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(hwnd))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    // DrawText takes a rectangle it may change, so it gets a copy.
    RECT area = rc;
    DrawText(dc, text.c_str(), INT(text.size()), &area, textFormat(style));
    SelectObject(dc, oldFont);
}

void paintShape(HDC dc, const RECT& rc, UINT kind) {
    INT color = COLOR_WINDOWFRAME;
    if (kind == SS_GRAYRECT || kind == SS_GRAYFRAME)
        color = COLOR_BACKGROUND;
    else if (kind == SS_WHITERECT || kind == SS_WHITEFRAME)
        color = COLOR_WINDOW;
    HBRUSH brush = CreateSolidBrush(GetSysColor(color));
    // Relies on the order of the style values: the three filled rectangles come before the three
    // frames, so SS_GRAYRECT (5) is filled and SS_GRAYFRAME (8) is outlined.
    if (kind <= SS_WHITERECT)
        FillRect(dc, &rc, brush);
    else
        FrameRect(dc, &rc, brush);
    DeleteObject(brush);
}

void paint(HWND hwnd, HDC dc) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    UINT kind = kindOf(hwnd);
    if (kind == SS_ICON) {
        FillRect(dc, &rc, controlColorBrush(hwnd, dc, CTLCOLOR_STATIC));
        if (HICON icon = statics()[hwnd].icon)
            DrawIcon(dc, 0, 0, icon);
    } else if (kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME) {
        paintShape(dc, rc, kind);
    } else if (kind != SS_USERITEM) {
        paintText(hwnd, dc, rc);
    }
}

LRESULT staticWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        if (kindOf(hwnd) == SS_ICON)
            setIcon(hwnd, loadNamedIcon(hwnd, windowText(hwnd)));
        return 0;
    case WM_PAINT:
        return user::paintInPaintDC(hwnd, paint);
    case WM_ERASEBKGND:
        // Claims the erasing as done; the text and icon painters fill the background themselves,
        // which avoids painting it twice.
        return 1;
    case WM_NCHITTEST:
        // Lets mouse hits pass through to the window underneath.
        return HTTRANSPARENT;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_SETFONT:
        statics()[hwnd].font = HFONT(wParam);
        if (lParam)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return statics()[hwnd].font;
    case WM_SETTEXT: {
        // The default procedure stores the new text first, because windowText below reads it back
        // to find the icon's name.
        LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
        if (kindOf(hwnd) == SS_ICON)
            setIcon(hwnd, loadNamedIcon(hwnd, windowText(hwnd)));
        else
            InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case STM_SETICON: {
        // Read before setIcon overwrites it, since the sender gets the former icon back.
        HICON previous = statics()[hwnd].icon;
        setIcon(hwnd, HICON(wParam));
        return previous;
    }
    case STM_GETICON:
        return statics()[hwnd].icon;
    // Erasing at creation as well means that a reused handle value cannot inherit an earlier
    // window's font or icon. Both messages then go on to DefWindowProc.
    case WM_NCCREATE:
    case WM_NCDESTROY:
        statics().erase(hwnd);
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

} // namespace

void registerStaticClass() {
    WNDCLASS wc{};
    wc.lpfnWndProc = staticWndProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kStaticClass;
    registerSystemClass(wc);
}

} // namespace user
