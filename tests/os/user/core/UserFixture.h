// A started platform (kernel, graphics, window manager) on a headless
// screen, with a window class that records the messages it gets.
#pragma once

#include "platform/host/headless/HeadlessHost.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/internal.h"
#include "platform/os/windows.h"
#include "tests/support/PlatformTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Runs window tests on a started platform and logs the messages its windows receive, so that a
// test can check which came and in what order. The window procedure and the CBT hook are plain
// functions, so they reach the running test's log through one global pointer, which is set before
// the window classes are registered and cleared after the platform has stopped. A message is
// logged first, then answered by the test's own function if it has one, otherwise by
// DefWindowProc.
struct Recorded {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// What the recording windows and hooks saw, and how they answer.
struct Recorder {
    std::vector<Recorded> log;
    // A message answered by the test instead of DefWindowProc.
    std::map<UINT, std::function<LRESULT(HWND, WPARAM, LPARAM)>> answers;

    // A null hwnd matches all windows and an empty list matches all messages; the result keeps the
    // order of arrival.
    std::vector<UINT> messagesOf(HWND hwnd, const std::vector<UINT>& only = {}) const {
        std::vector<UINT> out;
        for (const Recorded& r : log)
            if ((!hwnd || r.hwnd == hwnd) &&
                (only.empty() || std::find(only.begin(), only.end(), r.message) != only.end()))
                out.push_back(r.message);
        return out;
    }
    // Null is no wildcard here: it matches only entries logged with a null window.
    int count(HWND hwnd, UINT message) const {
        int n = 0;
        for (const Recorded& r : log)
            n += r.hwnd == hwnd && r.message == message;
        return n;
    }
    // The pointer leads into the log, so use it before another message is recorded or the log is
    // cleared.
    const Recorded* last(HWND hwnd, UINT message) const {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->hwnd == hwnd && it->message == message)
                return &*it;
        return nullptr;
    }
};

inline Recorder* recorder = nullptr;

// Hook codes recorded as messages above the platform's range.
constexpr UINT cbtBase = 0xC000;

inline LRESULT recordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (recorder) {
        recorder->log.push_back({hwnd, msg, wParam, lParam});
        auto it = recorder->answers.find(msg);
        // The answer runs in place in the map, so it must not erase or replace its own entry while
        // running.
        if (it != recorder->answers.end())
            return it->second(hwnd, wParam, lParam);
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

inline LRESULT recordingCbtHook(INT code, WPARAM wParam, LPARAM lParam) {
    if (recorder)
        recorder->log.push_back({HWND(wParam), UINT(cbtBase + code), wParam, lParam});
    return 0;
}

// Holds every free handle value but one while it lives, so that the next
// handle given out is that value, as it would be once the whole value space
// had been used.
class HandleValueComingRound {
public:
    // Allocates until no handle is left, then frees the wanted one. If that value was already in
    // use it is not among those held, and no handle stays free.
    explicit HandleValueComingRound(HANDLE value) {
        static int standIn;
        while (HANDLE h = kernel::allocHandle(kernel::HandleKind::DrawDib, &standIn))
            held_.push_back(h);
        auto it = std::find(held_.begin(), held_.end(), value);
        if (it != held_.end()) {
            kernel::freeHandle(value, kernel::HandleKind::DrawDib);
            held_.erase(it);
        }
    }
    // The wanted value has left the list, so whoever took it since keeps it.
    ~HandleValueComingRound() {
        for (HANDLE h : held_)
            kernel::freeHandle(h, kernel::HandleKind::DrawDib);
    }
    HandleValueComingRound(const HandleValueComingRound&) = delete;
    HandleValueComingRound& operator=(const HandleValueComingRound&) = delete;

private:
    std::vector<HANDLE> held_;
};

class UserFixture : public sixteen::testing::PlatformTest {
protected:
    sixteen::testing::PlatformSetup platformSetup() const override {
        sixteen::testing::PlatformSetup setup;
        setup.width = 640;
        setup.height = 480;
        return setup;
    }
    void SetUp() override {
        PlatformTest::SetUp();
        recorder = &rec;
        WNDCLASS wc{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = recordingProc;
        wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.lpszClassName = "rec";
        ASSERT_NE(RegisterClass(&wc), 0);
        wc.style = 0;
        wc.lpszClassName = "plain";
        ASSERT_NE(RegisterClass(&wc), 0);
        // Drains and forgets the messages of the setup, so that a test starts with an empty log.
        pump();
        rec.log.clear();
    }
    void TearDown() override {
        for (HHOOK h : hooks_)
            UnhookWindowsHookEx(h);
        // Stopping comes before the pointer is cleared, so messages sent meanwhile are still
        // recorded and answered.
        stopPlatform();
        recorder = nullptr;
    }

    HWND create(const char* text, DWORD style, int x, int y, int cx, int cy, HWND parent = 0, WORD id = 0,
                const char* cls = "rec", DWORD exStyle = 0) {
        return CreateWindowEx(exStyle, cls, text, style, INT(x), INT(y), INT(cx), INT(cy), parent, HMENU(id), 0,
                              nullptr);
    }

    void hookCbt() { hooks_.push_back(SetWindowsHookEx(WH_CBT, recordingCbtHook, 0, 0)); }

    // COLORREF has red in its low byte; this puts it on top, so RGB(1, 2, 3), 0x030201, becomes
    // 0x010203.
    static uint32_t rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

    Recorder rec;
    std::vector<HHOOK> hooks_;
};
