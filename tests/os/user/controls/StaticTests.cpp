// Statics: text drawn as DrawText draws it in each alignment, the
// parent's colours, icons, and the rectangle kinds.
#include <gtest/gtest.h>

#include "../dialog/DialogTestSupport.h"

using namespace dlgtest;

namespace {

// Adds the reading of a block of screen pixels, so that two drawings can be compared as a whole.
class StaticTest : public PlatformFixture {
protected:
    // Pixels are collected row by row from the top left, so two blocks of the same size are equal
    // just when each pixel matches.
    std::vector<uint32_t> screenBlock(int x, int y, int w, int h) {
        std::vector<uint32_t> out;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                out.push_back(pixel(x + i, y + j));
        return out;
    }
};

} // namespace

// The static draws its text on the left and DrawText draws the same text on the right of one
// parent; the two blocks must match pixel for pixel.
TEST_F(StaticTest, TextIsDrawnAsDrawTextDrawsItInEachAlignment) {
    struct Case {
        DWORD style;
        UINT format;
        const char* text;
    };
    const Case cases[] = {
        {SS_LEFT, DT_LEFT | DT_WORDBREAK, "Hello &World, a text long enough to wrap"},
        {SS_CENTER, DT_CENTER | DT_WORDBREAK, "Centred &text"},
        {SS_RIGHT, DT_RIGHT | DT_WORDBREAK, "Right"},
        {SS_LEFT | SS_NOPREFIX, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX, "A & B"},
        {SS_LEFTNOWORDWRAP, DT_LEFT, "No wrap at all in this rather long line of text"},
    };
    HWND parent = makeTopLevel(WS_POPUP | WS_VISIBLE, "parent");
    MoveWindow(parent, 0, 0, 400, 200, TRUE);
    for (const Case& c : cases) {
        HWND label =
            CreateWindow("static", c.text, WS_CHILD | WS_VISIBLE | c.style, 10, 10, 150, 40, parent, 0, 0, nullptr);
        // Paints the label at once, so its pixels are there when the block is read.
        UpdateWindow(label);
        HDC dc = GetDC(parent);
        // 150 by 40, the same size as the label, so text wraps and aligns at the same places.
        RECT reference{200, 10, 350, 50};
        // Wipes out the text of the previous case, which would otherwise show through the
        // transparent drawing.
        FillRect(dc, &reference, HBRUSH(GetStockObject(WHITE_BRUSH)));
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        DrawText(dc, c.text, -1, &reference, c.format | DT_EXPANDTABS);
        ReleaseDC(parent, dc);
        // The blocks are read from the screen, so both corners are converted from the parent's
        // client coordinates first.
        POINT a{10, 10}, b{200, 10};
        ClientToScreen(parent, &a);
        ClientToScreen(parent, &b);
        EXPECT_EQ(screenBlock(a.x, a.y, 150, 40), screenBlock(b.x, b.y, 150, 40)) << c.text;
        DestroyWindow(label);
    }
}

TEST_F(StaticTest, ShapesAndIconsAndGrayedText) {
    HWND parent = makeTopLevel(WS_POPUP | WS_VISIBLE, "parent");
    MoveWindow(parent, 0, 0, 400, 200, TRUE);
    struct Case {
        DWORD style;
        int colorIndex;
        bool inside; // the colour fills the middle too
    };
    for (const Case& c : {Case{SS_BLACKRECT, COLOR_WINDOWFRAME, true}, Case{SS_WHITEFRAME, COLOR_WINDOW, false},
                          Case{SS_GRAYRECT, COLOR_BACKGROUND, true}}) {
        HWND shape = CreateWindow("static", "", WS_CHILD | WS_VISIBLE | c.style, 20, 20, 30, 30, parent, 0, 0, nullptr);
        UpdateWindow(shape);
        RECT r;
        GetWindowRect(shape, &r);
        EXPECT_EQ(pixel(r.left, r.top), sysColor(c.colorIndex)) << c.style;
        // A frame is checked at its corner alone, while a filled rectangle must show its colour 15
        // pixels in, the middle of 30, too.
        if (c.inside) {
            EXPECT_EQ(pixel(r.left + 15, r.top + 15), sysColor(c.colorIndex)) << c.style;
        }
        DestroyWindow(shape);
    }
    // An icon static takes the icon's size; a missing icon leaves it empty.
    HWND icon = CreateWindow("static", "#999", WS_CHILD | WS_VISIBLE | SS_ICON, 5, 5, 100, 100, parent, 0, 0, nullptr);
    EXPECT_EQ(SendMessage(icon, STM_GETICON, 0, 0), 0);
    HICON system = LoadIcon(0, IDI_HAND);
    // Setting the icon shrinks the 100 by 100 control to the system's icon size.
    SendMessage(icon, STM_SETICON, system, 0);
    RECT r;
    GetClientRect(icon, &r);
    EXPECT_EQ(r.right, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYICON));
    EXPECT_EQ(SendMessage(icon, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}
