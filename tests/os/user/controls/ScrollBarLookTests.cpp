// Scroll bars in the platform's look, pixel by pixel against a plain rule:
// black outline and lines, arrows and thumb as raised faces (one pixel of
// highlight, two of shadow), the arrows' triangles, the trough, and the
// pressed, inverted and disabled looks, and the focus frame on the thumb of
// a control with the focus.
#include <gtest/gtest.h>

#include <vector>

#include "ScrollBarFixture.h"
#include "platform/os/user/scroll/ScrollBarLayout.h"

using namespace sbtest;
using user::ScrollBar;
using user::ScrollBarPart;

namespace {

// What a vertical bar of width x length pixels should show.
struct BarLook {
    int width = 17, length = 120;
    UINT outline = user::kOutlineAll;
    bool hasThumb = true;
    int thumbLine = 17; // the thumb's first black line, from the top
    ScrollBarPart pressed = ScrollBarPart::None;
    bool upEnabled = true, downEnabled = true;
};

// A raised face w x h: shadow along the bottom and right two pixels deep,
// highlight along the top and left; pressed, one line of shadow at the top
// and left.
int faceColor(int x, int y, int w, int h, bool pressed) {
    if (pressed)
        return x == 0 || y == 0 ? COLOR_BTNSHADOW : COLOR_BTNFACE;
    if (x >= w - 2 || y >= h - 2)
        return COLOR_BTNSHADOW;
    return x == 0 || y == 0 ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE;
}

// An arrow's face, 16 pixels along the bar: a triangle of rows 1, 3, 5 and
// 7 pixels wide from row 5, centred on column 6 of a 15-pixel face (7 of
// a 16-pixel one), moved down and right by one while pressed.
int arrowColor(int x, int y, int w, bool up, bool pressed, bool enabled) {
    const int shift = pressed ? 1 : 0, centre = (w == 15 ? 6 : 7) + shift, row = y - 5 - shift;
    const int half = up ? row : 3 - row;
    if (row >= 0 && row < 4 && std::abs(x - centre) <= half)
        return enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    return faceColor(x, y, w, 16, pressed);
}

constexpr int kInverted = -1; // the trough's colour inverted

int barColor(int x, int y, const BarLook& b) {
    const UINT o = b.outline;
    if (((o & user::kOutlineLeft) && x == 0) || ((o & user::kOutlineRight) && x == b.width - 1) ||
        ((o & user::kOutlineTop) && y == 0) || ((o & user::kOutlineBottom) && y == b.length - 1))
        return COLOR_WINDOWFRAME;
    const int left = (o & user::kOutlineLeft) ? 1 : 0, right = b.width - ((o & user::kOutlineRight) ? 1 : 0);
    const int top = (o & user::kOutlineTop) ? 1 : 0, bottom = b.length - ((o & user::kOutlineBottom) ? 1 : 0);
    const int fx = x - left, fw = right - left;
    if (y < top + 16)
        return arrowColor(fx, y - top, fw, true, b.pressed == ScrollBarPart::LineUp, b.upEnabled);
    if (y >= bottom - 16)
        return arrowColor(fx, y - (bottom - 16), fw, false, b.pressed == ScrollBarPart::LineDown, b.downEnabled);
    if (y == top + 16 || y == bottom - 17)
        return COLOR_WINDOWFRAME;
    if (b.hasThumb) {
        if (y == b.thumbLine || y == b.thumbLine + 17)
            return COLOR_WINDOWFRAME;
        if (y > b.thumbLine && y < b.thumbLine + 17)
            return faceColor(fx, y - b.thumbLine - 1, fw, 16, false);
        if ((y < b.thumbLine && b.pressed == ScrollBarPart::PageUp) ||
            (y > b.thumbLine && b.pressed == ScrollBarPart::PageDown))
            return kInverted;
    }
    return COLOR_SCROLLBAR;
}

uint32_t screenColorOf(int color) {
    const uint32_t trough = dlgtest::sysColor(COLOR_SCROLLBAR);
    return color == kInverted ? (~trough & 0xFFFFFF) : dlgtest::sysColor(color);
}

class ScrollBarLookTest : public ScrollBarFixture {
protected:
    // Every pixel of the bar against the rule; transposed for a horizontal
    // bar, whose left arrow is the up arrow turned.
    void expectLook(const ScrollBar& bar, const BarLook& look) {
        const RECT r = bar.rect();
        const bool vertical = bar.vertical();
        ASSERT_EQ(vertical ? r.right - r.left : r.bottom - r.top, look.width);
        ASSERT_EQ(vertical ? r.bottom - r.top : r.right - r.left, look.length);
        for (int along = 0; along < look.length; ++along)
            for (int across = 0; across < look.width; ++across) {
                const POINT p = vertical ? POINT{INT(r.left + across), INT(r.top + along)}
                                         : POINT{INT(r.left + along), INT(r.top + across)};
                const POINT s = onScreen(bar, p);
                ASSERT_EQ(pixel(s.x, s.y), screenColorOf(barColor(across, along, look)))
                    << "at " << across << " across, " << along << " along";
            }
    }
    void press(const ScrollBar& bar, ScrollBarPart part) {
        bar.values()->pressed = part;
        bar.redraw();
    }
};

} // namespace

