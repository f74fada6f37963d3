// Window objects: creation through the hook, the handle maps, subclassing,
// the end of a window, and exceptions that escape a handler.
#include "tests/framework/FrameworkFixture.h"

#include <string>
#include <vector>

namespace {

using WindowTest = fwtest::FrameworkFixture;

// Keeps what happens to one window in plain fields that a test sets or reads. Its message map
// routes WM_CREATE and WM_TIMER to the two handlers, while every other message goes to the
// defaults of CWnd.
class CRecordingWnd : public CWnd {
public:
    std::vector<UINT> messages;
    bool attachedInCreate = false;
    int createResult = 0;
    int postNcDestroyCalls = 0;
    bool throwInTimer = false;

    // The message is noted before it is dispatched, so it is in the list even when its handler
    // throws, and WM_NCDESTROY is recorded although handling it detaches the object.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        messages.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // Runs while CreateEx is still waiting for its window, so the map lookup here proves that the
    // object was attached before the call returned. A createResult of -1 refuses the window and
    // makes the creation fail.
    int OnCreate(LPCREATESTRUCT lpCreateStruct) {
        attachedInCreate = FromHandlePermanent(m_hWnd) == this && lpCreateStruct &&
                           std::string(lpCreateStruct->lpszName) == "recorder";
        return createResult;
    }
    // The test sends WM_TIMER itself, so no real timer is needed and the throw happens at a known
    // moment.
    void OnTimer(UINT) {
        if (throwInTimer)
            AfxThrowMemoryException();
    }
    // Counts and does not delete the object, because the tests keep these windows on the stack.
    void PostNcDestroy() override { ++postNcDestroyCalls; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecordingWnd, CWnd)
ON_WM_CREATE()
ON_WM_TIMER()
END_MESSAGE_MAP()

bool contains(const std::vector<UINT>& messages, UINT message) {
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

TEST_F(WindowTest, CreationAttachesTheObjectBeforeTheFirstMessage) {
    CRecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "recorder", WS_POPUP | WS_VISIBLE, 10, 10, 100, 80, 0, 0));
    ASSERT_FALSE(wnd.messages.empty());
    // The window manager's first messages already reach the object.
    EXPECT_TRUE(wnd.messages.front() == WM_GETMINMAXINFO || wnd.messages.front() == WM_NCCREATE)
        << wnd.messages.front();
    EXPECT_TRUE(contains(wnd.messages, WM_NCCREATE));
    EXPECT_TRUE(wnd.attachedInCreate);
    EXPECT_EQ(::GetWindowProc(wnd.m_hWnd), AfxWndProc);
    EXPECT_EQ(CWnd::FromHandle(wnd.m_hWnd), &wnd);

    // DestroyWindow sets m_hWnd to 0, so the handle is copied first for the map lookup that
    // follows.
    const HWND hWnd = wnd.m_hWnd;
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_hWnd, 0);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    EXPECT_EQ(wnd.postNcDestroyCalls, 1);
    // WM_NCDESTROY must be the last entry: anything recorded after it would mean that messages
    // still reached the object once its window had ended.
    EXPECT_EQ(wnd.messages.back(), WM_NCDESTROY);
}

// Creation fails in two places here. In the first case the window exists and OnCreate refuses it;
// in the second the class name is unknown and no window is ever made. Both must end in exactly one
// PostNcDestroy, since an object that deletes itself there would otherwise leak or be freed twice.
TEST_F(WindowTest, AFailedCreationLeavesNoWindowAttached) {
    CRecordingWnd wnd;
    wnd.createResult = -1;
    EXPECT_FALSE(wnd.CreateEx(0, nullptr, "recorder", WS_POPUP, 0, 0, 50, 50, 0, 0));
    EXPECT_EQ(wnd.m_hWnd, 0);
    EXPECT_EQ(wnd.postNcDestroyCalls, 1);

    CRecordingWnd noClass;
    EXPECT_FALSE(noClass.CreateEx(0, "NoSuchClass", "x", WS_POPUP, 0, 0, 50, 50, 0, 0));
    EXPECT_EQ(noClass.postNcDestroyCalls, 1) << "the object hears that its window will never be";
}

