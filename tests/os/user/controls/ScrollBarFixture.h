// Scroll bars as a user meets them: a window that scrolls the way programs
// do, scripts that hold the mouse on its bars while the clock runs, and the
// screen points of a bar's parts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../dialog/PlatformFixture.h"
#include "platform/os/user/scroll/ScrollBar.h"

namespace sbtest {

// A WM_HSCROLL or WM_VSCROLL as the owner received it.
struct ScrollRequest {
    UINT message;
    WORD request;
    INT pos;
    HWND control;
    user::ScrollBarPart pressed; // the part the bar showed pressed meanwhile
};

// The page of the scrolling window.
inline constexpr int kPage = 10;
// Runs as each request arrives, before the window moves its bar.
std::function<void(const ScrollRequest&)>& onRequest();

class ScrollBarFixture : public dlgtest::PlatformFixture {
protected:
    void SetUp() override;

    // A top-level window with the bars of `bars` (WS_HSCROLL, WS_VSCROLL)
    // at the range 0 to 100. Like a program, it moves the bar that asked:
    // a line by 1, a page by kPage, to the thumb's position on
    // SB_THUMBTRACK and SB_THUMBPOSITION; and it records every request.
    HWND makeScrollingWindow(DWORD bars, int width = 300, int height = 200);
    // A scroll-bar control of the given style in parent, range 0 to 100.
    HWND makeScrollBar(HWND parent, DWORD style, int x, int y, int width, int height, WORD id = 50);

    // Plays the script as the user's input until it ends.
    void runScript(const std::string& text);
    // "X Y" of a point on the screen, for the script's commands.
    static std::string at(POINT screen);
    // A point of the bar's DC on the screen, and the centre of a part.
    static POINT onScreen(const user::ScrollBar& bar, POINT p);
    static POINT partCentre(const user::ScrollBar& bar, user::ScrollBarPart part);

    // The requests received so far, and the request codes alone.
    std::vector<ScrollRequest>& requests();
    std::vector<WORD> requestCodes();
    // WM_PAINT, WM_NCPAINT and WM_ERASEBKGND the scrolling window received.
    int paints();
};

} // namespace sbtest
