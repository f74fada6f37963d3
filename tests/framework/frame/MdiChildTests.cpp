// Document windows of the class library: a child frame with a status bar of
// its own that shows its prompts and its control menu's, the default child
// that sends them to the main frame's bar, a child sized to its view before
// the frame is shown, a minimised child showing its type's icon, and the
// frame's client subclassed to paint its own background.
#include "tests/framework/frame/MdiFrameFixture.h"

#include <string>
#include <vector>

namespace {

using fwtest::CBarChild;
using MdiChildTest = fwtest::MdiFrameFixture;

// The texts the window showed while a menu was tracked, read as menu mode
// took each message.
std::vector<std::string>* shownTexts = nullptr;
HWND watchedBar = 0;
LRESULT watchMenuMode(INT code, WPARAM, LPARAM) {
    if (code == MSGF_MENU && shownTexts) {
        char text[128] = {};
        ::GetWindowText(watchedBar, text, sizeof text);
        if (shownTexts->empty() || shownTexts->back() != text)
            shownTexts->push_back(text);
    }
    return 0;
}

TEST_F(MdiChildTest, AChildWithItsOwnBarShowsItsPromptsThereAndTheMainFramesStayApart) {
    fwtest::CMdiTestFrame* pFrame = startMdi(RUNTIME_CLASS(CBarChild));
    ASSERT_NE(pFrame, nullptr);
    auto* pChild = static_cast<CBarChild*>(activeChild());
    ASSERT_TRUE(pChild && pChild->IsKindOf(RUNTIME_CLASS(CBarChild)));
    idle();
    EXPECT_EQ(mdiStatusText(), "Ready");

    pChild->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_SCMOVE);
    EXPECT_EQ(windowText(pChild->m_wndStatusBar.m_hWnd), "Change the window position");
    EXPECT_EQ(mdiStatusText(), "Ready");
    EXPECT_EQ(pFrame->GetMessageBar(), &pFrame->m_wndStatusBar) << "the frame's own bar before the child's";

    // The control menu, tracked for real: its prompts go to the child's bar,
    // and "Ready" when it closes.
    std::vector<std::string> texts;
    shownTexts = &texts;
    watchedBar = pChild->m_wndStatusBar.m_hWnd;
    const HHOOK hook = ::SetWindowsHookEx(WH_MSGFILTER, watchMenuMode, 0, 0);
    press(VK_DOWN);
    press(VK_ESCAPE); // back to the box
    press(VK_ESCAPE);
    pChild->GetActiveView()->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, '-');
    ::UnhookWindowsHookEx(hook);
    shownTexts = nullptr;
    EXPECT_EQ(texts, (std::vector<std::string>{"Restore the window to normal size", "Change the window position"}));
    EXPECT_EQ(windowText(pChild->m_wndStatusBar.m_hWnd), "Ready");
    EXPECT_EQ(mdiStatusText(), "Ready");

    // View > Status Bar reaches the active child's bar first.
    pFrame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(pChild->m_wndStatusBar.IsWindowVisible());
    EXPECT_TRUE(pFrame->m_wndStatusBar.IsWindowVisible());
    pChild->SendMessage(WM_CLOSE);
    pFrame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(pFrame->m_wndStatusBar.IsWindowVisible()) << "with no child, the frame's bar";
}

TEST_F(MdiChildTest, ThePlainChildsPromptsGoToTheMainFramesBar) {
    fwtest::CMdiTestFrame* pFrame = startMdi();
    ASSERT_NE(pFrame, nullptr);
    CMDIChildWnd* pChild = activeChild();
    EXPECT_EQ(pChild->GetMessageBar(), &pFrame->m_wndStatusBar);
    pChild->SendMessage(WM_MENUSELECT, SC_CLOSE, MAKELPARAM(0, ::GetSystemMenu(pChild->m_hWnd, FALSE)));
    EXPECT_EQ(mdiStatusText(), "Close the active window and prompts to save the documents");
    // A document window's item in the Window menu.
    pFrame->SendMessage(WM_MENUSELECT, AFX_IDM_FIRST_MDICHILD, MAKELPARAM(0, ::GetMenu(pFrame->m_hWnd)));
    EXPECT_EQ(mdiStatusText(), "Activate this window");
}

