/*
 * Starts each dialog test with an empty message record, builds resource modules from test data and
 * creates owner windows whose procedure records what they receive. The record and the pending idle
 * action are static and shared by all these windows. A test sets the action first and then opens a
 * modal dialog or menu; the WM_ENTERIDLE sent to the owner runs it once, inside the modal loop.
 */
#include "PlatformFixture.h"
#include "platform/os/kernel/internal.h"

#include "platform/os/gdi/internal.h"
#include "platform/os/user/internal.h"

#include <cstdlib>
#include <filesystem>

namespace dlgtest {

// The statics outlive a single test. An action left over from an earlier one could refer to locals
// that are gone, so both are reset before the platform starts.
void PlatformFixture::SetUp() {
    recorded().clear();
    onNextIdle(nullptr);
    PlatformTest::SetUp();
}

sixteen::testing::PlatformSetup PlatformFixture::platformSetup() const {
    sixteen::testing::PlatformSetup setup;
    setup.moduleName = "dialog_tests";
    return setup;
}

HINSTANCE PlatformFixture::addModule(const std::vector<TestResource>& resources) {
    // The entries point into these copied bytes and the module points into the entries, so the
    // fixture keeps all three. Each sits behind a unique_ptr, so its address holds when a later
    // call grows the outer vectors.
    resources_.push_back(std::make_unique<std::vector<TestResource>>(resources));
    auto entries = std::make_unique<std::vector<kernel::ResourceEntry>>();
    for (const TestResource& r : *resources_.back())
        entries->push_back(kernel::ResourceEntry{
            {r.type, nullptr}, {r.name, nullptr}, 0x30, r.bytes.data(), uint32_t(r.bytes.size())});
    auto module = std::make_unique<kernel::ResourceModuleData>(
        kernel::ResourceModuleData{"TESTMOD", entries->data(), uint32_t(entries->size())});
    HMODULE handle = kernel::registerModule(module.get(), windowsDirectory() + "/testmod.exe");
    entries_.push_back(std::move(entries));
    modules_.push_back(std::move(module));
    return handle;
}

namespace {

std::function<void(HWND)>& idleAction() {
    static std::function<void(HWND)> action;
    return action;
}

bool isNoise(UINT msg) {
    return msg == WM_PAINT || msg == WM_NCPAINT || msg == WM_ERASEBKGND || msg == WM_MOUSEMOVE ||
           msg == WM_NCMOUSEMOVE || msg == WM_SETCURSOR || msg == WM_NCHITTEST || msg == WM_CTLCOLOR;
}

LRESULT recordingWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!isNoise(msg))
        recorded().push_back(RecordedMessage{hwnd, msg, wParam, lParam});
    if (msg == WM_ENTERIDLE && idleAction()) {
        // Taken out and cleared before it runs, so the action can set a successor and a nested
        // WM_ENTERIDLE does not run it twice.
        auto action = std::move(idleAction());
        idleAction() = nullptr;
        action(HWND(lParam));
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

} // namespace

std::vector<RecordedMessage>& recorded() {
    static std::vector<RecordedMessage> r;
    return r;
}

std::vector<RecordedMessage> recordedOf(UINT message) {
    std::vector<RecordedMessage> out;
    for (const auto& m : recorded())
        if (m.message == message)
            out.push_back(m);
    return out;
}

void onNextIdle(std::function<void(HWND)> action) { idleAction() = std::move(action); }

void PlatformFixture::pumpDialog(HWND dialog) {
    MSG msg;
    // The bound ends the loop even if handling messages keeps producing new ones.
    for (int i = 0; i < 1000 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i) {
        // Checked for every message, because the one before may have destroyed the dialog.
        if (!IsWindow(dialog) || !IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

HWND PlatformFixture::makeTopLevel(DWORD style, const char* title) {
    WNDCLASS wc{};
    wc.lpfnWndProc = recordingWndProc;
    wc.lpszClassName = "DlgTestOwner";
    wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    RegisterClass(&wc);
    HWND hwnd = CreateWindow("DlgTestOwner", title, style, 100, 100, 300, 200, 0, 0, 0, nullptr);
    pump();
    return hwnd;
}

} // namespace dlgtest
