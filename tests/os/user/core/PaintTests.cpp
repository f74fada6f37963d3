// Update regions, BeginPaint/EndPaint, visible-region clipping, and the
// repainting of what a moved or hidden window uncovers.
#include "UserFixture.h"

#include "platform/os/user/paint/Painting.h"
#include "platform/os/user/window/Window.h"

namespace {

// Returns the bounding box of what waits to be painted, in client coordinates. The FALSE keeps the
// query from erasing the background, so looking changes nothing.
RECT updateRect(HWND hwnd) {
    RECT r{};
    GetUpdateRect(hwnd, &r, FALSE);
    return r;
}

// Taking references lets a test compare with a rectangle written in place, which EqualRect's
// pointers would not allow.
bool sameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

TEST_F(UserFixture, InvalidateValidateAndBeginPaint) {
    HWND hwnd = create("w", WS_POPUP | WS_VISIBLE, 10, 10, 100, 80);
    pump();
    EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE)) << "the first paint validated everything";
    RECT a{10, 10, 30, 30}, b{50, 20, 60, 70};
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, TRUE);
    // The update region is the two separate rectangles, but the answer is the box around both:
    // left and top from the first, right and bottom from the second.
    EXPECT_TRUE(sameRect(updateRect(hwnd), RECT{10, 10, 60, 70}));
    ValidateRect(hwnd, &b);
    // Taking the second rectangle out again leaves the first exactly, so the region is kept as a
    // shape and not as one growing box.
    EXPECT_TRUE(sameRect(updateRect(hwnd), a));
    RECT outside{-50, -50, 200, 20};
    InvalidateRect(hwnd, &outside, FALSE);
    // The rectangle is cut to (0,0,100,20), and together with the first one, which reaches down to
    // 30, the box becomes (0,0,100,30).
    EXPECT_TRUE(sameRect(updateRect(hwnd), RECT{0, 0, 100, 30})) << "clipped to the client area";

    // It is static because the answer captures nothing, yet the test reads the paint data after
    // the pump.
    static PAINTSTRUCT seen{};
    rec.answers[WM_PAINT] = [](HWND h, WPARAM, LPARAM) -> LRESULT {
        BeginPaint(h, &seen);
        EndPaint(h, &seen);
        return 0;
    };
    rec.log.clear();
    pump();
    EXPECT_EQ(rec.count(hwnd, WM_PAINT), 1);
    // The erase was asked for with the second rectangle. Validating that rectangle did not take
    // the request back, as the region was not empty.
    EXPECT_EQ(rec.count(hwnd, WM_ERASEBKGND), 1) << "an erase was asked for";
    EXPECT_TRUE(sameRect(seen.rcPaint, RECT{0, 0, 100, 30}));
    EXPECT_FALSE(seen.fErase) << "the default handling erased";
    EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));

    // The FALSE asks for no erase, so the paint below must come without WM_ERASEBKGND.
    InvalidateRect(hwnd, nullptr, FALSE);
    rec.log.clear();
    UpdateWindow(hwnd);
    EXPECT_EQ(rec.count(hwnd, WM_PAINT), 1) << "UpdateWindow paints at once";
    EXPECT_EQ(rec.count(hwnd, WM_ERASEBKGND), 0);
}

