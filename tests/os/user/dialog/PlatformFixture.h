// A whole platform on the headless host for one test (PlatformTest), with
// resource modules of the test's own and a top-level window that records
// its messages.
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
#include "tests/support/PlatformTest.h"

namespace dlgtest {

// Resources a test adds to its module before SetUp (type and name ids).
struct TestResource {
    uint16_t type;
    uint16_t name;
    std::vector<uint8_t> bytes;
};

class PlatformFixture : public sixteen::testing::PlatformTest {
protected:
    void SetUp() override;
    sixteen::testing::PlatformSetup platformSetup() const override;

    // Registers the resources as a module and answers its instance handle.
    HINSTANCE addModule(const std::vector<TestResource>& resources);

    // A top-level window whose messages are recorded (see Recorded), for
    // owners and hosts of controls.
    HWND makeTopLevel(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, const char* title = "Owner");
    // Dispatches through IsDialogMessage, as a modeless dialog's loop does.
    void pumpDialog(HWND dialog);

private:
    std::vector<std::unique_ptr<std::vector<kernel::ResourceEntry>>> entries_;
    std::vector<std::unique_ptr<std::vector<TestResource>>> resources_;
    std::vector<std::unique_ptr<kernel::ResourceModuleData>> modules_;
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