TEST_F(ScrollBarLookTest, AControlShowsItsPartsInThePlatformsLookBothWays) {
    HWND owner = makeScrollingWindow(0, 400, 300);
    struct Case {
        const char* name;
        INT pos;
        ScrollBarPart pressed;
        UINT disabledArrows;
        bool disabled;
        int thumbLine;
    };
    // 120 pixels: arrows of 16 and their lines leave a trough of 84, where
    // a thumb of 16 between its lines travels 68 pixels over the range 0..4.
    const Case cases[] = {
        {"at the top", 0, ScrollBarPart::None, 0, false, 17},
        {"in the middle", 2, ScrollBarPart::None, 0, false, 51},
        {"at the bottom", 4, ScrollBarPart::None, 0, false, 85},
        {"up arrow pressed", 2, ScrollBarPart::LineUp, 0, false, 51},
        {"down arrow pressed", 2, ScrollBarPart::LineDown, 0, false, 51},
        {"page up pressed", 2, ScrollBarPart::PageUp, 0, false, 51},
        {"page down pressed", 1, ScrollBarPart::PageDown, 0, false, 34},
        {"up arrow disabled", 2, ScrollBarPart::None, ESB_DISABLE_UP, false, 51},
        {"down arrow disabled", 2, ScrollBarPart::None, ESB_DISABLE_DOWN, false, 51},
        {"both arrows disabled", 2, ScrollBarPart::None, ESB_DISABLE_BOTH, false, 0},
        {"control disabled", 2, ScrollBarPart::None, 0, true, 0},
    };
    for (DWORD orientation : {DWORD(SBS_VERT), DWORD(SBS_HORZ)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (orientation == SBS_VERT ? "vertical, " : "horizontal, ") << c.name);
            HWND control = orientation == SBS_VERT ? makeScrollBar(owner, orientation, 20, 20, 17, 120)
                                                   : makeScrollBar(owner, orientation, 20, 20, 120, 17);
            const ScrollBar bar(control, SB_CTL);
            SetScrollRange(control, SB_CTL, 0, 4, FALSE);
            SetScrollPos(control, SB_CTL, c.pos, FALSE);
            EnableScrollBar(control, SB_CTL, c.disabledArrows);
            EnableWindow(control, !c.disabled);
            press(bar, c.pressed);
            BarLook look;
            look.hasThumb = c.thumbLine != 0;
            look.thumbLine = c.thumbLine;
            look.pressed = c.pressed;
            look.upEnabled = !c.disabled && !(c.disabledArrows & ESB_DISABLE_UP);
            look.downEnabled = !c.disabled && !(c.disabledArrows & ESB_DISABLE_DOWN);
            expectLook(bar, look);
            DestroyWindow(control);
        }
    }
}

TEST_F(ScrollBarLookTest, AnEmptyRangeShowsNoThumb) {
    HWND owner = makeScrollingWindow(0);
    HWND control = makeScrollBar(owner, SBS_VERT, 20, 20, 17, 120);
    SetScrollRange(control, SB_CTL, 5, 5, TRUE);
    BarLook look;
    look.hasThumb = false;
    expectLook(ScrollBar(control, SB_CTL), look);
}

