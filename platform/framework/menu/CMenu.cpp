/*
 * Wraps a platform menu handle in an object and passes menu calls on to the platform. The creating
 * and loading methods hand their new handle straight to Attach, which stores it and records the
 * object in one map shared by the whole class; Detach undoes both. FromHandle and GetSubMenu look
 * handles up in that same map.
 */
#include "platform/framework/menu/CMenu.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/core/ApiCount.h"
#include "platform/framework/window/CHandleMap.h"
#include "platform/framework/window/CWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CMenu, CObject)

static CHandleMap<CMenu, &CMenu::m_hMenu>& menuMap() {
    // Built on the first call and kept from then on, so all menu objects share it.
    static CHandleMap<CMenu, &CMenu::m_hMenu> map;
    return map;
}

// At the end of a run every menu object is forgotten with the rest.
void afxResetMenuMap() { menuMap().Reset(); }

CMenu::CMenu() : m_hMenu(0) {}

CMenu::~CMenu() { DestroyMenu(); }

CMenu* CMenu::FromHandle(HMENU hMenu) { return menuMap().FromHandle(hMenu); }

void CMenu::DeleteTempMap() { menuMap().DeleteTemp(); }

// Refuses a null handle, so a failed create or load comes back as FALSE, and refuses when a menu
// is already held. In both cases the object and the map stay as they were.
BOOL CMenu::Attach(HMENU hMenu) {
    if (!hMenu || m_hMenu)
        return FALSE;
    m_hMenu = hMenu;
    menuMap().SetPermanent(hMenu, this);
    return TRUE;
}

// The caller takes over the handle and the duty to destroy the menu; the answer is 0 when nothing
// was attached.
HMENU CMenu::Detach() {
    const HMENU hMenu = m_hMenu;
    if (hMenu)
        menuMap().RemovePermanentOf(hMenu, this);
    m_hMenu = 0;
    return hMenu;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

// When no module has the resource, nothing is loaded and the object stays unchanged.
BOOL CMenu::LoadMenu(LPCSTR lpszResourceName) {
    const HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_MENU);
    return hInst ? Attach(::LoadMenu(hInst, lpszResourceName)) : FALSE;
}

BOOL CMenu::LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCE(nIDResource)); }
BOOL CMenu::LoadMenuIndirect(const void* lpMenuTemplate) { return Attach(::LoadMenuIndirect(lpMenuTemplate)); }

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu)
        return FALSE;
    // Detach runs first, so the map entry and m_hMenu are cleared before the menu is destroyed,
    // and a second call finds 0 and answers FALSE.
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, LPCSTR lpszNewItem) {
    return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, LPCSTR lpszNewItem) {
    return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, LPCSTR lpszNewItem) {
    return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

// Deleting an item that opens a pop-up also destroys that pop-up; RemoveMenu only takes the item
// out and leaves the pop-up's handle valid.
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    return (UINT)::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    return (UINT)::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}

// The platform's -1 for a failed call becomes 0xFFFFFFFF here, so check for it before using the
// count as a loop bound.
UINT CMenu::GetMenuItemCount() const { return (UINT)::GetMenuItemCount(m_hMenu); }
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, (INT)nPos); }
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }

int CMenu::GetMenuString(UINT nIDItem, LPSTR lpString, int nMaxCount, UINT nFlags) const {
    return ::GetMenuString(m_hMenu, nIDItem, lpString, afx::apiCount(nMaxCount), nFlags);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    // Menu texts are short: the platform keeps them under 256 characters.
    char buffer[256] = {};
    // The size includes the terminator, so at most 255 characters arrive.
    const int nLen = GetMenuString(nIDItem, buffer, (int)sizeof(buffer), nFlags);
    rString = CString(buffer, std::max(nLen, 0));
    return rString.GetLength();
}

// The object may be a temporary one, so don't keep the pointer past idle time.
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, (INT)nPos)); }

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    return ::TrackPopupMenu(m_hMenu, nFlags, (INT)x, (INT)y, 0, pWnd ? pWnd->m_hWnd : 0, lpRect);
}
