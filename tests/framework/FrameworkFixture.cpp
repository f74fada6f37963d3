/*
 * Starts and stops the framework around each test and records what a test wants to look at
 * afterwards. The command log, the window texts and the hook handle live in function-local
 * statics, because message handlers and the hook procedure have no fixture to reach; SetUp clears
 * them. The platform comes up first, then the application object, then the framework, and TearDown
 * undoes this in reverse.
 */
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

std::vector<std::string>& commandLog() {
    static std::vector<std::string> log;
    return log;
}

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_TEST_APP, OnTestApp)
ON_COMMAND(ID_TEST_ALL, OnTestAll)
END_MESSAGE_MAP()

BOOL TestApp::DoPromptFileName(CString& fileName, UINT, BOOL bOpenFileDialog, CDocTemplate*) {
    // Noted before the answer is looked up, so cancelled prompts are recorded too.
    prompts.push_back(Prompt{(LPCSTR)fileName, bOpenFileDialog});
    if (fileNameAnswers.empty())
        return FALSE;
    fileName = fileNameAnswers.front().c_str();
    fileNameAnswers.pop_front();
    return TRUE;
}

namespace {

std::vector<std::string>& windowTexts() {
    static std::vector<std::string> texts;
    return texts;
}

HHOOK& recordingHook() {
    // Handed out by reference, so callers can assign it. Zero means that nothing is being
    // recorded.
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
        // A window may be created without a name, so the pointer is tested before it is copied.
        if (auto* cbt = user::pointerFromParam<CBT_CREATEWND>(lParam); cbt && cbt->lpcs && cbt->lpcs->lpszName)
            windowTexts().push_back(cbt->lpcs->lpszName);
    } else if (code == HCBT_ACTIVATE) {
        const HWND activated = static_cast<HWND>(wParam);
        recordText(activated);
        // Walks the direct children only. A text can be recorded twice, at creation and at
        // activation, so the list's size is not a count of windows.
        for (HWND child = ::GetWindow(activated, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            recordText(child);
    }
    return ::CallNextHookEx(recordingHook(), code, wParam, lParam);
}

} // namespace

sixteen::testing::PlatformSetup FrameworkFixture::platformSetup() const {
    sixteen::testing::PlatformSetup setup;
    setup.program = &resources::frameworktests;
    setup.framework = &resources::framework;
    setup.moduleName = "framework_tests";
    return setup;
}

void FrameworkFixture::SetUp() {
    windowTexts().clear();
    commandLog().clear();
    recordingHook() = 0;
    PlatformTest::SetUp();
    // The application must exist before AfxWinInit, which starts the framework for it.
    m_app = std::make_unique<TestApp>();
    AfxWinInit(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
}

void FrameworkFixture::TearDown() {
    // Unhooked while the platform is still running.
    if (recordingHook())
        ::UnhookWindowsHookEx(recordingHook());
    recordingHook() = 0;
    AfxWinTerm();
    m_app.reset();
    stopPlatform();
}

void FrameworkFixture::recordCreatedWindows() {
    // A second call in one test keeps the first hook, so texts are not recorded twice over.
    if (!recordingHook())
        recordingHook() = ::SetWindowsHookEx(WH_CBT, recordCreation, 0, 0);
}

const std::vector<std::string>& FrameworkFixture::createdWindowTexts() const { return windowTexts(); }

bool FrameworkFixture::created(const std::string& text) const {
    for (const std::string& t : windowTexts()) {
        // The whole text must match, not a part of it.
        if (t == text)
            return true;
    }
    return false;
}

} // namespace fwtest