TEST_F(ScrollBarLookTest, AWindowsOwnBarsLeaveTheirOuterEdgesToTheFrame) {
    HWND hwnd = makeScrollingWindow(WS_VSCROLL | WS_HSCROLL, 300, 250);
    for (INT which : {SB_VERT, SB_HORZ}) {
        const ScrollBar bar(hwnd, which);
        const RECT r = bar.rect();
        for (INT pos : {INT(0), INT(100)}) {
            SCOPED_TRACE(testing::Message() << (which == SB_VERT ? "vertical" : "horizontal") << " at " << pos);
            SetScrollPos(hwnd, which, pos, TRUE);
            BarLook look;
            look.length = which == SB_VERT ? r.bottom - r.top : r.right - r.left;
            // Only the side toward the client area has its own line (the
            // left one of the rule, turned for the horizontal bar); at
            // either end the thumb shares the arrow's line.
            look.outline = user::kOutlineLeft;
            look.thumbLine = pos == 0 ? 16 : look.length - 34;
            expectLook(bar, look);
        }
        // The window's black frame is just outside the bar.
        RECT window;
        GetWindowRect(hwnd, &window);
        const POINT outside = which == SB_VERT ? POINT{r.right, INT((r.top + r.bottom) / 2)}
                                               : POINT{INT((r.left + r.right) / 2), r.bottom};
        EXPECT_EQ(pixel(window.left + outside.x, window.top + outside.y), dlgtest::sysColor(COLOR_WINDOWFRAME));
    }
}

TEST_F(ScrollBarLookTest, AFocusedControlFramesItsThumbAndTheFrameGoesWithTheFocus) {
    HWND owner = makeScrollingWindow(0, 400, 300);
    HWND control = makeScrollBar(owner, SBS_VERT | WS_TABSTOP, 20, 20, 17, 120);
    HWND other = makeScrollBar(owner, SBS_VERT | WS_TABSTOP, 60, 20, 17, 120, 51);
    const ScrollBar bar(control, SB_CTL);
    SetScrollRange(control, SB_CTL, 0, 4, FALSE);
    SetScrollPos(control, SB_CTL, 1, TRUE);
    BarLook look;
    look.thumbLine = 34;
    expectLook(bar, look);
    // The dotted frame one pixel inside the thumb's bevel: every other
    // pixel of it, on the screen's checkerboard, shows the face inverted.
    auto expectFramedThumb = [&](int thumbLine) {
        const RECT r = bar.rect();
        const int faceWidth = r.right - r.left - 2, faceHeight = 16;
        const uint32_t face = dlgtest::sysColor(COLOR_BTNFACE);
        int inverted = 0;
        for (int fy = 0; fy < faceHeight; ++fy)
            for (int fx = 0; fx < faceWidth; ++fx) {
                const POINT s = onScreen(bar, POINT{INT(r.left + 1 + fx), INT(r.top + thumbLine + 1 + fy)});
                const bool inside = fx >= 2 && fx < faceWidth - 3 && fy >= 2 && fy < faceHeight - 3;
                const bool ring = inside && (fx == 2 || fx == faceWidth - 4 || fy == 2 || fy == faceHeight - 4);
                uint32_t expected = dlgtest::sysColor(faceColor(fx, fy, faceWidth, faceHeight, false));
                if (ring && ((s.x + s.y) & 1) == 0) {
                    expected = ~face & 0xFFFFFF;
                    ++inverted;
                }
                ASSERT_EQ(pixel(s.x, s.y), expected) << "at " << fx << ", " << fy << " of the thumb";
            }
        EXPECT_GT(inverted, 10);
    };
    SetFocus(control);
    pump();
    expectFramedThumb(34);
    // The frame moves with the thumb as keys scroll.
    key(VK_DOWN);
    key(VK_DOWN, false);
    pump();
    ASSERT_EQ(GetScrollPos(control, SB_CTL), 2);
    expectFramedThumb(51);
    SetFocus(other);
    pump();
    look.thumbLine = 51;
    expectLook(bar, look);

    // A size box shows neither the focus nor the disabled state: it stays
    // a size box.
    HWND box = makeScrollBar(owner, SBS_SIZEBOX | WS_TABSTOP, 100, 20, 17, 17, 52);
    RECT r;
    GetWindowRect(box, &r);
    auto boxPixels = [&] {
        std::vector<uint32_t> out;
        for (INT y = r.top; y < r.bottom; ++y)
            for (INT x = r.left; x < r.right; ++x)
                out.push_back(pixel(x, y));
        return out;
    };
    const std::vector<uint32_t> before = boxPixels();
    SetFocus(box);
    EnableWindow(box, FALSE);
    pump();
    EXPECT_EQ(boxPixels(), before);
}
