// The scroll-bar functions and controls: positions and ranges, the room a
// window's bars take, redrawing, the control's keyboard, alignment styles
// and size box, the thumb's arithmetic and the dump.
#include <gtest/gtest.h>

#include "../dialog/DialogTestSupport.h"
#include "ScrollBarFixture.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/os/user/scroll/ScrollBarLayout.h"
#include "tests/support/WindowDump.h"

using namespace sbtest;
using user::ScrollBar;
using user::ScrollBarPart;

namespace {

// Adds two rectangle readers to the shared fixture, so that a test can compare a window's place
// with plain numbers: one gives the client area's size, the other a child's place as its creator
// wrote it.
class ScrollBarTest : public ScrollBarFixture {
protected:
    // A client rectangle starts at (0, 0), so right and bottom of the answer are the width and
    // height.
    RECT clientOf(HWND hwnd) {
        RECT r;
        GetClientRect(hwnd, &r);
        return r;
    }
    // GetWindowRect answers in screen coordinates. Both corners are turned into the parent's
    // client coordinates, the same ones CreateWindow takes for a child, so the result compares
    // directly with the numbers a bar was made with.
    RECT rectInParent(HWND hwnd) {
        RECT r;
        GetWindowRect(hwnd, &r);
        POINT a{r.left, r.top}, b{r.right, r.bottom};
        ScreenToClient(GetParent(hwnd), &a);
        ScreenToClient(GetParent(hwnd), &b);
        return RECT{a.x, a.y, b.x, b.y};
    }
};

} // namespace

// The window starts with a vertical bar alone; giving each bar a range in turn also brings up the
// horizontal one, which the style checks after the loop rely on.
TEST_F(ScrollBarTest, PositionStaysInsideTheRangeAndAnEmptyRangeHidesTheBar) {
    HWND hwnd = makeTopLevel(WS_OVERLAPPED | WS_VSCROLL | WS_VISIBLE, "scrolled");
    for (INT bar : {SB_HORZ, SB_VERT}) {
        SCOPED_TRACE(bar);
        // The position so far lies below 10, so the new range has to pull it up to its minimum.
        SetScrollRange(hwnd, bar, 10, 20, FALSE);
        // Neither -1 is a possible answer here, so a call that left the variables alone would fail
        // the checks.
        INT lo = -1, hi = -1;
        GetScrollRange(hwnd, bar, &lo, &hi);
        EXPECT_EQ(lo, 10);
        EXPECT_EQ(hi, 20);
        EXPECT_EQ(GetScrollPos(hwnd, bar), 10) << "moved into the new range";
        // 99 is cut to the maximum 20 while the call answers the old 10; then -5 is cut to the
        // minimum 10 and the call answers 20. The answer is thus the position before the call, not
        // the one that was stored.
        EXPECT_EQ(SetScrollPos(hwnd, bar, 99, FALSE), 10) << "answers the previous position";
        EXPECT_EQ(GetScrollPos(hwnd, bar), 20);
        EXPECT_EQ(SetScrollPos(hwnd, bar, -5, TRUE), 20);
        EXPECT_EQ(GetScrollPos(hwnd, bar), 10);
    }
    const DWORD both = WS_HSCROLL | WS_VSCROLL;
    EXPECT_EQ(DWORD(GetWindowLong(hwnd, GWL_STYLE)) & both, both) << "a range shows the bar";
    // Equal ends make the range empty and take WS_VSCROLL from the style. The horizontal bar still
    // has 10..20 and keeps its bit.
    SetScrollRange(hwnd, SB_VERT, 0, 0, TRUE);
    EXPECT_EQ(DWORD(GetWindowLong(hwnd, GWL_STYLE)) & both, DWORD(WS_HSCROLL));
    ShowScrollBar(hwnd, SB_BOTH, FALSE);
    EXPECT_EQ(DWORD(GetWindowLong(hwnd, GWL_STYLE)) & both, 0u);
    EXPECT_EQ(GetScrollPos(HWND(0x1234), SB_VERT), 0) << "a handle that names no window";
    // 7 is none of the SB_ bar codes, so nothing changes and the answer is FALSE. The answer tells
    // whether an arrow's state changed, which is why the same valid request succeeds once and then
    // fails.
    EXPECT_FALSE(EnableScrollBar(hwnd, 7, ESB_DISABLE_BOTH));
    EXPECT_TRUE(EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_UP));
    EXPECT_FALSE(EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_UP)) << "nothing changed";
}

