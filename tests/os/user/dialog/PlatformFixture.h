// A whole platform on the headless host for one test: kernel, graphics and
// window manager started fresh, with a resource module of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/ScriptExit.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/os/kernel/resource/ResourceData.h"
#include "platform/os/windows.h"

namespace dlgtest {

// Resources a test adds to its module before SetUp (type and name ids).
struct TestResource {
    uint16_t type;
    uint16_t name;
    std::vector<uint8_t> bytes;
};

class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers the resources as a module and answers its instance handle.
    HINSTANCE addModule(const std::vector<TestResource>& resources);

    // Dispatches everything queued without waiting for input.
    void pump();
    // Host input, delivered when the platform next asks for it.
    void key(uint16_t vk, bool down = true);
    void press(uint16_t vk); // down and up
    void pressWith(uint16_t modifier, uint16_t vk);
    void type(const std::string& text);
    void mouseMove(int x, int y);
    void mouseButton(int x, int y, bool down);
    void click(int x, int y);

    // A top-level window whose messages are recorded (see Recorded), for
    // owners and hosts of controls.
    HWND makeTopLevel(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, const char* title = "Owner");
    // Dispatches through IsDialogMessage, as a modeless dialog's loop does.
    void pumpDialog(HWND dialog);

    // The screen pixel (0x00RRGGBB) after the platform has drawn.
    uint32_t pixel(int x, int y);

    host::HeadlessHost& host() { return *host_; }

private:
    std::unique_ptr<host::HeadlessHost> host_;
    std::vector<std::unique_ptr<std::vector<kernel::ResourceEntry>>> entries_;
    std::vector<std::unique_ptr<std::vector<TestResource>>> resources_;
    std::vector<std::unique_ptr<kernel::ResourceModuleData>> modules_;
    std::string windir_;
};

// What the windows of makeTopLevel received (all messages but painting and
// mouse moves), and what runs when a modal loop sends them WM_ENTERIDLE.
struct RecordedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<RecordedMessage>& recorded();
std::vector<RecordedMessage> recordedOf(UINT message);
// Runs once, at the next WM_ENTERIDLE, with the dialog or menu window.
void onNextIdle(std::function<void(HWND)> action);

// A COLORREF (0x00BBGGRR) as the screen stores it (0x00RRGGBB).
inline uint32_t screenColor(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
inline uint32_t sysColor(int index) { return screenColor(GetSysColor(index)); }

// Little-endian byte building for hand-written resources.
class Bytes {
public:
    Bytes& b(uint8_t v) {
        data.push_back(v);
        return *this;
    }
    Bytes& w(uint16_t v) { return b(uint8_t(v & 0xFF)).b(uint8_t(v >> 8)); }
    Bytes& d(uint32_t v) { return w(uint16_t(v & 0xFFFF)).w(uint16_t(v >> 16)); }
    Bytes& s(const std::string& text) {
        data.insert(data.end(), text.begin(), text.end());
        return b(0);
    }
    std::vector<uint8_t> data;
};

} // namespace dlgtest
