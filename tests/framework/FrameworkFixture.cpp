#include "tests/framework/FrameworkFixture.h"
#include "platform/os/kernel/internal.h"

#include "platform/os/gdi/internal.h"
#include "platform/os/user/internal.h"

#include <filesystem>
#include <string>

#include <unistd.h>

namespace resources {
extern const kernel::ResourceModuleData frameworktests;
extern const kernel::ResourceModuleData framework;
} // namespace resources

namespace fwtest {

namespace {

std::vector<std::string>& windowTexts() {
    static std::vector<std::string> texts;
    return texts;
}

HHOOK& recordingHook() {
    static HHOOK hook = 0;
    return hook;
}

void recordText(HWND hwnd) {
    char text[512] = {};
    ::GetWindowText(hwnd, text, sizeof text);
    windowTexts().push_back(text);
}

// Texts as windows are created, and again as a window is activated with its
// children: a message box fills in its text only after its creation.
LRESULT recordCreation(INT code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        if (auto* cbt = user::pointerFromParam<CBT_CREATEWND>(lParam); cbt && cbt->lpcs && cbt->lpcs->lpszName)
            windowTexts().push_back(cbt->lpcs->lpszName);
    } else if (code == HCBT_ACTIVATE) {
        const HWND activated = static_cast<HWND>(wParam);
        recordText(activated);
        for (HWND child = ::GetWindow(activated, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            recordText(child);
    }
    return ::CallNextHookEx(recordingHook(), code, wParam, lParam);
}

} // namespace

void FrameworkFixture::SetUp() {
    windowTexts().clear();
    recordingHook() = 0;
    m_host = std::make_unique<host::HeadlessHost>(800, 600);
    host::setCurrent(m_host.get());
    // One directory per process: CTest may run the cases of this file side by side.
    m_windir =
        (std::filesystem::temp_directory_path() / ("sixteen-framework-tests-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(m_windir);
    std::filesystem::create_directories(m_windir);
    kernel::StartupInfo info;
    info.windowsDirectory = m_windir;
    info.moduleFileName = m_windir + "/framework_tests";
    info.program = &resources::frameworktests;
    info.framework = &resources::framework;
    kernel::startup(info);
    gdi::startup();
    user::startup();
    m_app = std::make_unique<TestApp>();
    AfxWinInit(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
}

void FrameworkFixture::TearDown() {
    if (recordingHook())
        ::UnhookWindowsHookEx(recordingHook());
    recordingHook() = 0;
    AfxWinTerm();
    m_app.reset();
    user::shutdown();
    gdi::shutdown();
    kernel::shutdown();
    host::setCurrent(nullptr);
    m_host.reset();
    std::filesystem::remove_all(m_windir);
}

void FrameworkFixture::press(uint16_t vk) {
    host::Event e;
    e.kind = host::Event::Kind::KeyDown;
    e.virtualKey = vk;
    m_host->pushEvent(e);
    e.kind = host::Event::Kind::KeyUp;
    m_host->pushEvent(e);
}

void FrameworkFixture::pump() {
    MSG msg;
    for (int i = 0; i < 1000 && ::PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

void FrameworkFixture::recordCreatedWindows() {
    if (!recordingHook())
        recordingHook() = ::SetWindowsHookEx(WH_CBT, recordCreation, 0, 0);
}

const std::vector<std::string>& FrameworkFixture::createdWindowTexts() const { return windowTexts(); }

bool FrameworkFixture::created(const std::string& text) const {
    for (const std::string& t : windowTexts()) {
        if (t == text)
            return true;
    }
    return false;
}

} // namespace fwtest
