// Before a popup of the frame's menu opens, each of its items is brought up
// to date through the frame's routing: enabled, greyed, checked or renamed
// by the update handlers, and greyed when its command has no handler.
#include "platform/framework/cmdtarget/CCmdUI.h"
#include "platform/framework/frame/CFrameWnd.h"
#include "platform/framework/menu/CMenu.h"

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu) {
    // The system menu's items are the window manager's.
    if (bSysMenu || !pPopupMenu)
        return;
    const int nCount = (INT)pPopupMenu->GetMenuItemCount();
    if (nCount <= 0)
        return;
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = (UINT)nCount;
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopupMenu->GetMenuItemID((int)state.m_nIndex);
        // Separators, and popups inside the popup, which are updated when they open.
        if (state.m_nID == 0 || state.m_nID == (UINT)-1)
            continue;
        state.m_pSubMenu = nullptr;
        // A handler that adds or removes items (the recent-file list) moves
        // m_nIndex to its last item and m_nIndexMax with it.
        state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
    }
}