// A window's own bars start at 0..100, a control at 0..0. SB_CTL is tried on both a control and an
// ordinary window, since the code means a bar just for the first.
TEST_F(ScrollBarTest, NewBarsHaveTheirDefaultRangesAndOnlyAControlHasAnSbCtlBar) {
    HWND with = makeTopLevel(WS_OVERLAPPED | WS_HSCROLL | WS_VSCROLL | WS_VISIBLE, "with");
    HWND without = makeTopLevel(WS_OVERLAPPED | WS_VISIBLE, "without");
    HWND control = CreateWindow("scrollbar", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 17, with, HMENU(1), 0, nullptr);
    const struct {
        const char* name;
        HWND hwnd;
        INT bar;
        INT max;
    } cases[] = {{"window's horizontal bar", with, SB_HORZ, 100},
                 {"window's vertical bar", with, SB_VERT, 100},
                 {"a window without bars", without, SB_VERT, 0},
                 {"a control", control, SB_CTL, 0},
                 {"SB_CTL of a window that is no control", with, SB_CTL, 0}};
    for (const auto& c : cases) {
        // A bar that does not exist must still write 0 and 0 over these starting values.
        INT lo = -1, hi = -1;
        GetScrollRange(c.hwnd, c.bar, &lo, &hi);
        EXPECT_EQ(lo, 0) << c.name;
        EXPECT_EQ(hi, c.max) << c.name;
    }
    // The range and position given here are dropped without an error: had they been kept, the
    // position read back would be 5.
    SetScrollRange(with, SB_CTL, 0, 50, FALSE);
    EXPECT_EQ(SetScrollPos(with, SB_CTL, 5, FALSE), 0);
    EXPECT_EQ(GetScrollPos(with, SB_CTL), 0) << "a window that is no scroll bar keeps no SB_CTL bar";
    // The same calls on a real control do take hold, and a negative position is as good as any:
    // -50 lies inside -100..100 and is kept as it is, with 0 answered as the position before.
    SetScrollRange(control, SB_CTL, -100, 100, FALSE);
    EXPECT_EQ(SetScrollPos(control, SB_CTL, -50, FALSE), 0);
    EXPECT_EQ(GetScrollPos(control, SB_CTL), -50);
}

// SB_BOTH must act on the two bars independently. Stopping at the horizontal bar because it is
// already disabled would leave the vertical one enabled.
TEST_F(ScrollBarTest, EnableBothBarsDisablesEachEvenWhenOneAlreadyWas) {
    HWND hwnd = makeScrollingWindow(WS_HSCROLL | WS_VSCROLL);
    EXPECT_TRUE(EnableScrollBar(hwnd, SB_HORZ, ESB_DISABLE_BOTH));
    // The horizontal bar has nothing left to change, so TRUE here comes from the vertical bar; one
    // change among the two is enough.
    EXPECT_TRUE(EnableScrollBar(hwnd, SB_BOTH, ESB_DISABLE_BOTH));
    EXPECT_EQ(user::scrollBarValues(hwnd, SB_VERT)->disabledArrows, UINT(ESB_DISABLE_BOTH));
    // Now both bars are disabled already, and the same call reports no change.
    EXPECT_FALSE(EnableScrollBar(hwnd, SB_BOTH, ESB_DISABLE_BOTH));
    EXPECT_TRUE(EnableScrollBar(hwnd, SB_BOTH, ESB_ENABLE_BOTH));
    EXPECT_EQ(user::scrollBarValues(hwnd, SB_HORZ)->disabledArrows, 0u);
}

