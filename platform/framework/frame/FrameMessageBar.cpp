// The frame's message bar: the text of WM_SETMESSAGESTRING, the prompts of
// the menu item being browsed, the idle text when the menu closes or
// nothing was shown yet, and the key indicators.
#include "platform/framework/cmdtarget/CCmdUI.h"
#include "platform/framework/frame/CFrameWnd.h"

namespace {

// The prompt of a menu item: its command's string, a system command's
// standard prompt, nothing for a popup or separator.
UINT promptOf(UINT nItemID, UINT nFlags) {
    if (nFlags & (MF_POPUP | MF_SEPARATOR))
        return 0;
    // The Window menu's document windows.
    if (nItemID >= AFX_IDM_FIRST_MDICHILD)
        return AFX_IDS_MDICHILD;
    // The system commands' prompts follow their commands: from 0xF000 in
    // steps of 0x10 to AFX_IDS_SCSIZE in steps of 1.
    if (nItemID >= 0xF000)
        return AFX_IDS_SCSIZE + ((nItemID - 0xF000) >> 4);
    return nItemID;
}

} // namespace

CWnd* CFrameWnd::GetMessageBar() { return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE); }

// A text of the program's own stands for no string id.
static constexpr UINT kOwnText = 0xFFFF;

void CFrameWnd::SetMessageText(LPCSTR lpszText) {
    if (CWnd* pMessageBar = GetMessageBar())
        pMessageBar->SetWindowText(lpszText ? lpszText : "");
    m_nIDLastMessage = kOwnText;
}

void CFrameWnd::SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, (WPARAM)nID, 0); }

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM) {
    const UINT nIDPrevious = m_nIDLastMessage;
    if (CWnd* pMessageBar = GetMessageBar()) {
        // Only the prompt before a newline goes to the bar; the rest is a
        // short name for other uses. An id without a string empties the bar.
        CString text;
        if (wParam != 0 && text.LoadString((UINT)wParam)) {
            if (const int newline = text.Find('\n'); newline >= 0)
                text = text.Left(newline);
        }
        pMessageBar->SetWindowText(text);
    }
    m_nIDLastMessage = (UINT)wParam;
    return (LRESULT)nIDPrevious;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu) {
    // 0xFFFF with no menu: the menu closed.
    if (nFlags == 0xFFFF && hSysMenu == 0)
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
    else
        m_nIDTracking = promptOf(nItemID, nFlags);
    if (m_nIDTracking != m_nIDLastMessage)
        SetMessageText(m_nIDTracking);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    // Until something else is shown, the message bar shows the idle text.
    if (m_nIDLastMessage == 0)
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    return 0;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
    INT nVirtualKey = 0;
    switch (pCmdUI->m_nID) {
    case ID_INDICATOR_CAPS:
        nVirtualKey = VK_CAPITAL;
        break;
    case ID_INDICATOR_NUM:
        nVirtualKey = VK_NUMLOCK;
        break;
    case ID_INDICATOR_SCRL:
        nVirtualKey = VK_SCROLL;
        break;
    default:
        pCmdUI->ContinueRouting();
        return;
    }
    // The low bit of the key state is the key's toggle.
    pCmdUI->Enable((::GetKeyState(nVirtualKey) & 1) != 0);
}
