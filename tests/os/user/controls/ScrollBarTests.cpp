// The scroll-bar functions on a window's own bars: the position kept inside
// the range, and a range of 0 to 0 hiding the bar.
#include <gtest/gtest.h>

#include "../dialog/DialogTestSupport.h"

using namespace dlgtest;

namespace {

class ScrollBarTest : public PlatformFixture {};

} // namespace

TEST_F(ScrollBarTest, PositionStaysInsideTheRangeAndAnEmptyRangeHidesTheBar) {
    HWND hwnd = makeTopLevel(WS_OVERLAPPED | WS_VSCROLL | WS_VISIBLE, "scrolled");
    for (INT bar : {SB_HORZ, SB_VERT}) {
        SCOPED_TRACE(bar);
        SetScrollRange(hwnd, bar, 10, 20, FALSE);
        INT lo = -1, hi = -1;
        GetScrollRange(hwnd, bar, &lo, &hi);
        EXPECT_EQ(lo, 10);
        EXPECT_EQ(hi, 20);
        EXPECT_EQ(GetScrollPos(hwnd, bar), 10) << "moved into the new range";
        EXPECT_EQ(SetScrollPos(hwnd, bar, 99, FALSE), 10) << "answers the previous position";
        EXPECT_EQ(GetScrollPos(hwnd, bar), 20);
        EXPECT_EQ(SetScrollPos(hwnd, bar, -5, TRUE), 20);
        EXPECT_EQ(GetScrollPos(hwnd, bar), 10);
    }
    const DWORD both = WS_HSCROLL | WS_VSCROLL;
    EXPECT_EQ(DWORD(GetWindowLong(hwnd, GWL_STYLE)) & both, both) << "a range shows the bar";
    SetScrollRange(hwnd, SB_VERT, 0, 0, TRUE);
    EXPECT_EQ(DWORD(GetWindowLong(hwnd, GWL_STYLE)) & both, DWORD(WS_HSCROLL));
    ShowScrollBar(hwnd, SB_BOTH, FALSE);
    EXPECT_EQ(DWORD(GetWindowLong(hwnd, GWL_STYLE)) & both, 0u);
    EXPECT_EQ(GetScrollPos(HWND(0x1234), SB_VERT), 0) << "a handle that names no window";
    EXPECT_FALSE(EnableScrollBar(hwnd, 7, ESB_DISABLE_BOTH));
    EXPECT_TRUE(EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_UP));
    EXPECT_FALSE(EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_UP)) << "nothing changed";
}
