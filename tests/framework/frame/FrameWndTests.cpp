// Frames: the single-document start with its view and bars, LoadFrame of a
// main frame, the layout as bars come and go, the routing of commands, the
// menu prompts and the idle text, the update of menu items, accelerators,
// and closing with the save prompt.
#include "tests/framework/DocViewFixture.h"

#include <string>
#include <vector>

namespace {

using fwtest::commandLog;
using fwtest::CTestDocument;
using fwtest::CTestFrame;
using fwtest::CTestView;
using FrameTest = fwtest::DocViewFixture;

// The window's rectangle in its parent's client coordinates, so bars and view can be compared with
// the frame's GetClientRect. ScreenToClient moves both corners of the rectangle. The window must
// have a parent, because the pointer is used without a check.
CRect rectInParent(const CWnd& wnd) {
    CRect rect;
    wnd.GetWindowRect(&rect);
    wnd.GetParent()->ScreenToClient(&rect);
    return rect;
}

TEST_F(FrameTest, SingleDocumentStartMakesTheMainFrameWithViewBarsAndTitle) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_EQ(windowText(pFrame->m_hWnd), "Test Frame - Untitled");
    EXPECT_NE(::GetMenu(pFrame->m_hWnd), 0);
    EXPECT_NE(pFrame->m_hAccelTable, 0);

    CTestView* pView = activeView();
    ASSERT_NE(pView, nullptr);
    // RepositionBars gives the space left by the bars to the child with this id, so the layout
    // checks below depend on it.
    EXPECT_EQ((UINT)pView->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(pView->GetDocument(), activeDocument());
    EXPECT_EQ(pView->initialUpdates, 1);
    EXPECT_EQ(::GetFocus(), pView->m_hWnd) << "the active view has the focus";
    EXPECT_EQ(pFrame->GetDescendantWindow(AFX_IDW_TOOLBAR), &pFrame->m_wndToolBar);
    EXPECT_EQ(pFrame->GetMessageBar(), &pFrame->m_wndStatusBar);

    // The tool bar across the top, the status bar across the bottom, the view between.
    CRect client;
    pFrame->GetClientRect(&client);
    const CRect tools = rectInParent(pFrame->m_wndToolBar);
    const CRect status = rectInParent(pFrame->m_wndStatusBar);
    const CRect view = rectInParent(*pView);
    // The bottom edge comes from the measured rectangle itself, so this line tests left, top and
    // right, and the next one the height. The status bar's top is handled the same way.
    EXPECT_EQ(tools, CRect(0, 0, client.right, tools.bottom));
    EXPECT_GT(tools.Height(), 0);
    EXPECT_EQ(status, CRect(0, status.top, client.right, client.bottom));
    EXPECT_GT(status.Height(), 0);
    EXPECT_EQ(view, CRect(0, tools.bottom, client.right, status.top));

    pView->UpdateWindow();
    EXPECT_GT(pView->draws, 0) << "the view paints through OnDraw";

    EXPECT_EQ(statusText(), "") << "nothing shown before the first idle time";
    idle();
    EXPECT_EQ(statusText(), "Ready");
}

// No frame window can be made from IDR_NOBITMAP, so OnFileNew fails and reports it in a box. Init
// still returns TRUE, yet the program must end with exit code 0.
TEST_F(FrameTest, ASingleDocumentProgramWhoseFirstFileNewFailsEndsAtOnce) {
    bool initReturned = false;
    // Starts true so that the final false proves two steps: init got past OnFileNew and reset it,
    // and the idle callback didn't set it again.
    bool ranLoop = true;
    recordCreatedWindows();
    // Queued before the run, because the box opens inside OnFileNew and waits there for the key
    // that closes it.
    press(VK_RETURN);
    // The loop must not wait: with nothing queued, waiting ends the test's input.
    const int nExitCode = runProgram(
        [&](fwtest::RunApp& app) {
            app.AddDocTemplate(new CSingleDocTemplate(IDR_NOBITMAP, RUNTIME_CLASS(CTestDocument),
                                                      RUNTIME_CLASS(CTestFrame), RUNTIME_CLASS(CTestView)));
            app.OnFileNew();
            initReturned = true;
            ranLoop = false;
            return TRUE;
        },
        [&](fwtest::RunApp&) { ranLoop = true; });
    EXPECT_EQ(nExitCode, 0);
    EXPECT_TRUE(initReturned);
    EXPECT_FALSE(ranLoop) << "no idle time: the loop ended at once";
    EXPECT_TRUE(created("Failed to create an empty document."));
    EXPECT_EQ(CTestDocument::liveCount, 0);
    EXPECT_EQ(CTestFrame::liveCount, 0) << "the frame went with its failed window";
}

// Loads one frame directly and lets a second one fail. Both objects come from new and neither is
// deleted here, since the frame deletes itself on both paths.
TEST_F(FrameTest, LoadFrameWithoutContextMakesAHiddenTitledFrameOrFails) {
    auto* pFrame = new CTestFrame;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_TESTFRAME, 0x00CF8000));
    EXPECT_FALSE(pFrame->IsWindowVisible());
    EXPECT_EQ(windowText(pFrame->m_hWnd), "Test Frame") << "no document: the title alone";
    EXPECT_EQ(pFrame->GetActiveView(), nullptr);
    EXPECT_NE(pFrame->m_wndStatusBar.m_hWnd, 0);
    pFrame->DestroyWindow();
    EXPECT_EQ(CTestFrame::liveCount, 0) << "a frame deletes itself with its window";

    auto* pFailing = new CTestFrame;
    // A failed load has already freed the object, so pFailing must not be used or deleted
    // afterwards.
    EXPECT_FALSE(pFailing->LoadFrame(IDR_NOBITMAP, 0x00CF8000));
    EXPECT_EQ(CTestFrame::liveCount, 0);
}