// Compares windows that differ in their bar styles with one that has none, then shows and hides a
// bar at run time. Layout, hit test and painting must agree on where the bars are.
TEST_F(ScrollBarTest, TheBarsTakeTheirRoomFromTheClientAreaAndAnswerTheHitTest) {
    const int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
    EXPECT_EQ(cx, 17);
    EXPECT_EQ(cy, 17);
    EXPECT_EQ(GetSystemMetrics(SM_CXHTHUMB), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CYVTHUMB), 17);
    HWND plain = makeScrollingWindow(0);
    // The client size without bars is the base from which each case subtracts 17 for a bar's
    // thickness.
    const RECT full = clientOf(plain);
    struct Case {
        const char* name;
        DWORD bars;
    };
    const Case cases[] = {{"vertical", WS_VSCROLL}, {"horizontal", WS_HSCROLL}, {"both", WS_HSCROLL | WS_VSCROLL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND hwnd = makeScrollingWindow(c.bars);
        const RECT client = clientOf(hwnd);
        const bool v = c.bars & WS_VSCROLL, h = c.bars & WS_HSCROLL;
        EXPECT_EQ(client.right, full.right - (v ? cx : 0));
        EXPECT_EQ(client.bottom, full.bottom - (h ? cy : 0));
        for (INT bar : {SB_HORZ, SB_VERT}) {
            const bool shown = bar == SB_VERT ? v : h;
            const RECT r = ScrollBar(hwnd, bar).rect();
            // A bar that is not shown has an empty rectangle, so there is no point in it to hit
            // and the rest of the step is skipped.
            EXPECT_EQ(!IsRectEmpty(&r), shown);
            if (!shown)
                continue;
            POINT centre = partCentre(ScrollBar(hwnd, bar), ScrollBarPart::None);
            // WM_NCHITTEST takes screen coordinates packed into lParam, and the answer must name
            // the bar by its direction.
            EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(centre.x, centre.y)),
                      bar == SB_VERT ? HTVSCROLL : HTHSCROLL);
        }
        if (v && h) {
            // The bars stop at the corner box between them, which is plain face.
            const RECT vr = ScrollBar(hwnd, SB_VERT).rect(), hr = ScrollBar(hwnd, SB_HORZ).rect();
            EXPECT_EQ(vr.bottom, hr.top);
            EXPECT_EQ(hr.right, vr.left);
            RECT window;
            GetWindowRect(hwnd, &window);
            // The bars' rectangles count from the window's top left corner, not the client area's,
            // so the window's screen position is added before a pixel is read.
            EXPECT_EQ(pixel(window.left + vr.left + cx / 2, window.top + hr.top + cy / 2),
                      dlgtest::sysColor(COLOR_BTNFACE));
            // The corner box's top edge is a line in the frame colour; half a bar further down the
            // face colour starts.
            EXPECT_EQ(pixel(window.left + vr.left + cx / 2, window.top + hr.top), dlgtest::sysColor(COLOR_WINDOWFRAME));
        }
        DestroyWindow(hwnd);
    }
    // A bar that a range shows or hides resizes the client area, and the
    // window hears of it as a view relies on.
    HWND view = makeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, "view");
    const RECT before = clientOf(view);
    // 50 makes the bar appear and 0 makes it go again, so the client width drops by 17 and then
    // returns to what it was.
    for (INT max : {INT(50), INT(0)}) {
        // Creating the window and the previous turn also send WM_SIZE; clearing the record leaves
        // just what this range change causes.
        dlgtest::recorded().clear();
        SetScrollRange(view, SB_VERT, 0, max, TRUE);
        const auto sizes = dlgtest::recordedOf(WM_SIZE);
        ASSERT_EQ(sizes.size(), 1u) << max;
        // WM_SIZE carries the new client width in the low word of lParam and the height in the
        // high word.
        EXPECT_EQ(LOWORD(sizes[0].lParam), before.right - (max ? cx : 0)) << max;
        EXPECT_EQ(HIWORD(sizes[0].lParam), before.bottom) << max;
    }
}

