// The multiple-document frame: the client it makes and lays out, the menus
// of two document types switching with the active window and the frame's
// own menu back when the last window closes, titles, New Window, the
// routing of commands and keys to the active window first, the Window
// menu's commands, and a maximised document window.
#include "tests/framework/frame/MdiFrameFixture.h"

#include <string>
#include <vector>

namespace {

using fwtest::commandLog;
using fwtest::CTestDocument;
using fwtest::CTestView;
using MdiFrameTest = fwtest::MdiFrameFixture;

std::string className(HWND hWnd) {
    char name[32] = {};
    ::GetClassName(hWnd, name, sizeof name);
    return name;
}

// The Window menu's list of document windows, as "&1 Title" with "*" in front of the checked one.
std::vector<std::string> windowList(HMENU hMenuBar) {
    std::vector<std::string> items;
    const HMENU hWindow = CMDIFrameWnd::GetWindowMenuPopup(hMenuBar);
    for (INT i = 0; i < ::GetMenuItemCount(hWindow); ++i) {
        // The popup also holds commands such as New Window and Cascade; their ids lie below
        // AFX_IDM_FIRST_MDICHILD, and the document windows are numbered from it.
        if (::GetMenuItemID(hWindow, i) < AFX_IDM_FIRST_MDICHILD)
            continue;
        char text[64] = {};
        ::GetMenuString(hWindow, (UINT)i, text, sizeof text, MF_BYPOSITION);
        const bool checked = ::GetMenuState(hWindow, (UINT)i, MF_BYPOSITION) & MF_CHECKED;
        // A checked item with the text "&2 Sheet1" becomes "*&2 Sheet1", so one string comparison
        // tests number, title and check mark together.
        items.push_back(std::string(checked ? "*" : "") + text);
    }
    return items;
}

// The frame of the document's first view.
CFrameWnd* frameOf(CDocument* pDoc) {
    // The document must have a view, since the result of GetNextView is used without a check.
    POSITION pos = pDoc->GetFirstViewPosition();
    return pDoc->GetNextView(pos)->GetParentFrame();
}

TEST_F(MdiFrameTest, TheFramesClientFillsWhatTheBarsLeaveAndHoldsTheFirstDocument) {
    fwtest::CMdiTestFrame* pFrame = startMdi();
    ASSERT_NE(pFrame, nullptr);
    ASSERT_NE(pFrame->m_hWndMDIClient, 0);
    EXPECT_EQ(className(pFrame->m_hWndMDIClient), "MDICLIENT");
    // The client carries the id that a single-document frame gives its view, so the same layout
    // hands it the space left by the status bar.
    EXPECT_EQ((UINT)::GetDlgCtrlID(pFrame->m_hWndMDIClient), AFX_IDW_PANE_FIRST);
    CRect frameClient, clientRect, barRect;
    pFrame->GetClientRect(&frameClient);
    ::GetWindowRect(pFrame->m_hWndMDIClient, &clientRect);
    pFrame->ScreenToClient(&clientRect);
    pFrame->m_wndStatusBar.GetWindowRect(&barRect);
    pFrame->ScreenToClient(&barRect);
    // There is no tool bar, so the client starts at (0, 0) and its bottom edge is the top of the
    // status bar.
    EXPECT_EQ(clientRect, CRect(0, 0, frameClient.right, barRect.top));

    CMDIChildWnd* pChild = activeChild();
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(pChild->GetParent()->m_hWnd, pFrame->m_hWndMDIClient);
    EXPECT_EQ(pChild->GetMDIFrame(), pFrame);
    EXPECT_EQ(pFrame->GetActiveFrame(), pChild);
    CView* pView = pChild->GetActiveView();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pFrame->GetActiveDocument(), pView->GetDocument());
    EXPECT_EQ(::GetFocus(), pView->m_hWnd) << "the active window's view has the focus";
    EXPECT_EQ(static_cast<CTestView*>(pView)->initialUpdates, 1);
    EXPECT_EQ(windowText(pChild->m_hWnd), "Doc1");
    EXPECT_EQ(windowText(pFrame->m_hWnd), "MDI Test - Doc1");
    EXPECT_NE(::GetClassWord(pChild->m_hWnd, GCW_HICON), 0) << "the document type's icon";

    // Resizing the frame lays the client out again.
    pFrame->SetWindowPos(nullptr, 0, 0, 500, 320, SWP_NOMOVE | SWP_NOZORDER);
    pFrame->GetClientRect(&frameClient);
    ::GetWindowRect(pFrame->m_hWndMDIClient, &clientRect);
    // Both rectangles were read again after the resize. The client's is in screen coordinates
    // here, which makes no difference to a width.
    EXPECT_EQ(clientRect.Width(), frameClient.Width());
}