TEST_F(FrameTest, CommandsGoThroughViewDocumentFrameAndApplication) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    // ID_TEST_ALL shows that routing stops at the first taker: the view logs "view all" and no
    // later target adds an entry. ID_TEST_NONE is taken by nobody, so its log stays empty.
    const struct {
        UINT nID;
        std::vector<std::string> handled;
    } cases[] = {
        {ID_TEST_VIEW, {"view"}}, {ID_TEST_DOC, {"doc"}},      {ID_TEST_FRAME, {"frame"}},
        {ID_TEST_APP, {"app"}},   {ID_TEST_ALL, {"view all"}}, {ID_TEST_NONE, {}},
    };
    for (const auto& c : cases) {
        commandLog().clear();
        pFrame->SendMessage(WM_COMMAND, c.nID, 0);
        EXPECT_EQ(commandLog(), c.handled) << c.nID;
    }
}

TEST_F(FrameTest, AcceleratorsOfTheFrameBecomeCommands) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    MSG msg{activeView()->m_hWnd, WM_KEYDOWN, 'T', 0, 0, {0, 0}};
    EXPECT_FALSE(m_app->PreTranslateMessage(&msg)) << "T without Ctrl is a key";
    BYTE keys[256];
    ::GetKeyboardState(keys);
    // The high bit, 0x80, marks a key as down. The accelerator lookup reads Ctrl from this state
    // and not from the message, so the same msg now matches.
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    EXPECT_TRUE(m_app->PreTranslateMessage(&msg));
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    EXPECT_EQ(commandLog(), (std::vector<std::string>{"view all"}));
}

// A status bar that keeps every text it is given.
class CRecordingStatusBar : public CStatusBar {
public:
    std::vector<std::string> texts;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Recorded before the base class handles the message, which still goes on to it, so the
        // bar shows the text as usual.
        if (message == WM_SETTEXT)
            texts.push_back(user::pointerFromParam<const char>(lParam));
        return CStatusBar::WindowProc(message, wParam, lParam);
    }
};

TEST_F(FrameTest, MenuPromptsGoToTheMessageBarAndReadyReturnsWhenTheMenuCloses) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    const HMENU hFile = ::GetSubMenu(::GetMenu(pFrame->m_hWnd), 0);
    // The fields become one message: nItemID is wParam, nFlags the low word of lParam and hMenu
    // the high word. For a popup, nItemID holds the popup's handle instead of a command id.
    const struct {
        UINT nItemID;
        UINT nFlags;
        HMENU hMenu;
        const char* text;
    } cases[] = {
        {ID_FILE_NEW, 0, hFile, "Create a new document"}, // cut at the newline before the short name
        {ID_TEST_ALL, MF_HILITE, hFile, "Run the test command"},
        {SC_CLOSE, MF_SYSMENU, hFile, "Close the active window and prompts to save the documents"},
        {hFile, MF_POPUP, ::GetMenu(pFrame->m_hWnd), ""},
        {0, MF_SEPARATOR, hFile, ""},
        {ID_TEST_NONE, 0, hFile, ""}, // no string: the bar is emptied
        {0, 0xFFFF, 0, "Ready"},      // the menu closed
    };
    // The closing row must stay last: it leaves AFX_IDS_IDLEMESSAGE as the shown id, and the
    // WM_SETMESSAGESTRING check after the loop expects that id as its answer.
    for (const auto& c : cases) {
        pFrame->SendMessage(WM_MENUSELECT, c.nItemID, MAKELPARAM(c.nFlags, c.hMenu));
        EXPECT_EQ(statusText(), c.text) << c.nItemID;
    }
    // The request answers the id shown before it.
    EXPECT_EQ(pFrame->SendMessage(WM_SETMESSAGESTRING, ID_FILE_OPEN), AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(statusText(), "Open an existing document");
}

