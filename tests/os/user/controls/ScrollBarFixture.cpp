/*
 * Plays scripted mouse input on scroll bars and records what reaches a window that scrolls in
 * answer. runScript gives the script to the host and dispatches messages; the resulting requests
 * arrive at scrollingWndProc, which logs them, runs the test's hook and moves the bar, and tests
 * read the log back through requests() and requestCodes(). The log, the paint count and the hook
 * are function statics that outlive a single test, so SetUp has to reset them.
 */
#include "ScrollBarFixture.h"

#include <algorithm>
#include <sstream>

#include "platform/host/ScriptExit.h"
#include "platform/host/script/ScriptParser.h"
#include "platform/host/script/ScriptRunner.h"

namespace sbtest {

std::function<void(const ScrollRequest&)>& onRequest() {
    static std::function<void(const ScrollRequest&)> hook;
    return hook;
}

namespace {

std::vector<ScrollRequest>& log() {
    static std::vector<ScrollRequest> requests;
    return requests;
}

int& paintCount() {
    static int n = 0;
    return n;
}

// The request is logged before the hook runs, and the position is read after it, so a position the
// hook sets is the one the line or page step starts from. The hook gets a reference into the log,
// which holds only until the log grows or is cleared. A null control means the window's own bar,
// picked by the message.
void scrollAsAProgramDoes(HWND hwnd, UINT msg, WORD request, INT pos, HWND control) {
    HWND target = control ? control : hwnd;
    INT bar = control ? SB_CTL : msg == WM_VSCROLL ? SB_VERT : SB_HORZ;
    const user::ScrollBarValues* values = user::scrollBarValues(target, bar);
    log().push_back(ScrollRequest{msg, request, pos, control, values ? values->pressed : user::ScrollBarPart::None});
    if (auto& hook = onRequest())
        hook(log().back());
    INT lo = 0, hi = 0;
    GetScrollRange(target, bar, &lo, &hi);
    INT now = GetScrollPos(target, bar);
    switch (request) {
    case SB_LINEUP:
        now = INT(now - 1);
        break;
    case SB_LINEDOWN:
        now = INT(now + 1);
        break;
    case SB_PAGEUP:
        now = INT(now - kPage);
        break;
    case SB_PAGEDOWN:
        now = INT(now + kPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        now = pos;
        break;
    case SB_TOP:
        now = lo;
        break;
    case SB_BOTTOM:
        now = hi;
        break;
    // SB_ENDSCROLL lands here: it is logged, but the bar is neither moved nor redrawn by
    // SetScrollPos.
    default:
        return;
    }
    SetScrollPos(target, bar, now, TRUE);
}

LRESULT scrollingWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_HSCROLL:
    case WM_VSCROLL:
        scrollAsAProgramDoes(hwnd, msg, WORD(wParam), INT(LOWORD(lParam)), HWND(HIWORD(lParam)));
        return 0;
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_ERASEBKGND:
        ++paintCount();
        // Counting must not swallow the message: break leads on to DefWindowProc, which still does
        // the painting.
        break;
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

} // namespace

void ScrollBarFixture::SetUp() {
    PlatformFixture::SetUp();
    log().clear();
    paintCount() = 0;
    onRequest() = nullptr;
}

HWND ScrollBarFixture::makeScrollingWindow(DWORD bars, int width, int height) {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = scrollingWndProc;
    wc.lpszClassName = "Scrolling";
    wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    RegisterClass(&wc);
    HWND hwnd = CreateWindow("Scrolling", "Scrolling", WS_OVERLAPPEDWINDOW | WS_VISIBLE | bars, 100, 100, INT(width),
                             INT(height), 0, 0, 0, nullptr);
    pump();
    // Drops the paints of the window's creation, which pump() has just let through, so paints()
    // starts from zero for the test.
    paintCount() = 0;
    return hwnd;
}

HWND ScrollBarFixture::makeScrollBar(HWND parent, DWORD style, int x, int y, int width, int height, WORD id) {
    HWND bar = CreateWindow("scrollbar", "", WS_CHILD | WS_VISIBLE | style, INT(x), INT(y), INT(width), INT(height),
                            parent, HMENU(id), 0, nullptr);
    SetScrollRange(bar, SB_CTL, 0, 100, TRUE);
    pump();
    return bar;
}

// ASSERT_TRUE returns from this function alone, so after a parse error the calling test goes on
// with no input played. The loop ends either by ScriptExit or by WM_QUIT, and both ways reach the
// call that takes the script off the host again.
void ScrollBarFixture::runScript(const std::string& text) {
    pump();
    host::Script script;
    std::string error;
    ASSERT_TRUE(host::ScriptParser::parse(text, "test", script, error)) << error;
    std::ostringstream out;
    host().setScript(std::make_unique<host::ScriptRunner>(std::move(script), out));
    try {
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    } catch (const host::ScriptExit&) {
        // The end of the script's input.
    }
    host().setScript(nullptr);
}

POINT ScrollBarFixture::onScreen(const user::ScrollBar& bar, POINT p) {
    RECT origin;
    // A control's bar is measured from its client origin, a window's own bar from the corner of
    // the whole window, since it lies outside the client area.
    if (bar.isControl()) {
        POINT client{0, 0};
        ClientToScreen(bar.window(), &client);
        origin = RECT{client.x, client.y, 0, 0};
    } else {
        GetWindowRect(bar.window(), &origin);
    }
    return POINT{INT(origin.left + p.x), INT(origin.top + p.y)};
}

POINT ScrollBarFixture::partCentre(const user::ScrollBar& bar, user::ScrollBarPart part) {
    using user::ScrollBarPart;
    const user::ScrollBarLayout l = bar.layout();
    RECT r{};
    switch (part) {
    case ScrollBarPart::LineUp:
        r = l.upArrow;
        break;
    case ScrollBarPart::LineDown:
        r = l.downArrow;
        break;
    case ScrollBarPart::PageUp:
        r = l.pageUp;
        break;
    case ScrollBarPart::PageDown:
        r = l.pageDown;
        break;
    case ScrollBarPart::Thumb:
        r = l.thumb;
        break;
    // None stands for the middle of the trough, a point that does not depend on the bar having a
    // thumb or page areas.
    case ScrollBarPart::None:
        r = l.trough;
        break;
    }
    return onScreen(bar, POINT{INT((r.left + r.right) / 2), INT((r.top + r.bottom) / 2)});
}

std::string ScrollBarFixture::at(POINT screen) { return std::to_string(screen.x) + " " + std::to_string(screen.y); }

std::vector<ScrollRequest>& ScrollBarFixture::requests() { return log(); }

std::vector<WORD> ScrollBarFixture::requestCodes() {
    std::vector<WORD> codes;
    for (const ScrollRequest& r : log())
        codes.push_back(r.request);
    return codes;
}

int ScrollBarFixture::paints() { return paintCount(); }

} // namespace sbtest