TEST_F(MdiFrameTest, EachDocumentTypeShowsItsMenuAndTheLastWindowGoingBringsTheFramesBack) {
    fwtest::CMdiTestFrame* pFrame = startMdi(RUNTIME_CLASS(CMDIChildWnd), false);
    ASSERT_NE(pFrame, nullptr);
    // Kept for the end of the test: this same menu must come back when the last window closes.
    const HMENU hMain = pFrame->m_hMenuDefault;
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), hMain) << "no document: the frame's own menu";
    EXPECT_EQ(windowText(pFrame->m_hWnd), "MDI Test");

    CTestDocument* pDoc = newDocument(m_docTemplate);
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), m_docTemplate->m_hMenuShared);
    CTestDocument* pSheet = newDocument(m_sheetTemplate);
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), m_sheetTemplate->m_hMenuShared);
    EXPECT_EQ(windowText(pFrame->m_hWnd), "MDI Test - Sheet1");
    // The newer window is active and therefore checked. Windows of both types are listed,
    // whichever type's menu is on the frame.
    EXPECT_EQ(windowList(m_sheetTemplate->m_hMenuShared), (std::vector<std::string>{"&1 Doc1", "*&2 Sheet1"}));
    EXPECT_TRUE(windowList(m_docTemplate->m_hMenuShared).empty()) << "the list follows the menu shown";

    // Activating the other window switches back.
    pFrame->MDIActivate(frameOf(pDoc));
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), m_docTemplate->m_hMenuShared);
    EXPECT_EQ(windowText(pFrame->m_hWnd), "MDI Test - Doc1");
    // The numbers follow the order in which the windows were opened, so activating Doc1 moves the
    // check mark and leaves &1 and &2 as they were.
    EXPECT_EQ(windowList(m_docTemplate->m_hMenuShared), (std::vector<std::string>{"*&1 Doc1", "&2 Sheet1"}));

    // Closing Doc1 makes Sheet1 active, which brings its menu back, and the list is renumbered:
    // Sheet1 goes from &2 to &1.
    pDoc->OnCloseDocument();
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), m_sheetTemplate->m_hMenuShared);
    EXPECT_EQ(windowList(m_sheetTemplate->m_hMenuShared), (std::vector<std::string>{"*&1 Sheet1"}));
    pSheet->OnCloseDocument();
    EXPECT_EQ(activeChild(), nullptr);
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), hMain);
    EXPECT_EQ(windowText(pFrame->m_hWnd), "MDI Test");
    EXPECT_TRUE(windowList(m_sheetTemplate->m_hMenuShared).empty());
    EXPECT_EQ(CTestDocument::liveCount, 0);
    // The templates' menus live on for the next documents.
    EXPECT_GT(::GetMenuItemCount(m_docTemplate->m_hMenuShared), 0);
    newDocument(m_docTemplate);
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), m_docTemplate->m_hMenuShared);
}

TEST_F(MdiFrameTest, NewWindowShowsTheActiveDocumentAgainAndNumbersTheWindows) {
    fwtest::CMdiTestFrame* pFrame = startMdi();
    ASSERT_NE(pFrame, nullptr);
    CMDIChildWnd* pFirst = activeChild();
    CDocument* pDoc = pFirst->GetActiveDocument();
    pFrame->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
    CMDIChildWnd* pSecond = activeChild();
    ASSERT_NE(pSecond, pFirst);
    EXPECT_EQ(pSecond->GetActiveDocument(), pDoc);
    // The :1 and :2 are there while the document has more than one window; after the second one
    // closes, the title is plain "Doc1" again.
    EXPECT_EQ(windowText(pFirst->m_hWnd), "Doc1:1");
    EXPECT_EQ(windowText(pSecond->m_hWnd), "Doc1:2");
    EXPECT_EQ(windowList(::GetMenu(pFrame->m_hWnd)), (std::vector<std::string>{"&1 Doc1:1", "*&2 Doc1:2"}));
    EXPECT_EQ(static_cast<CTestView*>(pSecond->GetActiveView())->initialUpdates, 1);

    // Closing one window keeps the document for the other.
    pSecond->SendMessage(WM_CLOSE);
    EXPECT_EQ(activeChild(), pFirst);
    EXPECT_EQ(windowText(pFirst->m_hWnd), "Doc1");
    EXPECT_EQ(CTestDocument::liveCount, 1);
    // The child of the Window menu's list is activated by its item.
    pFrame->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
    // The window just made is active at this point, so the command must really switch for the
    // check to pass. AFX_IDM_FIRST_MDICHILD is the id of the first window in the list.
    pFrame->SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD);
    EXPECT_EQ(activeChild(), pFirst);
}