TEST_F(FrameTest, BrowsingARealMenuShowsItsPromptsThenReady) {
    m_app->LoadStdProfileSettings();
    m_app->AddDocTemplate(new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CTestDocument), RUNTIME_CLASS(CTestFrame),
                                                 RUNTIME_CLASS(CTestView)));
    m_app->OnFileNew();
    CTestFrame* pFrame = mainFrame();
    ASSERT_NE(pFrame, nullptr);
    // Takes over the window of the frame's own status bar to see the texts sent while the menu is
    // open; reading the bar afterwards would give the last one alone.
    CRecordingStatusBar bar;
    const HWND hWndBar = pFrame->m_wndStatusBar.Detach();
    ASSERT_TRUE(bar.Attach(hWndBar));
    const HMENU hFile = ::GetSubMenu(::GetMenu(pFrame->m_hWnd), 0);
    // Both keys are queued first because TrackPopupMenu runs its own loop and returns when the
    // menu has closed. Down selects the first item and Escape closes the popup.
    press(VK_DOWN);
    press(VK_ESCAPE);
    ::TrackPopupMenu(hFile, TPM_LEFTALIGN, 100, 100, 0, pFrame->m_hWnd, nullptr);
    ASSERT_GE(bar.texts.size(), 2u);
    EXPECT_EQ(bar.texts.front(), "Create a new document");
    EXPECT_EQ(bar.texts.back(), "Ready");
    // The local object must let go of the window before it leaves scope, since a CWnd destructor
    // destroys a window it still holds. The frame's own object then takes the handle back.
    bar.Detach();
    pFrame->m_wndStatusBar.Attach(hWndBar);
}

bool isGrayed(HMENU hMenu, UINT nID) { return (::GetMenuState(hMenu, nID, MF_BYCOMMAND) & MF_GRAYED) != 0; }
bool isChecked(HMENU hMenu, UINT nID) { return (::GetMenuState(hMenu, nID, MF_BYCOMMAND) & MF_CHECKED) != 0; }

TEST_F(FrameTest, ItemsWithoutHandlersAreGreyedWhenTheirPopupOpens) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    const HMENU hEdit = ::GetSubMenu(::GetMenu(pFrame->m_hWnd), 1);
    ASSERT_FALSE(isGrayed(hEdit, ID_EDIT_CUT)) << "the resource leaves it enabled";
    // Acts as the opening of the popup: lParam holds its index in the bar, 1 as in GetSubMenu
    // above, and FALSE because it isn't the system menu.
    pFrame->SendMessage(WM_INITMENUPOPUP, hEdit, MAKELPARAM(1, FALSE));
    EXPECT_TRUE(isGrayed(hEdit, ID_EDIT_UNDO));
    EXPECT_TRUE(isGrayed(hEdit, ID_EDIT_CUT));
    EXPECT_FALSE(isGrayed(hEdit, ID_TEST_ALL));

    // The frame may leave its items as they are.
    pFrame->m_bAutoMenuEnable = FALSE;
    ::EnableMenuItem(hEdit, ID_EDIT_CUT, MF_BYCOMMAND | MF_ENABLED);
    // ID_EDIT_CUT still has no handler and was enabled by hand, so it would be greyed here if
    // m_bAutoMenuEnable were still TRUE.
    pFrame->SendMessage(WM_INITMENUPOPUP, hEdit, MAKELPARAM(1, FALSE));
    EXPECT_FALSE(isGrayed(hEdit, ID_EDIT_CUT));
}

