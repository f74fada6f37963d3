// Subclassing chains: the framework's procedure in front of whatever the
// window had, the old procedure reached by Default and unhandled messages,
// and put back by UnsubclassWindow; a class that shares one place for the
// old procedure of all its windows keeps the first one there.
#include "tests/framework/FrameworkFixture.h"

#include <string>
#include <vector>

namespace {

using SubclassingTest = fwtest::FrameworkFixture;

// The handler in CWatcher and the window procedure programProc each append to one static log, so a
// test can compare the order of calls with an exact list. A test installs programProc with
// SetWindowProc first and attaches the CWnd object afterwards, which puts the framework in front
// and leaves programProc as the older procedure it falls back on. The log and the saved procedure
// outlive a test, so each test clears the log and sets originalProc anew.
std::vector<std::string>& chain() {
    static std::vector<std::string> log;
    return log;
}

// A program's own subclass of the window, before the framework's.
WNDPROC& originalProc() {
    static WNDPROC proc = nullptr;
    return proc;
}

// Logs just the two messages the tests compare, so other traffic cannot upset the exact lists.
// Every message is passed on, logged or not, which is how the control still stores its text.
LRESULT programProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT || message == WM_GETTEXTLENGTH)
        chain().push_back(message == WM_SETTEXT ? "program settext" : "program length");
    return ::CallWindowProc(originalProc(), hWnd, message, wParam, lParam);
}

class CWatcher : public CWnd {
public:
    LRESULT OnSetText(WPARAM, LPARAM lParam) {
        LPCSTR text = user::pointerFromParam<const char>(lParam);
        chain().push_back(std::string("map ") + (text ? text : ""));
        // Default passes the message being handled on to the older procedure; without it the text
        // would never reach the control.
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWatcher, CWnd)
ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

class CSharedWatcher : public CWatcher {
public:
    static WNDPROC& shared() {
        static WNDPROC pfnSuper = nullptr;
        return pfnSuper;
    }
    // Handing out the address of one static makes all objects of this class share a single slot,
    // which also outlives them.
    WNDPROC* GetSuperWndProcAddr() override { return &shared(); }
};

std::string textOf(HWND hWnd) {
    char text[64] = {};
    ::GetWindowText(hWnd, text, (INT)sizeof text);
    return text;
}

TEST_F(SubclassingTest, TheMapComesFirstThenEachOlderProcedureInTurn) {
    chain().clear();
    const HWND hWnd = ::CreateWindow("static", "", WS_POPUP, 0, 0, 40, 20, 0, 0, 0, nullptr);
    originalProc() = ::SetWindowProc(hWnd, programProc);
    CWatcher watcher;
    ASSERT_TRUE(watcher.SubclassWindow(hWnd));
    EXPECT_EQ(::GetWindowProc(hWnd), AfxWndProc);
    EXPECT_EQ(*watcher.GetSuperWndProcAddr(), programProc);

    watcher.SetWindowText("one");
    EXPECT_EQ(chain(), (std::vector<std::string>{"map one", "program settext"}));
    EXPECT_EQ(textOf(hWnd), "one") << "the class's own procedure ran last";
    chain().clear();
    EXPECT_EQ(watcher.GetWindowTextLength(), 3) << "a message the map does not name goes down the chain";
    EXPECT_EQ(chain(), (std::vector<std::string>{"program length"}));

    chain().clear();
    EXPECT_EQ(watcher.UnsubclassWindow(), hWnd);
    EXPECT_EQ(::GetWindowProc(hWnd), programProc);
    EXPECT_EQ(watcher.m_hWnd, 0);
    EXPECT_EQ(*watcher.GetSuperWndProcAddr(), nullptr);
    ::SetWindowText(hWnd, "two");
    EXPECT_EQ(chain(), (std::vector<std::string>{"program settext"}));

    // The same object takes another window with another procedure.
    const HWND plain = ::CreateWindow("static", "", WS_POPUP, 0, 0, 40, 20, 0, 0, 0, nullptr);
    // Read before subclassing, because afterwards the window reports AfxWndProc.
    const WNDPROC staticProc = ::GetWindowProc(plain);
    ASSERT_TRUE(watcher.SubclassWindow(plain));
    EXPECT_EQ(*watcher.GetSuperWndProcAddr(), staticProc);
    ::DestroyWindow(plain);
    EXPECT_EQ(watcher.m_hWnd, 0);
    EXPECT_EQ(*watcher.GetSuperWndProcAddr(), nullptr) << "the end of the window clears it";
    ::DestroyWindow(hWnd);
}

TEST_F(SubclassingTest, ASharedPlaceKeepsTheFirstWindowsProcedure) {
    chain().clear();
    // The slot must start empty, since a procedure already in it would be kept instead of the
    // first window's.
    CSharedWatcher::shared() = nullptr;
    const HWND first = ::CreateWindow("static", "", WS_POPUP, 0, 0, 40, 20, 0, 0, 0, nullptr);
    const HWND second = ::CreateWindow("static", "", WS_POPUP, 0, 0, 40, 20, 0, 0, 0, nullptr);
    const WNDPROC staticProc = ::GetWindowProc(first);
    // Gives the second window a different procedure from the first, so that the checks can tell
    // which one the slot holds.
    originalProc() = ::SetWindowProc(second, programProc);
    CSharedWatcher a, b;
    ASSERT_TRUE(a.SubclassWindow(first));
    ASSERT_TRUE(b.SubclassWindow(second));
    EXPECT_EQ(CSharedWatcher::shared(), staticProc) << "not replaced by the second window's";
    b.SetWindowText("b");
    // No "program settext" follows: Default goes through the shared slot straight to the static
    // control's procedure and bypasses programProc.
    EXPECT_EQ(chain(), (std::vector<std::string>{"map b"})) << "the shared procedure serves every window";
    EXPECT_EQ(textOf(second), "b");
    a.UnsubclassWindow();
    b.UnsubclassWindow();
    ::DestroyWindow(first);
    ::DestroyWindow(second);
    CSharedWatcher::shared() = nullptr;
}

} // namespace