TEST_F(UserFixture, PaintDrawsOnlyInsideTheUpdateRegionAndVisibleArea) {
    HWND below = create("below", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND above = create("above", WS_POPUP | WS_VISIBLE, 100, 0, 100, 100);
    pump();
    // Everything on the screen is white now (the class brush).
    ASSERT_EQ(pixel(150, 50), 0xFFFFFFu);
    static HBRUSH black = 0;
    black = HBRUSH(GetStockObject(BLACK_BRUSH));
    // The fill covers the whole client area each time, so where black appears is decided by the
    // clipping of the DC alone.
    rec.answers[WM_PAINT] = [](HWND h, WPARAM, LPARAM) -> LRESULT {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT all{0, 0, 200, 200};
        FillRect(dc, &all, black);
        EndPaint(h, &ps);
        return 0;
    };
    // The invalid strip runs across the full width and so passes under the window above, which
    // starts at x=100. That gives one point inside the region and visible, one outside it, and one
    // inside it but covered.
    RECT part{0, 0, 200, 50};
    InvalidateRect(below, &part, FALSE);
    pump();
    EXPECT_EQ(pixel(50, 20), 0u) << "inside the update region";
    EXPECT_EQ(pixel(50, 80), 0xFFFFFFu) << "outside the update region";
    EXPECT_EQ(pixel(150, 20), 0xFFFFFFu) << "under the window above";
    (void)above;
}

TEST_F(UserFixture, MovingAWindowRepaintsWhatItUncovered) {
    HWND below = create("below", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
    HWND above = create("above", WS_POPUP | WS_VISIBLE, 50, 50, 100, 100);
    pump();
    EXPECT_FALSE(GetUpdateRect(below, nullptr, FALSE));
    // Without BeginPaint nothing is validated, so the region can still be read after a WM_PAINT.
    rec.answers[WM_PAINT] = [](HWND, WPARAM, LPARAM) -> LRESULT { return 0; }; // keep the update region
    // The window moves from x 50-150 to x 100-200, so just the strip from 50 to 100 comes free,
    // over its full height of 50 to 150.
    SetWindowPos(above, 0, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(sameRect(updateRect(below), RECT{50, 50, 100, 150})) << "the strip the move uncovered";
    rec.answers.clear();
    // The strip must be painted before the next step, or it would be mixed into the region that
    // hiding the window uncovers.
    pump();
    ShowWindow(above, SW_HIDE);
    rec.answers[WM_PAINT] = [](HWND, WPARAM, LPARAM) -> LRESULT { return 0; };
    MSG msg;
    // PM_NOREMOVE looks for a paint message without handling it, which shows who has to paint
    // while leaving the region as it is.
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    EXPECT_EQ(msg.hwnd, below);
    EXPECT_TRUE(sameRect(updateRect(below), RECT{100, 50, 200, 150}));
    // The desktop repaints where a window leaves it.
    rec.answers.clear();
    pump();
    // With the other window hidden, nothing but the desktop is left at (10,10).
    DestroyWindow(below);
    pump();
    EXPECT_EQ(pixel(10, 10), rgb(GetSysColor(COLOR_BACKGROUND)));
}

TEST_F(UserFixture, ParentsPaintBeforeChildrenAndClipChildrenWhenAsked) {
    HWND parent = create("parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND child = create("child", WS_CHILD | WS_VISIBLE, 20, 20, 50, 50, parent, 1);
    pump();
    rec.log.clear();
    InvalidateRect(parent, nullptr, TRUE);
    pump();
    // A window of 0 takes in the log entries of all windows, so these are one paint for each of
    // the two.
    EXPECT_EQ(rec.messagesOf(0, {WM_PAINT}), (std::vector<UINT>{WM_PAINT, WM_PAINT}));
    ASSERT_EQ(rec.log.size() > 0, true);
    std::vector<HWND> painted;
    for (const Recorded& r : rec.log)
        if (r.message == WM_PAINT)
            painted.push_back(r.hwnd);
    EXPECT_EQ(painted, (std::vector<HWND>{parent, child})) << "a parent that does not clip its children";

    // The style is changed on the live window, so the next invalidation has to go by the new style
    // and not by the one at creation.
    SetWindowLong(parent, GWL_STYLE, GetWindowLong(parent, GWL_STYLE) | WS_CLIPCHILDREN);
    rec.log.clear();
    InvalidateRect(parent, nullptr, TRUE);
    pump();
    EXPECT_EQ(rec.count(child, WM_PAINT), 0) << "WS_CLIPCHILDREN leaves the child alone";
    static HBRUSH black = 0;
    black = HBRUSH(GetStockObject(BLACK_BRUSH));
    HDC dc = GetDC(parent);
    RECT all{0, 0, 200, 200};
    // The fill covers the child's area too. Inside the child, at (30,30), the white of its earlier
    // paint has to survive.
    FillRect(dc, &all, black);
    ReleaseDC(parent, dc);
    EXPECT_EQ(pixel(10, 10), 0u);
    EXPECT_EQ(pixel(30, 30), 0xFFFFFFu) << "the child's area is clipped out of the parent's DC";
}

TEST_F(UserFixture, FramesPaintInTheCaptionColours) {
    HWND hwnd = create("Caption", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 100, 100, 200, 100);
    pump();
    RECT client{};
    GetClientRect(hwnd, &client);
    // The border takes one pixel on each side, giving 198 by 78: the height loses 2 for the border
    // and 20 for the caption.
    EXPECT_EQ(client.right, 200 - 2);
    EXPECT_EQ(client.bottom, 100 - 2 - 20) << "a border and the caption with its line";
    EXPECT_EQ(pixel(100, 100), 0u) << "the black border";
    // The caption lies just inside the border, so a point 5 pixels below the window's top edge is
    // in it, here to the right of the system menu box.
    EXPECT_EQ(pixel(150, 105), rgb(GetSysColor(COLOR_ACTIVECAPTION)));
    // Creating this window takes the activation away, and the caption must then be repainted in
    // the inactive colour although the window itself did not move.
    HWND other = create("Other", WS_POPUP | WS_VISIBLE, 400, 300, 50, 50);
    pump();
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(pixel(150, 105), rgb(GetSysColor(COLOR_INACTIVECAPTION)));
    POINT p{150, 105};
    // Hit tests take screen coordinates. The points below are in the caption, the system menu box,
    // the client area, the left border and outside the window.
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTCAPTION);
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(105, 105)), HTSYSMENU);
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(150, 150)), HTCLIENT);
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(100, 150)), HTBORDER);
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(50, 50)), HTNOWHERE);
}

