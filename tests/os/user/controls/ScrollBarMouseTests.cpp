// The mouse on scroll bars, as a user holds it while the clock runs: held
// arrows repeating, page areas scrolling until the thumb reaches the mouse,
// the thumb dragged and snapped back, and what the owner is told.
#include <gtest/gtest.h>

#include "ScrollBarFixture.h"
#include "platform/os/user/scroll/ScrollBarTracker.h"

using namespace sbtest;
using user::ScrollBar;
using user::ScrollBarPart;

namespace {

class ScrollBarMouseTest : public ScrollBarFixture {
protected:
    // A press held for hold milliseconds at point.
    void hold(POINT point, UINT hold) {
        // Without a hold time the wait line is left out, so the button goes up right after it goes
        // down. A hold of 300 plays move, down, wait 300, up.
        runScript("move " + at(point) + "\ndown\n" + (hold ? "wait " + std::to_string(hold) + "\n" : "") + "up\n");
    }
};

// The requests a press held for hold milliseconds makes: one at once, one
// after the first delay, then one per interval.
size_t repeatsOf(UINT hold) {
    // The early return also keeps the unsigned subtraction below from wrapping. With a first delay
    // of 250 ms and an interval of 50 ms, 200 gives 1, 250 and 275 give 2, 300 gives 3 and 1000
    // gives 2 + 750 / 50 = 17.
    if (hold < user::kScrollFirstRepeatDelay)
        return 1;
    return 2 + (hold - user::kScrollFirstRepeatDelay) / user::kScrollRepeatInterval;
}

// The codes expected of one press: n times the request, then the single SB_ENDSCROLL sent when the
// press ends.
std::vector<WORD> repeated(WORD request, size_t n) {
    std::vector<WORD> codes(n, request);
    codes.push_back(SB_ENDSCROLL);
    return codes;
}

} // namespace

TEST_F(ScrollBarMouseTest, AHeldArrowRepeatsAfterAFirstDelayAndEndsWithEndScroll) {
    HWND owner = makeScrollingWindow(WS_VSCROLL);
    HWND control = makeScrollBar(owner, SBS_HORZ, 10, 10, 200, 17);
    struct Bar {
        const char* name;
        ScrollBar bar;
        UINT message;
        HWND handle; // in the high word
    };
    // The same checks run on both kinds of bar. They differ in what the owner receives: a control
    // names itself in the message, while the window's own bar sends a null handle.
    const Bar bars[] = {{"control", ScrollBar(control, SB_CTL), WM_HSCROLL, control},
                        {"window's own bar", ScrollBar(owner, SB_VERT), WM_VSCROLL, 0}};
    for (const Bar& b : bars) {
        // The times lie on both sides of the steps in repeatsOf: no wait, before the first repeat,
        // on it, between two repeats, on the second, and a long run.
        for (UINT holdFor : {0u, 200u, 250u, 275u, 300u, 1000u}) {
            SCOPED_TRACE(testing::Message() << b.name << ", held " << holdFor << " ms");
            // Both resets are needed in each round: the final position is compared with the number
            // of requests, and the log would otherwise still hold the previous round's.
            SetScrollPos(b.bar.window(), b.bar.bar(), 0, TRUE);
            requests().clear();
            hold(partCentre(b.bar, ScrollBarPart::LineDown), holdFor);
            const size_t n = repeatsOf(holdFor);
            EXPECT_EQ(requestCodes(), repeated(SB_LINEDOWN, n));
            for (const ScrollRequest& r : requests()) {
                EXPECT_EQ(r.message, b.message);
                EXPECT_EQ(r.control, b.handle);
                EXPECT_EQ(r.pos, 0) << "only the thumb's requests carry a position";
            }
            EXPECT_EQ(requests().front().pressed, ScrollBarPart::LineDown) << "drawn pressed while held";
            // Each SB_LINEDOWN moves the owner's bar by 1 from 0, so the position equals the
            // number of line requests; SB_ENDSCROLL adds nothing.
            EXPECT_EQ(GetScrollPos(b.bar.window(), b.bar.bar()), INT(n));
            EXPECT_EQ(b.bar.values()->pressed, ScrollBarPart::None) << "and up again";
            EXPECT_EQ(GetCapture(), 0);
        }
    }
}

TEST_F(ScrollBarMouseTest, AnArrowRepeatsOnlyWhileTheMouseIsOnIt) {
    HWND owner = makeScrollingWindow(WS_VSCROLL);
    const ScrollBar bar(owner, SB_VERT);
    const POINT arrow = partCentre(bar, ScrollBarPart::LineUp);
    SetScrollPos(owner, SB_VERT, 50, TRUE);
    // Only x changes, by 60 pixels to the left, so the mouse leaves the bar sideways with the
    // button still down.
    const POINT off{INT(arrow.x - 60), arrow.y}; // over the client area
    runScript("move " + at(arrow) + "\ndown\nwait 300\nmove " + at(off) + "\nwait 500\nmove " + at(arrow) +
              "\nwait 100\nup\n");
    // At once, at 250 and 300 ms; nothing while away; at 850 and 900 ms.
    EXPECT_EQ(requestCodes(), repeated(SB_LINEUP, 5));
    // Five lines up from 50: three before the mouse left and two after it came back.
    EXPECT_EQ(GetScrollPos(owner, SB_VERT), 45);
}

