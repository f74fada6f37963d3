// The MDI client as a window class: its class data and background, the
// children it makes and their frames, a subclass painting over its
// background, and the frame's default handling that sizes it.
#include "MdiFixture.h"

#include <array>

namespace {

using MdiClientTest = MdiFixture;

TEST_F(MdiClientTest, IsAClassOfItsOwnWithTheWorkspaceColourAndClipsItsChildren) {
    char name[32] = {};
    GetClassName(client, name, INT(sizeof name));
    EXPECT_STREQ(name, "MDICLIENT");
    EXPECT_EQ(GetClassWord(client, GCW_HBRBACKGROUND), COLOR_APPWORKSPACE + 1);
    EXPECT_TRUE(GetWindowLong(client, GWL_STYLE) & WS_CLIPCHILDREN);

    SetSysColors(1, std::array<INT, 1>{COLOR_APPWORKSPACE}.data(), std::array<COLORREF, 1>{RGB(0, 128, 128)}.data());
    HWND child = newChild("Doc", 0, 0, 0, 200, 150);
    InvalidateRect(client, nullptr, TRUE);
    pumpMdi();
    POINT inside{300, 300}, onChild{100, 100};
    ClientToScreen(client, &inside);
    ClientToScreen(client, &onChild);
    EXPECT_EQ(pixel(inside.x, inside.y), 0x008080u) << "the workspace colour";
    EXPECT_EQ(pixel(onChild.x, onChild.y), rgb(GetSysColor(COLOR_WINDOW))) << "the child is not painted over";
    EXPECT_TRUE(IsWindow(child));
}

TEST_F(MdiClientTest, ChildrenGetTheDocumentFrameTheirIdsAndTheirCreationStructure) {
    static const MDICREATESTRUCT* seen = nullptr;
    static LPARAM seenParam = 0;
    rec.answers[WM_CREATE] = [](HWND, WPARAM, LPARAM lParam) -> LRESULT {
        auto* cs = user::pointerFromParam<CREATESTRUCT>(lParam);
        seen = cs ? static_cast<const MDICREATESTRUCT*>(cs->lpCreateParams) : nullptr;
        seenParam = seen ? seen->lParam : 0;
        return 0;
    };
    MDICREATESTRUCT mcs{"mdichild", "One", 0, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, WS_VSCROLL | WS_POPUP, 0x1234};
    HWND one = HWND(SendMessage(client, WM_MDICREATE, 0, user::paramFromPointer(&mcs)));
    ASSERT_TRUE(one);
    EXPECT_EQ(seen, &mcs);
    EXPECT_EQ(seenParam, 0x1234);
    rec.answers.clear();

    DWORD style = DWORD(GetWindowLong(one, GWL_STYLE));
    const DWORD frameStyle =
        WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    EXPECT_EQ(style & frameStyle, frameStyle);
    EXPECT_TRUE(style & WS_VSCROLL) << "scroll bars are the child's to choose";
    EXPECT_FALSE(style & WS_POPUP);
    EXPECT_EQ(GetParent(one), client);
    EXPECT_EQ(GetWindowWord(one, GWW_ID), kFirstChild);
    EXPECT_EQ(active(), one);
    EXPECT_EQ(GetFocus(), one);

    // Its system menu is a document window's: Close on Ctrl+F4, Next on Ctrl+F6.
    HMENU system = GetSystemMenu(one, FALSE);
    char close[32] = {}, next[32] = {};
    GetMenuString(system, SC_CLOSE, close, INT(sizeof close), MF_BYCOMMAND);
    GetMenuString(system, SC_NEXTWINDOW, next, INT(sizeof next), MF_BYCOMMAND);
    EXPECT_STREQ(close, "&Close\tCtrl+F4");
    EXPECT_STREQ(next, "Nex&t\tCtrl+F6");
    EXPECT_EQ(GetMenuState(system, SC_TASKLIST, MF_BYCOMMAND), UINT(-1));

    // Default places run down a cascade; the second child is one step further.
    HWND two = newChild("Two");
    EXPECT_EQ(GetWindowWord(two, GWW_ID), kFirstChild + 1);
    RECT r1 = rectInClient(one), r2 = rectInClient(two);
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    EXPECT_EQ(r1, (RECT{0, 0, 450, 300})) << "three quarters of the client";
    EXPECT_EQ(r2.left - r1.left, step);
    EXPECT_EQ(r2.top - r1.top, step);

    // A class that does not exist makes no child and no id is used up.
    MDICREATESTRUCT bad{"nosuchclass", "Bad", 0, 0, 0, 100, 100, 0, 0};
    EXPECT_EQ(SendMessage(client, WM_MDICREATE, 0, user::paramFromPointer(&bad)), 0);
    EXPECT_EQ(SendMessage(client, WM_MDICREATE, 0, 0), 0);
    EXPECT_EQ(GetWindowWord(newChild("Three"), GWW_ID), kFirstChild + 2);
}

// The client's own procedure stays reachable under a subclass, which paints
// a picture over the background the client erased.
WNDPROC originalClientProc = nullptr;
LRESULT paintingSubclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ERASEBKGND) {
        CallWindowProc(originalClientProc, hwnd, msg, wParam, lParam);
        RECT picture{100, 100, 140, 120};
        FillRect(HDC(wParam), &picture, HBRUSH(GetStockObject(BLACK_BRUSH)));
        return TRUE;
    }
    return CallWindowProc(originalClientProc, hwnd, msg, wParam, lParam);
}

TEST_F(MdiClientTest, ASubclassPaintsOverTheBackgroundItsOwnProcedureErased) {
    originalClientProc =
        WNDPROC(user::pointerFromParam(SetWindowLong(client, GWL_WNDPROC, user::paramFromFunction(paintingSubclass))));
    ASSERT_TRUE(originalClientProc);
    InvalidateRect(client, nullptr, TRUE);
    pumpMdi();
    POINT picture{110, 110}, outside{300, 300};
    ClientToScreen(client, &picture);
    ClientToScreen(client, &outside);
    EXPECT_EQ(pixel(picture.x, picture.y), 0x000000u);
    EXPECT_EQ(pixel(outside.x, outside.y), rgb(GetSysColor(COLOR_APPWORKSPACE)));

    // Messages the subclass passes on still make and list children.
    HWND child = newChild("Doc");
    EXPECT_EQ(active(), child);
    SetWindowProc(client, originalClientProc);
}

TEST_F(MdiClientTest, TheFramesDefaultHandlingSizesTheClientAndPassesTheFocusOn) {
    SetWindowPos(frame, 0, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    RECT area{}, inClient{};
    GetClientRect(frame, &area);
    GetClientRect(client, &inClient);
    EXPECT_EQ(inClient, area);

    HWND child = newChild("Doc");
    SetFocus(frame);
    EXPECT_EQ(GetFocus(), child) << "the frame's focus goes to the active child";
    SetFocus(0);
    SetFocus(client);
    EXPECT_EQ(GetFocus(), child);
}

} // namespace