TEST_F(UserFixture, FrameSizesFollowTheStyle) {
    struct Case {
        DWORD style;
        DWORD exStyle;
        int left, top;
    };
    // The last two numbers are the distance from the window's corner to its client area. A border
    // takes 1, a dialog frame or a sizing frame 4, and a caption adds 20 to the top: 1+20=21 and
    // 4+20=24. Scroll bars sit at the right and bottom, so they leave the corner at 0.
    const std::vector<Case> cases = {
        {WS_POPUP, 0, 0, 0},
        {WS_POPUP | WS_BORDER, 0, 1, 1},
        {WS_POPUP | WS_CAPTION, 0, 1, 21},
        {WS_POPUP | WS_DLGFRAME, 0, 4, 4},
        {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, 4, 24},
        {WS_OVERLAPPEDWINDOW, 0, 4, 24},
        {WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, 0, 0},
    };
    for (const Case& c : cases) {
        HWND hwnd = create("f", c.style, 0, 0, 200, 150, 0, 0, "rec", c.exStyle);
        RECT w{}, cl{};
        GetWindowRect(hwnd, &w);
        GetClientRect(hwnd, &cl);
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        EXPECT_EQ(origin.x - w.left, c.left) << std::hex << c.style;
        EXPECT_EQ(origin.y - w.top, c.top) << std::hex << c.style;
        // The check runs the other way round too: the real client area, moved to screen
        // coordinates and widened by AdjustWindowRectEx, must give back the window's rectangle.
        RECT adjusted = cl;
        OffsetRect(&adjusted, origin.x, origin.y);
        // AdjustWindowRectEx does not count scroll bars, so for that style the client size is
        // checked directly: each bar takes 17 pixels.
        if (!(c.style & (WS_VSCROLL | WS_HSCROLL))) {
            AdjustWindowRectEx(&adjusted, c.style, FALSE, c.exStyle);
            EXPECT_TRUE(EqualRect(&adjusted, &w)) << "AdjustWindowRectEx agrees, style " << std::hex << c.style;
        } else {
            EXPECT_EQ(cl.right, 200 - 17);
            EXPECT_EQ(cl.bottom, 150 - 17);
        }
        DestroyWindow(hwnd);
    }
}

} // namespace

