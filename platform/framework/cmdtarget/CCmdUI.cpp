#include "platform/framework/cmdtarget/CCmdUI.h"

#include "platform/framework/cmdtarget/CCmdTarget.h"
#include "platform/framework/menu/CMenu.h"
#include "platform/framework/window/CWnd.h"

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_nIndexMax(0), m_pMenu(nullptr), m_pSubMenu(nullptr), m_pOther(nullptr),
      m_bEnableChanged(FALSE), m_bContinueRouting(FALSE) {}

// A control about to be disabled while it has the focus hands the focus on
// to the next tab item of its dialog, or to the dialog when there is none.
static void moveFocusFrom(HWND hWndCtrl) {
    const HWND hWndParent = ::GetParent(hWndCtrl);
    if (!hWndParent)
        return;
    const HWND hWndNext = ::GetNextDlgTabItem(hWndParent, hWndCtrl, FALSE);
    ::SetFocus(hWndNext && hWndNext != hWndCtrl ? hWndNext : hWndParent);
}

void CCmdUI::Enable(BOOL bOn) {
    if (m_pMenu) {
        // A popup is not enabled through the command of its items.
        if (m_pSubMenu)
            return;
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther) {
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd)
            moveFocusFrom(m_pOther->m_hWnd);
        m_pOther->EnableWindow(bOn);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pMenu) {
        if (!m_pSubMenu)
            m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther)
        m_pOther->SendMessage(BM_SETCHECK, (WPARAM)nCheck, 0);
}

void CCmdUI::SetRadio(BOOL bOn) { SetCheck(bOn ? 1 : 0); }

void CCmdUI::SetText(LPCSTR lpszText) {
    if (!lpszText)
        return;
    if (m_pMenu) {
        const UINT nState = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, lpszText);
    } else if (m_pOther) {
        m_pOther->SetWindowText(lpszText);
    }
}

void CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    m_bEnableChanged = FALSE;
    const BOOL bHandled = pTarget->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged && !bHandled) {
        // Without an update handler, an item is enabled exactly when some target handles its command.
        AFX_CMDHANDLERINFO info{};
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &info));
    }
}
