// The handler signatures: every row makes its handler's arguments from
// wParam and lParam and turns the handler's answer into the message's result.
#include "tests/framework/FrameworkFixture.h"

#include <string>

namespace {

using MessageSignatureTest = fwtest::FrameworkFixture;

// Feeds window messages one by one to a single object and checks how wParam and lParam become
// handler arguments and how the handler's answer becomes the result. The handlers of CEveryHandler
// write their name and arguments into the one string that record() returns, each replacing the
// earlier text. The test clears that string, dispatches a row's message and compares both text and
// result with the row. Objects appear in the text as their decimal handles, so rows can use
// made-up handles with no window or device context behind them.
std::string& record() {
    static std::string text;
    return text;
}

// A wrapper is shown by its handle in decimal, so 0x1234 reads 4660; "null" stands for a missing
// object, as when WM_ACTIVATE names no other window.
std::string handleOf(const CWnd* pWnd) { return pWnd ? std::to_string(pWnd->m_hWnd) : "null"; }
std::string handleOf(const CDC* pDC) { return pDC ? std::to_string(pDC->m_hDC) : "null"; }
std::string handleOf(const CMenu* pMenu) { return pMenu ? std::to_string(pMenu->m_hMenu) : "null"; }

// Replaces the record with the name, then the fold appends the arguments from left to right, each
// after a space. std::to_string takes numbers only, so objects go through handleOf instead.
template <class... Args> void note(const char* name, Args... args) {
    record() = name;
    ((record() += " " + std::to_string(args)), ...);
}

// One handler per window-message entry, recording what it was given.
class CEveryHandler : public CWnd {
public:
    int OnCreate(LPCREATESTRUCT lpcs) {
        note("create", lpcs ? lpcs->x : -1);
        // A negative answer shows that an int result keeps its sign when widened to LRESULT.
        return -1;
    }
    BOOL OnNcCreate(LPCREATESTRUCT lpcs) {
        note("nccreate", lpcs ? lpcs->cy : -1);
        return TRUE;
    }
    void OnDestroy() { note("destroy"); }
    void OnMove(int x, int y) { note("move", x, y); }
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
        // note() overwrites the record, so the window has to be appended afterwards; the text
        // therefore gives the minimized flag before the other window, unlike the parameter order.
        note("activate", nState, bMinimized);
        record() += " " + handleOf(pWndOther);
    }
    void OnSetFocus(CWnd* pOldWnd) { record() = "setfocus " + handleOf(pOldWnd); }
    void OnEnable(BOOL bEnable) { note("enable", bEnable); }
    BOOL OnEraseBkgnd(CDC* pDC) {
        record() = "erase " + handleOf(pDC);
        return TRUE;
    }
    void OnShowWindow(BOOL bShow, UINT nStatus) { note("show", bShow, nStatus); }
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
        record() = "ctlcolor " + handleOf(pDC) + " " + handleOf(pWnd) + " " + std::to_string(nCtlColor);
        return 0xBEEF;
    }
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
        record() = "setcursor " + handleOf(pWnd) + " " + std::to_string(nHitTest) + " " + std::to_string(message);
        return TRUE;
    }
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
        record() =
            "mouseactivate " + handleOf(pDesktopWnd) + " " + std::to_string(nHitTest) + " " + std::to_string(message);
        return MA_NOACTIVATE;
    }
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI) { note("minmax", lpMMI->ptMaxSize.x); }
    HCURSOR OnQueryDragIcon() {
        note("dragicon");
        // With all 16 bits set, a sign-extended handle would answer -1 instead of 65535.
        return 0xFFFF;
    }
    void OnWindowPosChanged(WINDOWPOS* lpwndpos) { note("poschanged", lpwndpos->cx); }
    UINT OnNcHitTest(CPoint point) {
        note("hittest", point.x, point.y);
        return HTCAPTION;
    }
    BOOL OnNcActivate(BOOL bActive) {
        note("ncactivate", bActive);
        // The row sends 1 and expects 0, so an answer that merely echoed wParam would fail.
        return FALSE;
    }
    UINT OnGetDlgCode() {
        note("dlgcode");
        // The top bit of 16 is set: as an unsigned answer it must come out as 32768, not -32768.
        return 0x8000;
    }
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { note("keydown", nChar, nRepCnt, nFlags); }
    void OnSysCommand(UINT nID, LPARAM lParam) { note("syscommand", nID, lParam); }
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
        note("hscroll", nSBCode, nPos);
        record() += " " + handleOf(reinterpret_cast<CWnd*>(pScrollBar));
    }
    void OnInitMenu(CMenu* pMenu) { record() = "initmenu " + handleOf(pMenu); }
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
        record() = "initpopup " + handleOf(pPopupMenu) + " " + std::to_string(nIndex) + " " + std::to_string(bSysMenu);
    }
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu) { note("menuselect", nItemID, nFlags, hSysMenu); }
    void OnEnterIdle(UINT nWhy, CWnd* pWho) { record() = "enteridle " + std::to_string(nWhy) + " " + handleOf(pWho); }
    void OnActivateApp(BOOL bActive, HTASK hTask) { note("activateapp", bActive, hTask); }
    // The activated window comes from the low word of lParam and the deactivated one from the high
    // word; the row sends 0 and 0x1234 and so expects "null 4660".
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
        record() =
            "mdiactivate " + std::to_string(bActivate) + " " + handleOf(pActivateWnd) + " " + handleOf(pDeactivateWnd);
    }
    BOOL OnQueryNewPalette() {
        note("querynewpalette");
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

// The ON_WM_ entries take no arguments: each binds the member function with the fixed name for its
// message, so the handlers above must keep their exact names and signatures.
BEGIN_MESSAGE_MAP(CEveryHandler, CWnd)
ON_WM_CREATE()
ON_WM_NCCREATE()
ON_WM_DESTROY()
ON_WM_MOVE()
ON_WM_ACTIVATE()
ON_WM_SETFOCUS()
ON_WM_ENABLE()
ON_WM_ERASEBKGND()
ON_WM_SHOWWINDOW()
ON_WM_CTLCOLOR()
ON_WM_SETCURSOR()
ON_WM_MOUSEACTIVATE()
ON_WM_GETMINMAXINFO()
ON_WM_QUERYDRAGICON()
ON_WM_WINDOWPOSCHANGED()
ON_WM_NCHITTEST()
ON_WM_NCACTIVATE()
ON_WM_GETDLGCODE()
ON_WM_KEYDOWN()
ON_WM_SYSCOMMAND()
ON_WM_HSCROLL()
ON_WM_INITMENU()
ON_WM_INITMENUPOPUP()
ON_WM_MENUSELECT()
ON_WM_ENTERIDLE()
ON_WM_ACTIVATEAPP()
ON_WM_QUERYNEWPALETTE()
ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

// The object has no window: no handler here reaches the default handling.
TEST_F(MessageSignatureTest, EachSignatureDecodesItsParametersAndAnswersItsResult) {
    // These structures are passed by address and read inside the handlers, so they must outlive
    // the loop. Each handler records a different field or structure, so a mixed-up pointer shows
    // in the text.
    CREATESTRUCT cs{};
    cs.x = -7;
    cs.cy = 44;
    MINMAXINFO mmi{};
    mmi.ptMaxSize.x = 640;
    WINDOWPOS pos{};
    pos.cx = 123;
    const LPARAM csParam = user::paramFromPointer(&cs);
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
        const char* call;
    };
    // MAKELPARAM takes the low word first, and each row shows how its message splits lParam.
    // WM_MOVE reads signed halves, so 0xFFF6 is -10. WM_KEYDOWN takes the repeat count 3 from the
    // low word and the flags 0x4000, 16384, from the high one. WM_SYSCOMMAND keeps lParam whole:
    // 20 * 65536 + 10 is 1310730. WM_ACTIVATE finds the window in the low word and the minimized
    // flag in the high word.
    const Case cases[] = {
        {WM_CREATE, 0, csParam, -1, "create -7"},
        {WM_NCCREATE, 0, csParam, TRUE, "nccreate 44"},
        {WM_DESTROY, 0, 0, 0, "destroy"},
        {WM_MOVE, 0, MAKELPARAM(0xFFF6, 20), 0, "move -10 20"},
        {WM_ACTIVATE, WA_CLICKACTIVE, MAKELPARAM(0x1234, 1), 0, "activate 2 1 4660"},
        {WM_ACTIVATE, WA_INACTIVE, 0, 0, "activate 0 0 null"},
        {WM_SETFOCUS, 0x2222, 0, 0, "setfocus 8738"},
        {WM_ENABLE, 1, 0, 0, "enable 1"},
        {WM_ERASEBKGND, 0x3333, 0, TRUE, "erase 13107"},
        {WM_SHOWWINDOW, 1, MAKELPARAM(SW_PARENTOPENING, 0), 0, "show 1 3"},
        // A handle answers its 16 bits: 0xBEEF is positive, not sign-extended.
        {WM_CTLCOLOR, 0x3333, MAKELPARAM(0x1234, CTLCOLOR_BTN), 0xBEEF, "ctlcolor 13107 4660 3"},
        {WM_SETCURSOR, 0x1234, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN), TRUE, "setcursor 4660 1 513"},
        {WM_MOUSEACTIVATE, 0x1234, MAKELPARAM(HTCAPTION, WM_RBUTTONDOWN), MA_NOACTIVATE, "mouseactivate 4660 2 516"},
        {WM_GETMINMAXINFO, 0, user::paramFromPointer(&mmi), 0, "minmax 640"},
        {WM_QUERYDRAGICON, 0, 0, 0xFFFF, "dragicon"},
        {WM_WINDOWPOSCHANGED, 0, user::paramFromPointer(&pos), 0, "poschanged 123"},
        {WM_NCHITTEST, 0, MAKELPARAM(0xFFFF, 300), HTCAPTION, "hittest -1 300"},
        {WM_NCACTIVATE, 1, 0, FALSE, "ncactivate 1"},
        {WM_GETDLGCODE, 0, 0, 0x8000, "dlgcode"},
        {WM_KEYDOWN, VK_F1, MAKELPARAM(3, 0x4000), 0, "keydown 112 3 16384"},
        {WM_SYSCOMMAND, SC_CLOSE, MAKELPARAM(10, 20), 0, "syscommand 61536 1310730"},
        {WM_HSCROLL, 5, MAKELPARAM(77, 0x1234), 0, "hscroll 5 77 4660"}, // 5: the thumb is being dragged,
        {WM_INITMENU, 0x0444, 0, 0, "initmenu 1092"},
        {WM_INITMENUPOPUP, 0x0444, MAKELPARAM(2, 1), 0, "initpopup 1092 2 1"},
        {WM_MENUSELECT, 9, MAKELPARAM(MF_POPUP, 0x0555), 0, "menuselect 9 16 1365"},
        {WM_ENTERIDLE, MSGF_MENU, MAKELPARAM(0x1234, 0), 0, "enteridle 2 4660"},
        {WM_ACTIVATEAPP, 1, MAKELPARAM(0x0666, 0), 0, "activateapp 1 1638"},
        {WM_QUERYNEWPALETTE, 0, 0, TRUE, "querynewpalette"},
        {WM_MDIACTIVATE, FALSE, MAKELPARAM(0, 0x1234), 0, "mdiactivate 0 null 4660"},
    };
    CEveryHandler target;
    for (const Case& c : cases) {
        // Without clearing, the text of the previous row would remain if no handler ran.
        record().clear();
        // -99 is no row's result, so handlers that return nothing must be seen to produce 0.
        LRESULT result = -99;
        EXPECT_TRUE(target.OnWndMsg(c.message, c.wParam, c.lParam, &result)) << c.call;
        EXPECT_EQ(result, c.result) << c.call;
        EXPECT_EQ(record(), c.call);
    }

    // A pointer the handler needs that does not come: the message is left to the default handling.
    for (UINT message : {(UINT)WM_GETMINMAXINFO, (UINT)WM_WINDOWPOSCHANGED}) {
        record().clear();
        LRESULT result = -99;
        // lParam 0 is a null pointer. These two handlers dereference their argument without a
        // test, unlike OnCreate and OnNcCreate, so the dispatcher has to stop before the call; it
        // returns FALSE and leaves the result at -99.
        EXPECT_FALSE(target.OnWndMsg(message, 0, 0, &result)) << message;
        EXPECT_EQ(result, -99);
        EXPECT_TRUE(record().empty()) << record();
    }
}

} // namespace