// Runs one sequence on a window's own bar and on a control: move without redraw, move with redraw,
// shorten the range, disable. Thumb places are read from the bar's current values and compared
// with pixels on the screen.
TEST_F(ScrollBarTest, ChangesRedrawTheBarAloneAndOnlyWhenAsked) {
    HWND hwnd = makeScrollingWindow(WS_VSCROLL);
    HWND control = makeScrollBar(hwnd, SBS_HORZ, 10, 10, 200, 17);
    for (const ScrollBar& bar : {ScrollBar(hwnd, SB_VERT), ScrollBar(control, SB_CTL)}) {
        SCOPED_TRACE(bar.isControl() ? "control" : "window's own bar");
        // The place is worked out from the present position, so it has to be saved before the
        // position changes; later it tells whether the old thumb was wiped out.
        const POINT thumbAtZero = partCentre(bar, ScrollBarPart::Thumb);
        const uint32_t face = dlgtest::sysColor(COLOR_BTNFACE), trough = dlgtest::sysColor(COLOR_SCROLLBAR);
        ASSERT_EQ(pixel(thumbAtZero.x, thumbAtZero.y), face);
        SetScrollPos(bar.window(), bar.bar(), 50, FALSE);
        // Letting waiting messages run shows that the change did not leave a repaint behind
        // either.
        pump();
        EXPECT_EQ(pixel(thumbAtZero.x, thumbAtZero.y), face) << "not redrawn without the flag";
        SetScrollPos(bar.window(), bar.bar(), 60, TRUE);
        // Taken after the move to 60, so this is the new thumb's place, while the old place must
        // have gone back to the trough colour.
        const POINT thumbNow = partCentre(bar, ScrollBarPart::Thumb);
        EXPECT_EQ(pixel(thumbAtZero.x, thumbAtZero.y), trough);
        EXPECT_EQ(pixel(thumbNow.x, thumbNow.y), face);
        // The position stays 60 but is now the maximum, so the thumb has to travel to the far end
        // although nobody moved it.
        SetScrollRange(bar.window(), bar.bar(), 0, 60, TRUE);
        const POINT thumbAtEnd = partCentre(bar, ScrollBarPart::Thumb);
        EXPECT_EQ(bar.layout().thumbOffset, bar.layout().travel) << "60 is the end of the new range";
        EXPECT_EQ(pixel(thumbNow.x, thumbNow.y), trough);
        EXPECT_EQ(pixel(thumbAtEnd.x, thumbAtEnd.y), face);
        EnableScrollBar(bar.window(), bar.bar(), ESB_DISABLE_BOTH);
        EXPECT_EQ(pixel(thumbAtEnd.x, thumbAtEnd.y), trough) << "no thumb with both arrows disabled";
        // Gives the arrows back before the next bar is tried, so the two turns do not affect each
        // other.
        EnableScrollBar(bar.window(), bar.bar(), ESB_ENABLE_BOTH);
        pump();
    }
    EXPECT_EQ(paints(), 0) << "the window itself was not repainted";
}