TEST_F(WindowTest, TemporaryObjectsStandInUntilTheTempMapIsFreed) {
    const HWND hWnd = ::CreateWindow("static", "plain", WS_POPUP, 0, 0, 40, 20, 0, 0, 0, nullptr);
    ASSERT_NE(hWnd, 0);
    // No object is attached to this plain window, so FromHandle has to make a temporary one and
    // enter it in the temp map. FromHandlePermanent does not see it.
    CWnd* temp = CWnd::FromHandle(hWnd);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, hWnd);
    EXPECT_EQ(CWnd::FromHandle(hWnd), temp) << "one stand-in per handle";
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    EXPECT_EQ(CWnd::FromHandle(0), nullptr);

    // From here on temp points to a freed object and must not be used; only the handle is still
    // good.
    CWnd::DeleteTempMap();
    EXPECT_TRUE(::IsWindow(hWnd)) << "freeing a stand-in leaves its window alone";

    // Attaching makes the object the permanent one, which FromHandle answers
    // from then on; a stand-in a caller still holds lives until the temp map
    // is freed.
    CWnd* held = CWnd::FromHandle(hWnd);
    CWnd permanent;
    ASSERT_TRUE(permanent.Attach(hWnd));
    EXPECT_EQ(CWnd::FromHandle(hWnd), &permanent);
    EXPECT_EQ(held->m_hWnd, hWnd);
    CWnd::DeleteTempMap();
    EXPECT_EQ(CWnd::FromHandle(hWnd), &permanent);
    EXPECT_TRUE(::IsWindow(hWnd));
    CWnd second;
    EXPECT_FALSE(second.Attach(hWnd)) << "a window has one permanent object";
    // Detach hands the handle back and takes the object out of the permanent map, so the window
    // can be destroyed below with no object bound to it.
    EXPECT_EQ(permanent.Detach(), hWnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    ::DestroyWindow(hWnd);
}

