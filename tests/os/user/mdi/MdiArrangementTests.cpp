// Cascade and tile on a 600 x 400 client: where each window goes for a
// number of windows, in z-order (the active one first).
#include "MdiFixture.h"

namespace {

using MdiArrangementTest = MdiFixture;

struct Layout {
    const char* name;
    UINT message;
    WPARAM how;
    int windows;
    int icons;                // children minimised before the arrangement
    std::vector<RECT> placed; // topmost first
};

TEST_F(MdiArrangementTest, WindowsGoWhereThePlatformPutsThem) {
    // One caption and frame apart; the front window ends at the bottom right.
    const int s = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    const int iconRow = GetSystemMetrics(SM_CYICONSPACING);
    const Layout layouts[] = {
        {"cascade 1", WM_MDICASCADE, 0, 1, 0, {{0, 0, 600, 400}}},
        {"cascade 3",
         WM_MDICASCADE,
         0,
         3,
         0,
         {{INT(2 * s), INT(2 * s), 600, 400},
          {INT(s), INT(s), INT(600 - s), INT(400 - s)},
          {0, 0, INT(600 - 2 * s), INT(400 - 2 * s)}}},
        // Nine fit before half the client is reached; the tenth starts again at the top left.
        {"cascade 10",
         WM_MDICASCADE,
         0,
         10,
         0,
         {{0, 0, INT(600 - 8 * s), INT(400 - 8 * s)},
          {INT(8 * s), INT(8 * s), 600, 400},
          {INT(7 * s), INT(7 * s), INT(600 - s), INT(400 - s)}}},
        {"cascade above an icon",
         WM_MDICASCADE,
         0,
         2,
         1,
         {{INT(s), INT(s), 600, INT(400 - iconRow)}, {0, 0, INT(600 - s), INT(400 - iconRow - s)}}},
        {"horizontal 2", WM_MDITILE, MDITILE_HORIZONTAL, 2, 0, {{0, 0, 600, 200}, {0, 200, 600, 400}}},
        {"horizontal 3",
         WM_MDITILE,
         MDITILE_HORIZONTAL,
         3,
         0,
         {{0, 0, 600, 133}, {0, 133, 600, 266}, {0, 266, 600, 400}}},
        {"horizontal 4",
         WM_MDITILE,
         MDITILE_HORIZONTAL,
         4,
         0,
         {{0, 0, 300, 200}, {0, 200, 300, 400}, {300, 0, 600, 200}, {300, 200, 600, 400}}},
        // The last column takes the extra window.
        {"horizontal 5",
         WM_MDITILE,
         MDITILE_HORIZONTAL,
         5,
         0,
         {{0, 0, 300, 200}, {0, 200, 300, 400}, {300, 0, 600, 133}, {300, 133, 600, 266}, {300, 266, 600, 400}}},
        {"vertical 1", WM_MDITILE, MDITILE_VERTICAL, 1, 0, {{0, 0, 600, 400}}},
        {"vertical 3", WM_MDITILE, MDITILE_VERTICAL, 3, 0, {{0, 0, 200, 400}, {200, 0, 400, 400}, {400, 0, 600, 400}}},
        {"vertical 5",
         WM_MDITILE,
         MDITILE_VERTICAL,
         5,
         0,
         {{0, 0, 300, 200}, {300, 0, 600, 200}, {0, 200, 200, 400}, {200, 200, 400, 400}, {400, 200, 600, 400}}},
        {"vertical above an icon",
         WM_MDITILE,
         MDITILE_VERTICAL,
         2,
         1,
         {{0, 0, 300, INT(400 - iconRow)}, {300, 0, 600, INT(400 - iconRow)}}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        while (HWND h = GetWindow(client, GW_CHILD))
            DestroyWindow(h);
        for (int i = 0; i < layout.icons; ++i)
            newChild("Icon", WS_MINIMIZE);
        std::vector<HWND> windows = newChildren(layout.windows);
        EXPECT_EQ(SendMessage(client, layout.message, layout.how, 0), TRUE);
        // Topmost first: the last made is active and on top.
        std::vector<HWND> topmostFirst(windows.rbegin(), windows.rend());
        for (size_t i = 0; i < layout.placed.size(); ++i)
            EXPECT_EQ(rectInClient(topmostFirst[i]), layout.placed[i]) << "window " << i;
        EXPECT_EQ(active(), windows.back()) << "arranging keeps the active child";
    }
}

TEST_F(MdiArrangementTest, MaximisedWindowsAreRestoredAndDisabledOnesMayBeLeftOut) {
    std::vector<HWND> doc = newChildren(3);
    SendMessage(client, WM_MDIMAXIMIZE, doc[2], 0);
    EnableWindow(doc[0], FALSE);
    RECT before = rectInClient(doc[0]);
    SendMessage(client, WM_MDITILE, MDITILE_VERTICAL | MDITILE_SKIPDISABLED, 0);
    EXPECT_FALSE(IsZoomed(doc[2]));
    EXPECT_EQ(text(frame), "Frame");
    EXPECT_EQ(rectInClient(doc[2]), (RECT{0, 0, 300, 400}));
    EXPECT_EQ(rectInClient(doc[1]), (RECT{300, 0, 600, 400}));
    EXPECT_EQ(rectInClient(doc[0]), before);
    // Nothing to arrange.
    for (HWND h : doc)
        ShowWindow(h, SW_MINIMIZE);
    EXPECT_EQ(SendMessage(client, WM_MDICASCADE, 0, 0), FALSE);
}

} // namespace