TEST_F(FrameTest, HidingAndShowingABarLaysTheFrameOutAgainAndChecksItsItem) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    const HMENU hView = ::GetSubMenu(::GetMenu(pFrame->m_hWnd), 2);
    CRect client;
    pFrame->GetClientRect(&client);
    const struct {
        UINT nID;
        CControlBar* pBar;
    } bars[] = {{ID_VIEW_TOOLBAR, &pFrame->m_wndToolBar}, {ID_VIEW_STATUS_BAR, &pFrame->m_wndStatusBar}};
    for (const auto& b : bars) {
        const CRect shownView = rectInParent(*activeView());
        pFrame->SendMessage(WM_INITMENUPOPUP, hView, MAKELPARAM(2, FALSE));
        EXPECT_TRUE(isChecked(hView, b.nID));

        pFrame->SendMessage(WM_COMMAND, b.nID, 0);
        EXPECT_FALSE(b.pBar->IsWindowVisible());
        const CRect hiddenView = rectInParent(*activeView());
        // The hidden bar keeps its size, so its height can still be measured. With a view 200 high
        // and a bar 28 high, the view must become 228.
        EXPECT_EQ(hiddenView.Height(), shownView.Height() + rectInParent(*b.pBar).Height()) << b.nID;
        pFrame->SendMessage(WM_INITMENUPOPUP, hView, MAKELPARAM(2, FALSE));
        EXPECT_FALSE(isChecked(hView, b.nID));
        EXPECT_FALSE(isGrayed(hView, b.nID));

        pFrame->SendMessage(WM_COMMAND, b.nID, 0);
        EXPECT_TRUE(b.pBar->IsWindowVisible());
        // Compares the full rectangle, not just the height: hiding the tool bar also moves the
        // view's top edge, and that must be undone too.
        EXPECT_EQ(rectInParent(*activeView()), shownView) << b.nID;
    }
}

TEST_F(FrameTest, ABarCommandWithoutItsBarIsLeftToTheNextTarget) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    pFrame->m_wndToolBar.DestroyWindow();
    AFX_CMDHANDLERINFO info{};
    // With an info pointer, OnCmdMsg looks the handler up without running it, so this is TRUE
    // whatever the handler would answer. The next call runs it and gets FALSE, which lets routing
    // go on.
    EXPECT_TRUE(pFrame->OnCmdMsg(ID_VIEW_TOOLBAR, CN_COMMAND, nullptr, &info)) << "the handler exists";
    EXPECT_FALSE(pFrame->OnCmdMsg(ID_VIEW_TOOLBAR, CN_COMMAND, nullptr, nullptr)) << "but declines";
    CCmdUI state;
    state.m_nID = ID_VIEW_TOOLBAR;
    EXPECT_FALSE(pFrame->OnCmdMsg(ID_VIEW_TOOLBAR, (int)CN_UPDATE_COMMAND_UI, &state, nullptr));
    // The status bar still has its window, so the same kind of update is accepted; the refusal
    // above comes from the destroyed tool bar.
    state.m_nID = ID_VIEW_STATUS_BAR;
    EXPECT_TRUE(pFrame->OnCmdMsg(ID_VIEW_STATUS_BAR, (int)CN_UPDATE_COMMAND_UI, &state, nullptr));
}

TEST_F(FrameTest, ClosingTheMainFrameAsksForTheModifiedDocument) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    activeDocument()->SetModifiedFlag();
    recordCreatedWindows();
    press(VK_ESCAPE); // Cancel
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(created("Save Changes to Untitled?"));
    ASSERT_EQ(mainFrame(), pFrame) << "cancelled: the program goes on";
    EXPECT_EQ(CTestDocument::liveCount, 1);

    // Answers No, so the document is dropped unsaved. The frame is deleted during the close; the
    // checks that follow use m_app and the static counts, not the object behind pFrame.
    press('N', "n");
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(CTestFrame::liveCount, 0);
    EXPECT_EQ(CTestDocument::liveCount, 0);
}

TEST_F(FrameTest, AnUnmodifiedDocumentClosesWithoutAQuestion) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    recordCreatedWindows();
    pFrame->SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_FALSE(created("Save Changes to Untitled?"));
}

TEST_F(FrameTest, AHandlerUnwoundByAnExceptionLeavesNoWaitCursor) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    // Sets a known shape first, so that the comparison at the end can tell a restored cursor from
    // a left-over wait cursor.
    const HCURSOR hBefore = ::SetCursor(::LoadCursor(0, IDC_ARROW));
    press(VK_RETURN); // the report of the failure
    pFrame->SendMessage(WM_COMMAND, ID_TEST_THROW, 0);
    EXPECT_EQ(m_app->GetWaitCursorCount(), 0);
    EXPECT_EQ(::GetCursor(), ::LoadCursor(0, IDC_ARROW));
    ::SetCursor(hBefore);
}

} // namespace