TEST_F(ScrollBarMouseTest, AHeldPageAreaScrollsUntilTheThumbReachesTheMouse) {
    struct Case {
        const char* name;
        ScrollBarPart area;
        INT start;
        WORD request;
    };
    const Case cases[] = {{"page down", ScrollBarPart::PageDown, 0, SB_PAGEDOWN},
                          {"page up", ScrollBarPart::PageUp, 100, SB_PAGEUP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND owner = makeScrollingWindow(WS_VSCROLL, 300, 300);
        const ScrollBar bar(owner, SB_VERT);
        SetScrollPos(owner, SB_VERT, c.start, TRUE);
        requests().clear();
        // A quarter of the trough from the far end.
        const user::ScrollBarLayout l = bar.layout();
        // Aiming short of the far end lets the thumb arrive under the mouse before the range runs
        // out, so it is the thumb that stops the scrolling.
        const int quarter = (l.trough.bottom - l.trough.top) / 4;
        const POINT inBar{INT((l.trough.left + l.trough.right) / 2),
                          INT(c.area == ScrollBarPart::PageDown ? l.trough.bottom - quarter : l.trough.top + quarter)};
        // Far longer than the scrolling takes: the range is only ten pages, so the count of
        // requests is limited by the thumb's arrival and not by the button's release.
        hold(onScreen(bar, inBar), 5000);
        const INT reached = GetScrollPos(owner, SB_VERT);
        // The expected count comes from the distance covered, whichever the direction: a stop at
        // 70 after starting from 0 would mean 7 pages.
        const size_t pages = size_t(std::abs(reached - c.start) / kPage);
        EXPECT_EQ(requestCodes(), repeated(c.request, pages));
        EXPECT_EQ(user::scrollBarPartAt(bar.layout(), inBar), ScrollBarPart::Thumb) << "the thumb is under the mouse";
        // Works on a copy, so the layout of one page earlier is computed without moving the real
        // bar. Together with the check above it shows that scrolling stopped at the first page
        // that put the thumb under the mouse, neither sooner nor later.
        user::ScrollBarValues before = *bar.values();
        before.pos = INT(reached + (c.request == SB_PAGEDOWN ? -kPage : kPage));
        user::ScrollBarLayout earlier = user::layoutScrollBar(l.bar, true, l.outline, before, true);
        EXPECT_EQ(user::scrollBarPartAt(earlier, inBar), c.area) << "one page earlier it was not";
        EXPECT_EQ(requests().front().pressed, c.area) << "shown inverted while it scrolls";
        DestroyWindow(owner);
    }
}

TEST_F(ScrollBarMouseTest, TheDraggedThumbTracksAndSnapsBackWhenTheMouseLeavesTheBar) {
    HWND owner = makeScrollingWindow(0);
    HWND control = makeScrollBar(owner, SBS_HORZ, 10, 10, 200, 17);
    const ScrollBar bar(control, SB_CTL);
    const user::ScrollBarLayout l = bar.layout();
    const POINT grip = partCentre(bar, ScrollBarPart::Thumb);
    auto shifted = [&](int dx, int dy) { return at(POINT{INT(grip.x + dx), INT(grip.y + dy)}); };
    // Turns a drag distance into the expected position, with the distance capped at the thumb's
    // travel. It holds only for drags that start with the bar at 0, which is why the position is
    // reset before each script.
    auto positionAfter = [&](int dx) {
        return user::scrollPositionAt(*bar.values(), l.travel, std::min(dx, l.travel));
    };
    // Where the mouse lets go, across the bar: it is 17 pixels thick, and
    // the thumb stays with the mouse up to twice that from its edge.
    const POINT edge = onScreen(bar, POINT{0, INT(l.bar.bottom - 1)});
    struct Case {
        const char* name;
        int dy; // from the thumb's centre
        bool snapsBack;
    };
    const Case cases[] = {{"released on the bar", 0, false},
                          {"released beside it", edge.y - grip.y + 34, false},
                          {"released far from it", edge.y - grip.y + 35, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetScrollPos(control, SB_CTL, 0, TRUE);
        requests().clear();
        runScript("move " + at(grip) + "\ndown\nmove " + shifted(40, 0) + "\nmove " + shifted(80, 0) + "\nmove " +
                  shifted(80, c.dy) + "\nup\n");
        const INT dragged = positionAfter(80), released = c.snapsBack ? INT(0) : dragged;
        // Two tracks for the moves to 40 and 80. The third move changes only the height, so it
        // adds a track only where the thumb snaps back, and that one carries position 0.
        std::vector<WORD> codes{SB_THUMBTRACK, SB_THUMBTRACK};
        std::vector<INT> positions{positionAfter(40), dragged};
        if (c.snapsBack) {
            codes.push_back(SB_THUMBTRACK);
            positions.push_back(0);
        }
        codes.insert(codes.end(), {SB_THUMBPOSITION, SB_ENDSCROLL});
        // SB_THUMBPOSITION carries the position at release, and SB_ENDSCROLL carries 0.
        positions.insert(positions.end(), {released, 0});
        EXPECT_EQ(requestCodes(), codes);
        std::vector<INT> got;
        for (const ScrollRequest& r : requests()) {
            got.push_back(r.pos);
            EXPECT_EQ(r.control, control);
        }
        EXPECT_EQ(got, positions);
        EXPECT_EQ(GetScrollPos(control, SB_CTL), released);
        EXPECT_FALSE(bar.values()->draggingThumb);
    }
    // Dragged a little past the end the thumb stops at the last position.
    SetScrollPos(control, SB_CTL, 0, TRUE);
    requests().clear();
    const POINT end = onScreen(bar, POINT{INT(l.bar.right + 10), 0});
    runScript("move " + at(grip) + "\ndown\nmove " + shifted(end.x - grip.x, 0) + "\nup\n");
    EXPECT_EQ(requestCodes(), (std::vector<WORD>{SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}));
    // 100 is the top of the range that makeScrollBar sets. The script makes one move while the
    // button is down, hence one track.
    EXPECT_EQ(requests()[0].pos, 100);
}

TEST_F(ScrollBarMouseTest, DisabledArrowsHiddenBarsAndDisabledControlsTakeNoPress) {
    HWND owner = makeScrollingWindow(WS_VSCROLL);
    HWND control = makeScrollBar(owner, SBS_VERT, 10, 10, 17, 120);
    const ScrollBar own(owner, SB_VERT), bar(control, SB_CTL);
    SetScrollPos(owner, SB_VERT, 50, TRUE);
    EnableScrollBar(owner, SB_VERT, ESB_DISABLE_DOWN);
    // Held past the first repeat delay, so a request sent late by the repeat would show up as well
    // as one sent at the press.
    hold(partCentre(own, ScrollBarPart::LineDown), 400);
    EXPECT_TRUE(requests().empty()) << "a disabled arrow";
    hold(partCentre(own, ScrollBarPart::LineUp), 0);
    EXPECT_EQ(requestCodes(), repeated(SB_LINEUP, 1)) << "the other arrow still works";

    requests().clear();
    EnableScrollBar(owner, SB_VERT, ESB_DISABLE_BOTH);
    // With no thumb or page areas to aim at, the press goes to the middle of the trough.
    hold(partCentre(own, ScrollBarPart::None), 0);
    EXPECT_TRUE(requests().empty()) << "both arrows disabled: no thumb, no page areas";

    EnableWindow(control, FALSE);
    hold(partCentre(bar, ScrollBarPart::LineUp), 0);
    EXPECT_TRUE(requests().empty()) << "a disabled control";

    // A range of 0 to 0 gives the bar's place to the client area.
    const POINT wasBar = partCentre(own, ScrollBarPart::LineUp);
    SetScrollRange(owner, SB_VERT, 0, 0, TRUE);
    // WM_NCHITTEST takes screen coordinates, which is what partCentre returns.
    EXPECT_EQ(SendMessage(owner, WM_NCHITTEST, 0, MAKELPARAM(wasBar.x, wasBar.y)), HTCLIENT);
    hold(wasBar, 0);
    EXPECT_TRUE(requests().empty());
}

TEST_F(ScrollBarMouseTest, ADoubleClickOnAnArrowPressesItTwice) {
    HWND owner = makeScrollingWindow(WS_HSCROLL);
    HWND control = makeScrollBar(owner, SBS_HORZ, 10, 10, 200, 17);
    // Covers a press on the window's own bar and one on a child control; both report to the same
    // owner and so end up in the same log.
    for (const ScrollBar& bar : {ScrollBar(owner, SB_HORZ), ScrollBar(control, SB_CTL)}) {
        requests().clear();
        runScript("dblclick " + at(partCentre(bar, ScrollBarPart::LineDown)) + "\n");
        // Each of the two presses is a complete one, with its own line request and its own
        // SB_ENDSCROLL.
        EXPECT_EQ(requestCodes(), (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL}));
    }
}

TEST_F(ScrollBarMouseTest, AClickTakesTheFocusOnlyForATabStop) {
    HWND owner = makeScrollingWindow(0);
    HWND plain = makeScrollBar(owner, SBS_HORZ, 10, 10, 200, 17, 1);
    HWND stop = makeScrollBar(owner, SBS_HORZ | WS_TABSTOP, 10, 40, 200, 17, 2);
    // Gives the focus a known holder, so that a click which leaves it alone can be told from one
    // which takes it.
    SetFocus(owner);
    hold(partCentre(ScrollBar(plain, SB_CTL), ScrollBarPart::LineUp), 0);
    EXPECT_EQ(GetFocus(), owner);
    hold(partCentre(ScrollBar(stop, SB_CTL), ScrollBarPart::LineUp), 0);
    EXPECT_EQ(GetFocus(), stop);
}
