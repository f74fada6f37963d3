// A frame window with a menu bar (File, Window) and an MDI client filling
// its 600 x 400 client area, whose document windows record their messages
// like the fixture's other windows; the message loop of a program of the
// platform (TranslateMDISysAccel first).
#pragma once

#include "tests/os/user/core/UserFixture.h"

#include <string>
#include <vector>

// Two window procedures and a fixture put a real frame, menu bar and MDI client under test. SetUp
// registers the classes, builds the menus, the frame and the client in that order, then stores the
// client here, because DefFrameProc needs its handle with each message and a window procedure
// cannot reach the fixture. Tests make children through newChild, drive them by messages or keys,
// drain the queue with pumpMdi and read the outcome from the windows or the recorder's log. Until
// the client exists this stays 0, so the frame's creation messages go to DefFrameProc without one.
inline HWND mdiClientOfTest = 0;

inline LRESULT mdiFrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (recorder)
        recorder->log.push_back({hwnd, msg, wParam, lParam});
    return DefFrameProc(hwnd, mdiClientOfTest, msg, wParam, lParam);
}

// Logs the message before looking for an answer, so answered messages are recorded too. An answer
// replaces DefMDIChildProc entirely for that message; mdiFrameProc consults no answers.
inline LRESULT mdiChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (recorder) {
        recorder->log.push_back({hwnd, msg, wParam, lParam});
        auto it = recorder->answers.find(msg);
        if (it != recorder->answers.end())
            return it->second(hwnd, wParam, lParam);
    }
    return DefMDIChildProc(hwnd, msg, wParam, lParam);
}

class MdiFixture : public UserFixture {
protected:
    // Children are numbered upwards from here: 100, 101 and so on. The frame takes a WM_COMMAND
    // with such an id as the choice of a child, so the menus' own commands (1 and 7) stay below
    // it.
    static constexpr UINT kFirstChild = 100;
    static constexpr UINT kCascadeCommand = 7;

    void SetUp() override {
        UserFixture::SetUp();
        WNDCLASS wc{};
        wc.lpfnWndProc = mdiFrameProc;
        wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
        wc.lpszClassName = "mdiframe";
        ASSERT_NE(RegisterClass(&wc), 0);
        wc.lpfnWndProc = mdiChildProc;
        wc.lpszClassName = "mdichild";
        ASSERT_NE(RegisterClass(&wc), 0);

        menuBar = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 1, "&New");
        windowMenu = CreatePopupMenu();
        AppendMenu(windowMenu, MF_STRING, kCascadeCommand, "&Cascade");
        AppendMenu(menuBar, MF_POPUP, UINT(file), "&File");
        AppendMenu(menuBar, MF_POPUP, UINT(windowMenu), "&Window");
        // 600 x 400 inside the frame, the caption and the menu bar.
        int b = GetSystemMetrics(SM_CXFRAME);
        frame = CreateWindow("mdiframe", "Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 10, 10, INT(600 + 2 * b),
                             INT(400 + 2 * b + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU)), 0,
                             menuBar, 0, nullptr);
        ASSERT_TRUE(frame);
        // Tells the client which popup receives the list of children and where their ids start. It
        // is read during CreateWindow, so a local is enough.
        CLIENTCREATESTRUCT ccs{windowMenu, kFirstChild};
        RECT area{};
        GetClientRect(frame, &area);
        client = CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, area.right, area.bottom, frame,
                              HMENU(1), 0, &ccs);
        ASSERT_TRUE(client);
        // Set before the frame is shown, so that the messages ShowWindow causes already reach
        // DefFrameProc with the client.
        mdiClientOfTest = client;
        ShowWindow(frame, SW_SHOW);
        pumpMdi();
        // Drops what creation and showing recorded; a test's log starts empty.
        rec.log.clear();
    }
    void TearDown() override {
        mdiClientOfTest = 0;
        UserFixture::TearDown();
    }

    // Sends WM_MDICREATE, whose result carries the new handle in its low word, or 0 if no child
    // was made. With x or cx left at CW_USEDEFAULT the client picks the place or size.
    HWND newChild(const char* title, DWORD style = 0, int x = CW_USEDEFAULT, int y = 0, int cx = CW_USEDEFAULT,
                  int cy = 0) {
        MDICREATESTRUCT mcs{"mdichild", title, 0, INT(x), INT(y), INT(cx), INT(cy), style, 0};
        return HWND(LOWORD(SendMessage(client, WM_MDICREATE, 0, user::paramFromPointer(&mcs))));
    }
    std::vector<HWND> newChildren(int count) {
        std::vector<HWND> made;
        for (int i = 0; i < count; ++i)
            made.push_back(newChild(("Doc" + std::to_string(i + 1)).c_str()));
        return made;
    }

    // WM_MDIGETACTIVE packs the active child into the low word and its maximised flag into the
    // high word; without children both are 0.
    HWND active() const { return HWND(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0))); }
    bool activeIsMaximized() const { return HIWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)) != 0; }

    // A program's message loop.
    void pumpMdi() {
        MSG msg;
        // The guard ends the loop after 10000 messages, so windows that keep posting to each other
        // cannot hang a test.
        for (int guard = 0; guard < 10000 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++guard) {
            // A key taken as an MDI accelerator, such as Ctrl+F4, must not be dispatched as well.
            if (TranslateMDISysAccel(client, &msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    void pressWithKeys(std::initializer_list<uint16_t> modifiers, uint16_t vk) {
        for (uint16_t m : modifiers)
            key(m, true);
        press(vk);
        // Released in reverse, as nested keys are: Ctrl down, Shift down, key, Shift up, Ctrl up.
        for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
            key(*it, false);
        pumpMdi();
    }

    // The child's rectangle in the client's coordinates.
    RECT rectInClient(HWND child) {
        RECT r{};
        GetWindowRect(child, &r);
        POINT tl{r.left, r.top}, br{r.right, r.bottom};
        ScreenToClient(client, &tl);
        ScreenToClient(client, &br);
        return RECT{tl.x, tl.y, br.x, br.y};
    }
    std::string text(HWND hwnd) {
        char buffer[256] = {};
        GetWindowText(hwnd, buffer, INT(sizeof buffer));
        return buffer;
    }
    std::string menuText(HMENU menu, int position) {
        char buffer[128] = {};
        GetMenuString(menu, UINT(position), buffer, INT(sizeof buffer), MF_BYPOSITION);
        return buffer;
    }

    HWND frame = 0;
    HWND client = 0;
    HMENU menuBar = 0;
    HMENU windowMenu = 0;
};

inline std::ostream& operator<<(std::ostream& os, const RECT& r) {
    return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
// EXPECT_EQ on two RECTs needs this comparison; all four edges must agree exactly.
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