namespace {

// Every DC of a window keeps out what its styles keep out: the children of
// a WS_CLIPCHILDREN window, and the siblings above a WS_CLIPSIBLINGS child.
TEST_F(UserFixture, EveryDcOfAWindowHonoursItsClippingStyles) {
    enum class Dc { Client, Window, Paint };
    struct Case {
        const char* name;
        Dc dc;
        bool parentClipsChildren;
        bool lowerClipsSiblings;
    };
    // Each kind of DC is tried with both clipping styles off and with both on, so a DC that
    // ignores the styles fails one case and one that always clips fails the other.
    const Case cases[] = {
        {"GetDC", Dc::Client, false, false},       {"GetDC, clipping", Dc::Client, true, true},
        {"GetWindowDC", Dc::Window, false, false}, {"GetWindowDC, clipping", Dc::Window, true, true},
        {"BeginPaint", Dc::Paint, false, false},   {"BeginPaint, clipping", Dc::Paint, true, true},
    };
    static HBRUSH black = 0;
    black = HBRUSH(GetStockObject(BLACK_BRUSH));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND parent =
            create("parent", WS_POPUP | WS_VISIBLE | (c.parentClipsChildren ? WS_CLIPCHILDREN : 0), 0, 0, 200, 200);
        // The children overlap: this one spans 20 to 100 and the next 60 to 140. So (30,30) is in
        // the upper alone, (70,70) in both and (130,130) in the lower alone.
        HWND upper = create("upper", WS_CHILD | WS_VISIBLE, 20, 20, 80, 80, parent, 1);
        HWND lower = create("lower", WS_CHILD | WS_VISIBLE | (c.lowerClipsSiblings ? WS_CLIPSIBLINGS : 0), 60, 60, 80,
                            80, parent, 2);
        pump();
        // The points checked below rest on this order; with the lower child on top there would be
        // nothing above it to clip out.
        ASSERT_EQ(GetWindow(parent, GW_CHILD), upper) << "the first child is above the second";
        auto fillThrough = [&](HWND hwnd) {
            // The rectangle reaches past every window here on all sides, so the limits of the fill
            // come from the DC and not from the caller.
            RECT all{-10, -10, 300, 300};
            if (c.dc == Dc::Paint) {
                // BeginPaint clips to the update region, so the whole window has to be made
                // invalid first or the fill would draw nothing.
                InvalidateRect(hwnd, nullptr, FALSE);
                PAINTSTRUCT ps;
                HDC dc = BeginPaint(hwnd, &ps);
                FillRect(dc, &all, black);
                EndPaint(hwnd, &ps);
                return;
            }
            HDC dc = c.dc == Dc::Client ? GetDC(hwnd) : GetWindowDC(hwnd);
            FillRect(dc, &all, black);
            ReleaseDC(hwnd, dc);
        };
        fillThrough(parent);
        EXPECT_EQ(pixel(10, 10), 0u) << "the parent's own area";
        // Both sides are truth values: black over the child is expected exactly when the parent
        // does not clip its children.
        EXPECT_EQ(pixel(30, 30) == 0, !c.parentClipsChildren) << "over a child";
        // The parent ends before 200, so (199,199) is its last pixel and (200,200) the first one
        // outside.
        EXPECT_EQ(pixel(199, 199), 0u);
        EXPECT_EQ(pixel(200, 200), rgb(GetSysColor(COLOR_BACKGROUND))) << "never outside the window";
        pump();
        // Paints everything white again before the second fill. RDW_ALLCHILDREN is needed because
        // a parent that clips its children would otherwise leave them out.
        RedrawWindow(parent, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ASSERT_EQ(pixel(70, 70), 0xFFFFFFu);
        fillThrough(lower);
        EXPECT_EQ(pixel(130, 130), 0u) << "the lower child's own area";
        EXPECT_EQ(pixel(70, 70) == 0, !c.lowerClipsSiblings) << "under the sibling above";
        EXPECT_EQ(pixel(30, 30), 0xFFFFFFu) << "never outside the child";
        DestroyWindow(parent);
        pump();
    }
}

// RedrawWindow's flags, each on a parent with a framed child.
TEST_F(UserFixture, RedrawWindowFlagsInvalidateValidateAndPaintWhatTheySay) {
    // The four things that can be pending for a window: a region to paint, an erase, a frame to
    // draw and a paint asked for without a region. The defaulted comparison checks all four at
    // once.
    struct State {
        bool update, erase, frame, internal;
        bool operator==(const State&) const = default;
    };
    // Reads the window's own record, because GetUpdateRect shows the region but not whether the
    // frame or an internal paint is pending.
    auto stateOf = [](HWND h) {
        user::Window* w = user::windowOf(h);
        return State{!w->update.isEmpty(), w->erasePending, w->frameNeedsPaint, w->internalPaint};
    };
    struct Case {
        const char* name;
        UINT before; // a first call that leaves something pending
        UINT flags;
        const RECT* rect;
        bool clipChildren;
        State parent, child;
    };
    // Rectangles are in the parent's client coordinates, where the child spans 20 to 80, so this
    // one does not touch it.
    static const RECT farFromChild{150, 150, 180, 180};
    // It meets the child in a single pixel, which belongs to the child's border. The child then
    // has a frame to draw but nothing to paint inside.
    static const RECT overTheChildsFrame{15, 15, 21, 21}; // its corner, (20, 20), alone
    // The states are ordered update, erase, frame, internal. Invalidating the parent's client area
    // also covers the child's border, so the child's frame becomes pending without RDW_FRAME,
    // while the parent's own frame needs the flag. RDW_VALIDATE clears region and erase but leaves
    // that frame mark standing. In the "no frame" case RDW_NOCHILDREN keeps the child out of the
    // second call, so it still has what the first call gave it.
    const Case cases[] = {
        {"invalidate", 0, RDW_INVALIDATE, nullptr, false, {true, false, false, false}, {true, false, true, false}},
        {"with erase and frame",
         0,
         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME,
         nullptr,
         false,
         {true, true, true, false},
         {true, true, true, false}},
        {"without the children",
         0,
         RDW_INVALIDATE | RDW_NOCHILDREN,
         nullptr,
         false,
         {true, false, false, false},
         {false, false, false, false}},
        {"a parent that clips them",
         0,
         RDW_INVALIDATE,
         nullptr,
         true,
         {true, false, false, false},
         {false, false, false, false}},
        {"all children of one that clips them",
         0,
         RDW_INVALIDATE | RDW_ALLCHILDREN,
         nullptr,
         true,
         {true, false, false, false},
         {true, false, true, false}},
        {"a rectangle away from the child",
         0,
         RDW_INVALIDATE,
         &farFromChild,
         false,
         {true, false, false, false},
         {false, false, false, false}},
        {"a rectangle over the child's frame",
         0,
         RDW_INVALIDATE,
         &overTheChildsFrame,
         false,
         {true, false, false, false},
         {false, false, true, false}},
        {"internal paint",
         0,
         RDW_INTERNALPAINT,
         nullptr,
         false,
         {false, false, false, true},
         {false, false, false, true}},
        {"validate",
         RDW_INVALIDATE | RDW_ERASE,
         RDW_VALIDATE,
         nullptr,
         false,
         {false, false, false, false},
         {false, false, true, false}},
        {"no erase",
         RDW_INVALIDATE | RDW_ERASE,
         RDW_NOERASE,
         nullptr,
         false,
         {true, false, false, false},
         {true, false, true, false}},
        {"no frame",
         RDW_INVALIDATE | RDW_FRAME,
         RDW_VALIDATE | RDW_NOFRAME | RDW_NOCHILDREN,
         nullptr,
         false,
         {false, false, false, false},
         {true, false, true, false}},
        {"no internal paint",
         RDW_INTERNALPAINT,
         RDW_NOINTERNALPAINT,
         nullptr,
         false,
         {false, false, false, false},
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND parent = create("parent", WS_POPUP | WS_VISIBLE | WS_BORDER | (c.clipChildren ? WS_CLIPCHILDREN : 0), 0, 0,
                             200, 200);
        HWND child = create("child", WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 20, 60, 60, parent, 1);
        pump();
        // Nothing may be pending at the start, or a mark seen later could not be put down to the
        // flags.
        ASSERT_EQ(stateOf(parent), (State{false, false, false, false}));
        // A zero means that the case starts from a clean window.
        if (c.before)
            RedrawWindow(parent, nullptr, 0, c.before);
        // There is no pump between this call and the checks, since painting would clear the very
        // marks that are compared.
        RedrawWindow(parent, c.rect, 0, c.flags);
        EXPECT_EQ(stateOf(parent), c.parent);
        EXPECT_EQ(stateOf(child), c.child);
        DestroyWindow(parent);
        pump();
    }
}

// RDW_ERASENOW erases before the call returns and paints later;
// RDW_UPDATENOW does it all at once.
TEST_F(UserFixture, RedrawWindowErasesOrPaintsNow) {
    HWND parent = create("parent", WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0, 200, 200);
    HWND child = create("child", WS_CHILD | WS_VISIBLE, 20, 20, 60, 60, parent, 1);
    pump();
    rec.log.clear();
    // The flags work in two steps: the region and the erase are recorded for both windows, then
    // the erase alone is carried out before the return.
    RedrawWindow(parent, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_ERASENOW);
    for (HWND h : {parent, child}) {
        EXPECT_EQ(rec.count(h, WM_ERASEBKGND), 1);
        EXPECT_EQ(rec.count(h, WM_PAINT), 0);
    }
    pump();
    for (HWND h : {parent, child}) {
        EXPECT_EQ(rec.count(h, WM_PAINT), 1) << "the paint comes later";
        // The count is still 1 from before the pump, so BeginPaint must have found the erase
        // already done.
        EXPECT_EQ(rec.count(h, WM_ERASEBKGND), 1) << "and erases nothing more";
    }
    rec.log.clear();
    RedrawWindow(parent, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    // The order shows the nesting: WM_PAINT is logged as it arrives, and the other two follow
    // because BeginPaint sends them from inside it.
    EXPECT_EQ(rec.messagesOf(parent, {WM_NCPAINT, WM_ERASEBKGND, WM_PAINT}),
              (std::vector<UINT>{WM_PAINT, WM_NCPAINT, WM_ERASEBKGND}))
        << "the frame and the background within WM_PAINT's BeginPaint";
    // RDW_ALLCHILDREN is not given here; the child is painted because its parent does not clip its
    // children.
    EXPECT_EQ(rec.count(child, WM_PAINT), 1);
    EXPECT_FALSE(user::needsPaint(user::windowOf(parent)));
}

// A child that erased its background before its parent painted (as an MDI
// client erases in its WM_SIZE, RDW_ERASENOW, while the frame waits to be
// painted) erases again after a parent that does not clip its children has
// erased over it; under a parent that clips them it erases only once.
TEST_F(UserFixture, AChildErasedBeforeItsParentErasesAgainWhenTheParentErasesOverIt) {
    static HBRUSH black = 0;
    black = HBRUSH(GetStockObject(BLACK_BRUSH));
    for (DWORD clip : {DWORD(0), DWORD(WS_CLIPCHILDREN)}) {
        SCOPED_TRACE(clip ? "clipping its children" : "painting over its children");
        HWND parent = create("parent", WS_POPUP | WS_VISIBLE | clip, 0, 0, 200, 200);
        HWND child = create("child", WS_CHILD | WS_VISIBLE, 20, 20, 60, 60, parent, 1);
        // The answer captures nothing, so it finds the child through this static. The value is
        // assigned separately because an initializer would run in the first round alone.
        static HWND blackChild = 0;
        blackChild = child;
        // WM_ERASEBKGND brings the DC in wParam, and the return value 1 says that the background
        // is done. The child's black against the parent's white shows which of them erased last.
        rec.answers[WM_ERASEBKGND] = [](HWND h, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (h != blackChild)
                return DefWindowProc(h, WM_ERASEBKGND, wParam, lParam);
            RECT r{};
            GetClientRect(h, &r);
            FillRect(HDC(wParam), &r, black);
            return 1;
        };
        // Both windows are painted once first, so the counts below start from nothing pending.
        pump();
        InvalidateRect(parent, nullptr, TRUE);
        InvalidateRect(child, nullptr, TRUE);
        rec.log.clear();
        // Erases the child ahead of its parent, which is the order that causes the trouble: the
        // parent's own erase is still to come.
        RedrawWindow(child, nullptr, 0, RDW_ERASENOW);
        EXPECT_EQ(rec.count(child, WM_ERASEBKGND), 1);
        pump();
        EXPECT_EQ(rec.count(parent, WM_ERASEBKGND), 1);
        // A clipping parent keeps out of the child's area, so the first erase stands and the count
        // stays 1. Otherwise the parent's white covers it and a second erase is needed, which
        // makes 2.
        EXPECT_EQ(rec.count(child, WM_ERASEBKGND), clip ? 1 : 2);
        EXPECT_EQ(pixel(50, 50), 0u) << "the child's background is on top";
        EXPECT_EQ(pixel(10, 10), 0xFFFFFFu);
        // The repeated erase must not leave the child waiting for another paint.
        EXPECT_FALSE(user::needsPaint(user::windowOf(child)));
        DestroyWindow(parent);
        pump();
    }
}

} // namespace

namespace {

// A window that paints a document of ten-pixel stripes, scrolled by
// `scrolled` pixels: the colour of a row tells which document row it shows.
struct StripedDocument {
    // The test sets this and the paint handler reads it, so it has to match the distance scrolled
    // before the next paint runs.
    static inline int scrolled = 0;
    // The ten rows of a stripe share one colour. Rows 30 to 39 are stripe 3, which gives RGB(27,
    // 240, 111): 3*9, 255-3*5 and 3*37.
    static COLORREF colourOfRow(int documentRow) {
        int stripe = documentRow / 10;
        return RGB(stripe * 9 % 256, 255 - stripe * 5 % 256, stripe * 37 % 256);
    }
    static LRESULT paint(HWND h, WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        // Each row is filled on its own, so a scroll position need not fall on a stripe's edge.
        // The loop goes past the bottom of a lower window, where the DC clips it.
        for (int y = 0; y < 200; y += 1) {
            RECT row{0, INT(y), 300, INT(y + 1)};
            HBRUSH brush = CreateSolidBrush(colourOfRow(y + scrolled));
            FillRect(dc, &row, brush);
            // The brush has done its work once the row is filled; without this, each paint would
            // leave 200 brushes behind.
            DeleteObject(brush);
        }
        EndPaint(h, &ps);
        return 0;
    }
};

// Tells whether one client point waits to be painted, which a bounding box could not show for a
// region with gaps. The handle must belong to a live window, as the result of the lookup is used
// directly.
bool updateHas(HWND hwnd, int x, int y) { return user::windowOf(hwnd)->update.contains(x, y); }

// ScrollWindow moves the pixels that can be seen, and leaves to be painted
// what it uncovers, what comes from under another window, and what was
// waiting to be painted, moved with the rest.
TEST_F(UserFixture, ScrollWindowMovesTheBitsAndInvalidatesWhatItCannotMove) {
    StripedDocument::scrolled = 0;
    rec.answers[WM_PAINT] = StripedDocument::paint;
    HWND hwnd = create("document", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100);
    // A window over the right half of rows 40 to 60.
    create("cover", WS_POPUP | WS_VISIBLE, 110, 50, 100, 20, 0, 0, "plain", WS_EX_TOPMOST);
    pump();
    // These rows are invalid before the scroll, so their pixels are not worth keeping. Moved up by
    // 30, the strip must be found at 50 to 60.
    RECT waiting{0, 80, 200, 90};
    InvalidateRect(hwnd, &waiting, FALSE);
    ScrollWindow(hwnd, 0, -30, nullptr, nullptr);
    // Moved: the left half everywhere, the right half but for what the
    // cover hid (rows 40-60 before, 10-30 now) and what was invalid.
    for (int y : {0, 5, 25, 45, 69}) {
        EXPECT_FALSE(updateHas(hwnd, 20, y)) << y;
        if (y < 50 || y >= 60) {
            // The window lies at (10,10) on the screen, so a client point needs 10 added for
            // reading a pixel.
            EXPECT_EQ(pixel(10 + 20, 10 + y), rgb(StripedDocument::colourOfRow(y + 30))) << y;
        }
    }
    // Row 15 comes from row 45, which the cover hid, so there was no pixel to move. Row 35 below
    // comes from row 65, which could be seen.
    EXPECT_TRUE(updateHas(hwnd, 150, 15)) << "came from under the cover";
    EXPECT_FALSE(updateHas(hwnd, 150, 35));
    // Row 55 comes from row 85 in the waiting strip, while row 65 comes from row 95 just past it.
    EXPECT_TRUE(updateHas(hwnd, 20, 55)) << "what was waiting moved up with the rest";
    EXPECT_FALSE(updateHas(hwnd, 20, 65));
    // The contents moved up by 30 in a window 100 high, so rows 70 to 99 have nothing to show yet.
    EXPECT_TRUE(updateHas(hwnd, 20, 70)) << "uncovered";
    EXPECT_TRUE(updateHas(hwnd, 199, 99));
    // Painted, the window shows the document scrolled.
    StripedDocument::scrolled = 30;
    pump();
    for (int y : {0, 15, 45, 75, 99})
        for (int x : {20, 150}) {
            // Leaves out the points under the cover, which in client coordinates spans x 100 to
            // 200 and y 40 to 60.
            if (!(x >= 100 && y >= 40 && y < 60)) {
                EXPECT_EQ(pixel(10 + x, 10 + y), rgb(StripedDocument::colourOfRow(y + 30))) << x << "," << y;
            }
        }
}

// Without a rectangle the children move with the contents; with one, only
// that rectangle's pixels move, and nothing else.
TEST_F(UserFixture, ScrollWindowMovesTheChildrenOnlyWithTheWholeClientArea) {
    for (bool clipChildren : {false, true}) {
        SCOPED_TRACE(clipChildren ? "WS_CLIPCHILDREN" : "children drawn over");
        HWND parent = create("parent", WS_POPUP | WS_VISIBLE | (clipChildren ? WS_CLIPCHILDREN : 0), 0, 0, 200, 200);
        HWND child = create("child", WS_CHILD | WS_VISIBLE, 20, 100, 40, 40, parent, 1);
        pump();
        rec.log.clear();
        // The child goes from (20,100) to (30,50): 20+10 and 100-50. The parent has no border and
        // lies at the origin, so screen and client positions agree.
        ScrollWindow(parent, 10, -50, nullptr, nullptr);
        RECT r{};
        GetWindowRect(child, &r);
        EXPECT_EQ(r.left, 30);
        EXPECT_EQ(r.top, 50);
        // The child is told of its move by WM_MOVE, with its new place in the parent's client
        // area.
        const Recorded* moved = rec.last(child, WM_MOVE);
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->lParam, MAKELPARAM(30, 50));
        // Where the parent draws over its children, the child's pixels moved along with the
        // parent's and need no paint. Where it clips them, they were left behind and the child has
        // to paint itself at the new place.
        EXPECT_EQ(updateHas(child, 5, 5), clipChildren) << "a clipping parent moved none of its pixels";
        // Clears what the first scroll left to paint, so the update checks below speak of the
        // second scroll alone.
        pump();

        RECT left{0, 0, 100, 200};
        // The contents of the left half move down by 20, which uncovers its rows 0 to 20. The
        // child lies within this half and must still stay where it is.
        ScrollWindow(parent, 0, 20, &left, nullptr);
        GetWindowRect(child, &r);
        EXPECT_EQ(r.top, 50) << "children stay with a rectangle";
        EXPECT_TRUE(updateHas(parent, 50, 10)) << "uncovered in the rectangle";
        EXPECT_FALSE(updateHas(parent, 150, 10)) << "nothing outside it";
        DestroyWindow(parent);
        pump();
    }
}

} // namespace