class CTextWatcher : public CWnd {
public:
    std::vector<std::string> texts;
    // Notes the text and then lets Default pass the same message on to the procedure that was
    // there before subclassing. Without that call the window would never store its new text. A
    // null lParam adds no entry.
    LRESULT OnSetText(WPARAM, LPARAM lParam) {
        if (LPCSTR text = user::pointerFromParam<const char>(lParam))
            texts.push_back(text);
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTextWatcher, CWnd)
ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

// A class that keeps one super procedure for all its windows, as the platform's controls do.
class CSharedSuper : public CTextWatcher {
public:
    WNDPROC* GetSuperWndProcAddr() override {
        // Being static, this one slot serves all objects of the class, so the windows they
        // subclass need to share the same original procedure.
        static WNDPROC pfnSuper = nullptr;
        return &pfnSuper;
    }
};

TEST_F(WindowTest, SubclassingRoutesThroughTheMapAndThenTheOriginalProcedure) {
    const HWND hWnd = ::CreateWindow("static", "before", WS_POPUP, 0, 0, 40, 20, 0, 0, 0, nullptr);
    // Read before subclassing, as the value that UnsubclassWindow has to restore.
    const WNDPROC original = ::GetWindowProc(hWnd);
    CTextWatcher watcher;
    ASSERT_TRUE(watcher.SubclassWindow(hWnd));
    EXPECT_EQ(::GetWindowProc(hWnd), AfxWndProc);
    // The text travels as WM_SETTEXT through AfxWndProc and the message map to OnSetText, and from
    // there through Default to the static's procedure. The two checks below look at both ends of
    // that path.
    watcher.SetWindowText("after");
    ASSERT_EQ(watcher.texts.size(), 1u);
    EXPECT_EQ(watcher.texts[0], "after");
    char text[32] = {};
    ::GetWindowText(hWnd, text, (INT)sizeof(text));
    EXPECT_STREQ(text, "after") << "the static's own procedure still ran";

    EXPECT_EQ(watcher.UnsubclassWindow(), hWnd);
    EXPECT_EQ(::GetWindowProc(hWnd), original);
    ::SetWindowText(hWnd, "unwatched");
    // The count is still 1, because the second text went straight to the restored procedure and
    // past the watcher.
    EXPECT_EQ(watcher.texts.size(), 1u);

    CSharedSuper shared;
    ASSERT_TRUE(shared.SubclassWindow(hWnd));
    // Subclassing the same window again must store its procedure in the shared slot; with the slot
    // empty, Default would have nothing of the static's to call.
    EXPECT_EQ(*shared.GetSuperWndProcAddr(), original);
    shared.SetWindowText("shared");
    EXPECT_EQ(shared.texts.size(), 1u);
    ::GetWindowText(hWnd, text, (INT)sizeof(text));
    EXPECT_STREQ(text, "shared");
    ::DestroyWindow(hWnd);
    EXPECT_EQ(shared.m_hWnd, 0) << "destroying the window detaches its object";
}

TEST_F(WindowTest, TheMainWindowPointerIsClearedWhenItsWindowOrObjectGoes) {
    {
        CRecordingWnd main;
        ASSERT_TRUE(main.CreateEx(0, nullptr, "recorder", WS_POPUP, 0, 0, 50, 50, 0, 0));
        m_app->m_pMainWnd = &main;
        // The window goes while its object lives on to the end of the block, so the pointer has to
        // be cleared by the window's end and not by the destructor.
        main.DestroyWindow();
        EXPECT_EQ(m_app->m_pMainWnd, nullptr);
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        EXPECT_EQ(CWnd::GetSafeOwner(), nullptr);
    }
    {
        // A main window object that never got its window.
        CWnd never;
        // With no window there is no WM_NCDESTROY, which leaves the destructor at the end of this
        // block to clear the pointer.
        m_app->m_pMainWnd = &never;
    }
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
}

TEST_F(WindowTest, AMemoryExceptionInAHandlerIsReportedAndDoesNotEscape) {
    CRecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "recorder", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, 0, 0));
    wnd.throwInTimer = true;
    recordCreatedWindows();
    // The key is queued before the message is sent, because the box runs its own message loop
    // inside SendMessage and would otherwise wait forever.
    press(VK_RETURN); // closes the message box
    EXPECT_EQ(wnd.SendMessage(WM_TIMER, 1, 0), 0);
    EXPECT_TRUE(created("Insufficient memory to perform operation.")) << createdWindowTexts().size();
    EXPECT_TRUE(created("framework_tests")) << "the application's name is the box's caption";
    EXPECT_TRUE(::IsWindow(wnd.m_hWnd)) << "the program goes on";

    // A failing allocation of a framework object raises the same exception.
    const HWND hWnd = ::CreateWindow("static", "x", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    afx::testing::failNextObjectAllocations(1);
    bool thrown = false;
    try {
        CWnd::FromHandle(hWnd);
    } catch (CMemoryException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_NE(CWnd::FromHandle(hWnd), nullptr) << "only the next allocation failed";
    ::DestroyWindow(hWnd);
    wnd.DestroyWindow();
}

TEST_F(WindowTest, CenterWindowCentresOverTheOwnerAndStaysOnTheScreen) {
    CRecordingWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "recorder", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, 0, 0));
    struct Case {
        HWND owner;
        int x, y, cx, cy;
        CRect expected;
    };
    // The owner covers 100 to 400 across and 100 to 300 down, so its centre is (250, 200); a 100
    // by 50 window starts at 250 - 50 = 200 and 200 - 25 = 175. The screen cases expect a centre
    // of (400, 300). A width of 900 would start at 400 - 450 = -50 and is moved to 0, while its
    // top is 300 - 20 = 280.
    const Case cases[] = {
        {owner.m_hWnd, 0, 0, 100, 50, {200, 175, 300, 225}}, // over the owner
        {0, 0, 0, 101, 51, {350, 275, 451, 326}},            // no owner: the screen
        {0, 0, 0, 900, 40, {0, 280, 900, 320}},              // wider than the screen: at its left edge
    };
    for (const Case& c : cases) {
        const HWND hWnd = ::CreateWindow("static", "centred", WS_POPUP, c.x, c.y, c.cx, c.cy, c.owner, 0, 0, nullptr);
        // CenterWindow is called through a temporary object, so it has to find the owner from the
        // window itself.
        CWnd::FromHandle(hWnd)->CenterWindow();
        CRect rect;
        ::GetWindowRect(hWnd, &rect);
        EXPECT_EQ(rect, c.expected) << rect.left << "," << rect.top;
        ::DestroyWindow(hWnd);
    }
    owner.DestroyWindow();
}

} // namespace