TEST_F(MdiChildTest, AChildSizedToItsViewBeforeTheFrameIsShownKeepsThatSize) {
    fwtest::CMdiTestFrame* pFrame = startMdi(RUNTIME_CLASS(CMDIChildWnd), false);
    ASSERT_NE(pFrame, nullptr);
    pFrame->ShowWindow(SW_HIDE);
    newDocument(m_docTemplate);
    CMDIChildWnd* pChild = activeChild();
    ASSERT_NE(pChild, nullptr);
    CRect r(0, 0, 200, 100);
    pChild->CalcWindowRect(&r, 0);
    pChild->SetWindowPos(nullptr, 0, 0, r.Width(), r.Height(), SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
    pFrame->ShowWindow(SW_SHOWNORMAL);
    pFrame->UpdateWindow();
    CRect view;
    pChild->GetActiveView()->GetClientRect(&view);
    EXPECT_EQ(view, CRect(0, 0, 200, 100));
}

TEST_F(MdiChildTest, AMinimisedChildShowsItsDocumentTypesIcon) {
    fwtest::CMdiTestFrame* pFrame = startMdi();
    ASSERT_NE(pFrame, nullptr);
    CMDIChildWnd* pChild = activeChild();
    pChild->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    ASSERT_TRUE(pChild->IsIconic());
    pump();
    CRect icon;
    pChild->GetWindowRect(&icon);
    // The page's dark blue heading, drawn at (8, 4) of the icon.
    EXPECT_EQ(pixel(icon.left + 8, icon.top + 4), 0x000080u);
}

// The frame's client painting a black square centred over the workspace
// colour, as a program subclasses it: the object's map sees the erase and
// the size, everything else reaches the client's own procedure.
class CPaintedClient : public CWnd {
public:
    static WNDPROC s_pfnSuper;
    WNDPROC* GetSuperWndProcAddr() override { return &s_pfnSuper; }
    BOOL OnEraseBkgnd(CDC* pDC) {
        CWnd::OnEraseBkgnd(pDC);
        CRect client;
        GetClientRect(&client);
        CRect square(0, 0, 40, 20);
        square.OffsetRect((client.right - 40) / 2, (client.bottom - 20) / 2);
        ::FillRect(pDC->m_hDC, &square, (HBRUSH)::GetStockObject(BLACK_BRUSH));
        return TRUE;
    }
    void OnSize(UINT nType, int cx, int cy) {
        CWnd::OnSize(nType, cx, cy);
        RedrawWindow(nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_ERASENOW);
    }
    DECLARE_MESSAGE_MAP()
};
WNDPROC CPaintedClient::s_pfnSuper = nullptr;

BEGIN_MESSAGE_MAP(CPaintedClient, CWnd)
ON_WM_ERASEBKGND()
ON_WM_SIZE()
END_MESSAGE_MAP()

TEST_F(MdiChildTest, ASubclassedClientPaintsItsOwnBackgroundCentredAsTheFrameChangesSize) {
    fwtest::CMdiTestFrame* pFrame = startMdi(RUNTIME_CLASS(CMDIChildWnd), false);
    ASSERT_NE(pFrame, nullptr);
    CPaintedClient painted;
    ASSERT_TRUE(painted.SubclassWindow(pFrame->m_hWndMDIClient));
    EXPECT_NE(CPaintedClient::s_pfnSuper, nullptr) << "the client's own procedure is kept";
    auto centre = [&] {
        CRect client;
        painted.GetClientRect(&client);
        CPoint p((client.right - 40) / 2 + 20, (client.bottom - 20) / 2 + 10);
        painted.ClientToScreen(&p);
        return p;
    };
    pFrame->SetWindowPos(nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER);
    CPoint p = centre();
    EXPECT_EQ(pixel(p.x, p.y), 0x000000u) << "repainted at once in OnSize";
    CRect client;
    painted.GetClientRect(&client);
    CPoint corner(2, 2);
    painted.ClientToScreen(&corner);
    EXPECT_EQ(pixel(corner.x, corner.y), 0xFFFFFFu & ::GetSysColor(COLOR_APPWORKSPACE));
    // Hiding the bar enlarges the client and moves the square with its centre.
    pFrame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    CPoint q = centre();
    EXPECT_GT(q.y, p.y);
    EXPECT_EQ(pixel(q.x, q.y), 0x000000u);
    // Documents still open in the subclassed client.
    newDocument(m_docTemplate);
    EXPECT_NE(activeChild(), nullptr);
    painted.UnsubclassWindow();
}

} // namespace