TEST_F(MdiFrameTest, CommandsAndKeysReachTheActiveWindowFirst) {
    fwtest::CMdiTestFrame* pFrame = startMdi();
    ASSERT_NE(pFrame, nullptr);
    // ID_TEST_FRAME gives "main frame" because a plain CMDIChildWnd has no handler for it, and the
    // command passes on to CMdiTestFrame::OnTestFrame. ID_TEST_ALL never gets that far, as the
    // view takes it.
    const struct {
        UINT nID;
        std::vector<std::string> handled;
    } cases[] = {
        {ID_TEST_VIEW, {"view"}}, {ID_TEST_DOC, {"doc"}},      {ID_TEST_FRAME, {"main frame"}},
        {ID_TEST_APP, {"app"}},   {ID_TEST_ALL, {"view all"}}, {ID_TEST_NONE, {}},
    };
    for (const auto& c : cases) {
        commandLog().clear();
        pFrame->SendMessage(WM_COMMAND, c.nID, 0);
        EXPECT_EQ(commandLog(), c.handled) << c.nID;
    }

    // The main frame's accelerators serve the document, whose template has none.
    commandLog().clear();
    pressWith(VK_CONTROL, 'T');
    MSG msg;
    // A message that PreTranslateMessage has turned into a command must not be dispatched as well.
    // PeekMessage ends the loop when the queue is empty, where GetMessage would wait.
    while (::PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
        if (!m_app->PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    EXPECT_EQ(commandLog(), (std::vector<std::string>{"view all"}));

    // The update of a popup asks the active window first: its document greys its command.
    const HMENU hEdit = ::GetSubMenu(::GetMenu(pFrame->m_hWnd), 1);
    pFrame->SendMessage(WM_INITMENUPOPUP, hEdit, MAKELPARAM(1, FALSE));
    EXPECT_EQ(::GetMenuState(hEdit, ID_TEST_ALL, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(::GetMenuState(hEdit, ID_TEST_DOC, MF_BYCOMMAND) & MF_GRAYED, 0u);

    // Without a document window, the application's handlers answer.
    m_app->CloseAllDocuments(FALSE);
    commandLog().clear();
    pFrame->SendMessage(WM_COMMAND, ID_TEST_ALL, 0);
    // The same command gave "view all" while a document was open; with no view to take it, it
    // falls through to the application.
    EXPECT_EQ(commandLog(), (std::vector<std::string>{"app all"}));
}

TEST_F(MdiFrameTest, CtrlF4ClosesTheActiveDocumentWindowAndCtrlF6GoesToTheNext) {
    fwtest::CMdiTestFrame* pFrame = startMdi();
    ASSERT_NE(pFrame, nullptr);
    CMDIChildWnd* pFirst = activeChild();
    // Two windows are needed, the second being active, so that Ctrl+F6 goes from Sheet1 to Doc1
    // and Ctrl+F4 then closes Doc1.
    newDocument(m_sheetTemplate);
    CMDIChildWnd* pSecond = activeChild();
    auto runKeys = [&] {
        MSG msg;
        while (::PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
            if (!m_app->PreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessage(&msg);
            }
    };
    pressWith(VK_CONTROL, VK_F6);
    runKeys();
    EXPECT_EQ(activeChild(), pFirst);
    // Focus and menu must follow the change of window, not just the active child.
    EXPECT_EQ(::GetFocus(), pFirst->GetActiveView()->m_hWnd);
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), m_docTemplate->m_hMenuShared);
    pressWith(VK_CONTROL, VK_F4);
    runKeys();
    EXPECT_EQ(activeChild(), pSecond);
    EXPECT_EQ(CTestDocument::liveCount, 1) << "the document went with its only window";
    EXPECT_EQ(windowText(pFrame->m_hWnd), "MDI Test - Sheet1");
}

TEST_F(MdiFrameTest, TheWindowMenusCommandsArrangeTheWindowsOnlyWhileThereAreSome) {
    fwtest::CMdiTestFrame* pFrame = startMdi();
    ASSERT_NE(pFrame, nullptr);
    newDocument(m_docTemplate);
    CMDIChildWnd* pActive = activeChild();
    pFrame->SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ);
    CRect area, placed;
    ::GetClientRect(pFrame->m_hWndMDIClient, &area);
    pActive->GetWindowRect(&placed);
    ::ScreenToClient(pFrame->m_hWndMDIClient, reinterpret_cast<LPPOINT>(&placed.left));
    ::ScreenToClient(pFrame->m_hWndMDIClient, reinterpret_cast<LPPOINT>(&placed.right));
    // Two windows share the client's height: in a client 301 high, bottom / 2 is 150, so the
    // active one lies from 0 to 150. Its corners were converted to client coordinates first,
    // because GetWindowRect gives screen ones.
    EXPECT_EQ(placed, CRect(0, 0, area.right, area.bottom / 2)) << "one above the other, the active on top";
    pFrame->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE);
    pActive->GetWindowRect(&placed);
    EXPECT_GT(placed.Width(), area.Width() / 2);

    const HMENU hWindow = CMDIFrameWnd::GetWindowMenuPopup(::GetMenu(pFrame->m_hWnd));
    // The Window popup is at index 3 of the bar. With document windows open, the update must leave
    // the four commands below enabled.
    pFrame->SendMessage(WM_INITMENUPOPUP, hWindow, MAKELPARAM(3, FALSE));
    for (UINT nID : {ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE})
        EXPECT_EQ(::GetMenuState(hWindow, nID, MF_BYCOMMAND) & MF_GRAYED, 0u) << nID;
}

TEST_F(MdiFrameTest, AMaximisedWindowJoinsItsTitleToTheFramesAndGivesItBack) {
    fwtest::CMdiTestFrame* pFrame = startMdi();
    ASSERT_NE(pFrame, nullptr);
    CMDIChildWnd* pChild = activeChild();
    const HMENU hBar = ::GetMenu(pFrame->m_hWnd);
    // Taken before the window is maximised, as the base for counting the two extra items and for
    // the check that they are gone at the end.
    const INT nItems = ::GetMenuItemCount(hBar);
    pChild->MDIMaximize();
    BOOL bMaximized = FALSE;
    EXPECT_EQ(pFrame->MDIGetActive(&bMaximized), pChild);
    EXPECT_TRUE(bMaximized);
    EXPECT_EQ(windowText(pFrame->m_hWnd), "MDI Test - [Doc1]");
    // One extra item is the child's control menu, put in front at position 0, and the other the
    // restore button. The bar's own popups move up by one meanwhile, so positions used before
    // don't fit here.
    EXPECT_EQ(::GetMenuItemCount(hBar), nItems + 2);
    EXPECT_EQ(::GetSubMenu(hBar, 0), ::GetSystemMenu(pChild->m_hWnd, FALSE));
    // The view covers the client.
    CRect area, view;
    ::GetClientRect(pFrame->m_hWndMDIClient, &area);
    pChild->GetActiveView()->GetClientRect(&view);
    // Both rectangles start at (0, 0), so equality means the view is as large as the whole client
    // and the child's border and caption take nothing from it.
    EXPECT_EQ(view, area);

    // The maximised state goes on to a new window; closing it comes back.
    newDocument(m_sheetTemplate);
    CMDIChildWnd* pSheet = activeChild();
    EXPECT_TRUE(pSheet->IsZoomed());
    EXPECT_EQ(windowText(pFrame->m_hWnd), "MDI Test - [Sheet1]");
    EXPECT_EQ(::GetSubMenu(::GetMenu(pFrame->m_hWnd), 0), ::GetSystemMenu(pSheet->m_hWnd, FALSE))
        << "the boxes moved to the other type's menu";
    pSheet->SendMessage(WM_CLOSE);
    EXPECT_TRUE(pChild->IsZoomed());
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), hBar);
    // Three is the count without the two extra items, so this fails if closing the sheet left
    // either of them in the shared menu, where the next sheet would find them.
    EXPECT_EQ(::GetMenuItemCount(m_sheetTemplate->m_hMenuShared), 3) << "the other menu is whole again";

    // The restore button of the bar restores it.
    pFrame->SendMessage(WM_COMMAND, SC_RESTORE);
    // SC_RESTORE was sent as WM_COMMAND, because the button is an item of the menu bar; the main
    // frame has to hand it on to the active child.
    EXPECT_FALSE(pChild->IsZoomed());
    EXPECT_EQ(windowText(pFrame->m_hWnd), "MDI Test - Doc1");
    EXPECT_EQ(::GetMenuItemCount(hBar), nItems);
}

} // namespace