// Each key press gives the owner a scroll request, and releasing the key closes it with
// SB_ENDSCROLL. The test then holds a key, disables an arrow and takes the focus away.
TEST_F(ScrollBarTest, AFocusedControlScrollsByKeysAndEndsWhenTheKeyIsReleased) {
    HWND owner = makeScrollingWindow(0);
    HWND control = makeScrollBar(owner, SBS_VERT | WS_TABSTOP, 10, 10, 17, 120);
    // DLGC_WANTARROWS tells a dialog to leave the arrow keys to the control; without it they would
    // move the focus between controls.
    EXPECT_EQ(SendMessage(control, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
    SetFocus(control);
    struct Case {
        uint16_t key;
        WORD request;
    };
    // The bar is vertical, yet the left and right arrows work too, as line up and line down.
    const Case cases[] = {{VK_UP, SB_LINEUP},      {VK_LEFT, SB_LINEUP},  {VK_DOWN, SB_LINEDOWN},
                          {VK_RIGHT, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN},
                          {VK_HOME, SB_TOP},       {VK_END, SB_BOTTOM}};
    for (const Case& c : cases) {
        requests().clear();
        press(c.key);
        pump();
        EXPECT_EQ(requestCodes(), (std::vector<WORD>{c.request, SB_ENDSCROLL})) << c.key;
        // Stops here when nothing arrived, since the next lines index the first request.
        ASSERT_FALSE(requests().empty());
        EXPECT_EQ(requests()[0].message, WM_VSCROLL);
        EXPECT_EQ(requests()[0].control, control);
    }
    // A key held down repeats its request; one SB_ENDSCROLL comes at the end.
    requests().clear();
    // From 50, two key-downs bring the position to 52; the release adds the end request without
    // moving it.
    SetScrollPos(control, SB_CTL, 50, TRUE);
    key(VK_DOWN, true);
    key(VK_DOWN, true);
    key(VK_DOWN, false);
    pump();
    EXPECT_EQ(requestCodes(), (std::vector<WORD>{SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(GetScrollPos(control, SB_CTL), 52);
    // Keys toward a disabled arrow do nothing; the focus leaving ends a held key.
    EnableScrollBar(control, SB_CTL, ESB_DISABLE_UP);
    requests().clear();
    // Page up and home both lead toward the disabled end. They must not even send SB_ENDSCROLL,
    // because no scrolling began.
    press(VK_PRIOR);
    press(VK_HOME);
    key(VK_NEXT, true);
    pump();
    // Page down is still held here, so the end request comes from losing the focus and not from a
    // key release.
    SetFocus(owner);
    EXPECT_EQ(requestCodes(), (std::vector<WORD>{SB_PAGEDOWN, SB_ENDSCROLL}));
    // A window's own bar has no keyboard: its program scrolls by keys itself.
    requests().clear();
    // The focus is on the owner since the step above, so the key goes there and the control must
    // stay silent.
    press(VK_DOWN);
    pump();
    EXPECT_TRUE(requests().empty());
}

// An alignment style keeps one edge of the requested rectangle and replaces the thickness with the
// system's 17; a size box does so in both directions.
TEST_F(ScrollBarTest, AlignmentStylesGiveTheSystemThicknessAtOneSide) {
    HWND owner = makeScrollingWindow(0);
    const INT t = 17;
    struct Case {
        const char* name;
        DWORD style;
        RECT expected; // of the bar made at (10, 20), 100 x 60
    };
    // The requested rectangle runs from (10, 20) to (110, 80). Bottom alignment keeps 80 and moves
    // the top to 80 - 17 = 63; right alignment keeps 110 and moves the left side to 93. Without an
    // alignment style the given 60 stays as the height.
    const Case cases[] = {
        {"horizontal, unaligned", SBS_HORZ, {10, 20, 110, 80}},
        {"top", SBS_HORZ | SBS_TOPALIGN, {10, 20, 110, INT(20 + t)}},
        {"bottom", SBS_HORZ | SBS_BOTTOMALIGN, {10, INT(80 - t), 110, 80}},
        {"left", SBS_VERT | SBS_LEFTALIGN, {10, 20, INT(10 + t), 80}},
        {"right", SBS_VERT | SBS_RIGHTALIGN, {INT(110 - t), 20, 110, 80}},
        {"size box, top left", SBS_SIZEBOX | SBS_SIZEBOXTOPLEFTALIGN, {10, 20, INT(10 + t), INT(20 + t)}},
        {"size box, bottom right", SBS_SIZEBOX | SBS_SIZEBOXBOTTOMRIGHTALIGN, {INT(110 - t), INT(80 - t), 110, 80}},
    };
    for (const Case& c : cases) {
        HWND bar = makeScrollBar(owner, c.style, 10, 20, 100, 60);
        const RECT r = rectInParent(bar);
        EXPECT_TRUE(EqualRect(&r, &c.expected))
            << c.name << ": " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        DestroyWindow(bar);
    }
}

TEST_F(ScrollBarTest, ASizeBoxAsksItsParentToSizeFromTheBottomRightCorner) {
    // The window procedure below is a lambda turned into a plain function pointer, which cannot
    // capture, so the list has to be static. It outlives the test and is therefore emptied first.
    static std::vector<WPARAM> commands;
    commands.clear();
    WNDCLASS wc{};
    wc.lpfnWndProc = [](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // Answering here without DefWindowProc records the command and keeps the sizing loop from
        // starting, which would wait for more mouse input.
        if (msg == WM_SYSCOMMAND) {
            commands.push_back(wParam);
            return 0;
        }
        return DefWindowProc(hwnd, msg, wParam, lParam);
    };
    wc.lpszClassName = "SizedParent";
    RegisterClass(&wc);
    HWND parent =
        CreateWindow("SizedParent", "Sized", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200, 150, 0, 0, 0, nullptr);
    HWND box = makeScrollBar(parent, SBS_SIZEBOX, 150, 90, 17, 17);
    const POINT centre = dlgtest::screenCentre(box);
    click(centre.x, centre.y);
    pump();
    // The low digits of SC_SIZE name the edge to drag, and 8 is the bottom right corner.
    EXPECT_EQ(commands, (std::vector<WPARAM>{WPARAM(SC_SIZE + 8)}));
    const auto dump = sixteen::testing::WindowDump::parse(host().desktop()->dump());
    ASSERT_TRUE(dump);
    // Must hold before the pointer is followed on the next line.
    ASSERT_TRUE(dump->findClass("scrollbar"));
    EXPECT_TRUE(dump->findClass("scrollbar")->details.empty()) << "a size box has no range";
}

// Checks the two conversions against each other: position to thumb offset and offset back to
// position. Travel is the number of pixels the thumb can move.
TEST_F(ScrollBarTest, TheThumbShowsEveryPositionOnceWhenItHasRoomAndKeepsItsEnds) {
    struct Case {
        INT min, max;
        int travel;
    };
    // The cases include fewer pixels than positions (0..100 over 37), a span of 65535, which does
    // not fit 16 bits, and a thumb with no travel at all.
    const Case cases[] = {{0, 100, 200}, {0, 100, 100}, {-5, 5, 66},          {0, 1, 1},
                          {3, 4, 50},    {0, 100, 37},  {-32768, 32767, 150}, {10, 500, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " over " << c.travel);
        user::ScrollBarValues v;
        v.minPos = c.min;
        v.maxPos = c.max;
        EXPECT_EQ(user::thumbOffsetOf(v, c.travel, c.min), 0);
        EXPECT_EQ(user::thumbOffsetOf(v, c.travel, c.max), c.travel);
        EXPECT_EQ(user::scrollPositionAt(v, c.travel, 0), c.min);
        // Without travel both ends fall on offset 0 and the minimum wins, so 10..500 over 0
        // answers 10.
        EXPECT_EQ(user::scrollPositionAt(v, c.travel, c.travel), c.travel ? c.max : c.min);
        // For -5..5 over 66 the span 10 fits, so each position has its own pixel. For 0..100 over
        // 37 several positions share one, and the way back cannot be exact.
        const bool roomForEach = c.max - c.min <= c.travel;
        int previous = -1;
        // Small spans are walked one by one; the span 65535 goes in steps of 65535 / 997 = 65,
        // about a thousand probes. The counter is an int, so stepping past 32767 ends the loop
        // instead of wrapping.
        for (int pos = c.min; pos <= c.max; pos += std::max(1, (c.max - c.min) / 997)) {
            const int offset = user::thumbOffsetOf(v, c.travel, INT(pos));
            // Equal offsets are allowed, since positions may share a pixel; going back is not. The
            // start value -1 lets the first offset be 0.
            ASSERT_GE(offset, previous) << "the thumb goes one way";
            previous = offset;
            if (roomForEach) {
                ASSERT_EQ(user::scrollPositionAt(v, c.travel, offset), pos) << "dropped where it shows";
            }
        }
        // Offsets past the travel are the ends.
        EXPECT_EQ(user::scrollPositionAt(v, c.travel, -10), c.min);
        EXPECT_EQ(user::scrollPositionAt(v, c.travel, c.travel + 10), c.travel ? c.max : c.min);
    }
}

// The dump reports a control's stored range and position, so values set without redrawing must
// show up in it as well.
TEST_F(ScrollBarTest, TheDumpShowsAControlsRangeAndPosition) {
    HWND owner = makeScrollingWindow(0);
    HWND bar = makeScrollBar(owner, SBS_VERT, 10, 10, 17, 100, 7);
    SetScrollRange(bar, SB_CTL, -10, 90, FALSE);
    SetScrollPos(bar, SB_CTL, 25, FALSE);
    const auto dump = sixteen::testing::WindowDump::parse(host().desktop()->dump());
    ASSERT_TRUE(dump);
    const sixteen::testing::DumpedWindow* dumped = dump->findClass("scrollbar");
    // A missing entry ends the test here, before its details are read.
    ASSERT_TRUE(dumped);
    // Comparing the whole list also proves that the control adds no other detail.
    EXPECT_EQ(dumped->details, (std::vector<std::string>{"range=-10..90 pos=25"}));
}
