// An update-command request: the handler of ON_UPDATE_COMMAND_UI enables,
// checks or relabels the menu item or control that stands for command m_nID.
#pragma once

#include "platform/os/types.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    CCmdUI();
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1); // 0 unchecked, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);

    // The handler asks for the request to go on to the next command target,
    // as if it had not handled it.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's routing for the handler of m_nID; with no handler and
    // bDisableIfNoHndler the item is disabled.
    void DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID;
    UINT m_nIndex;    // the item's position in m_pMenu
    UINT m_nIndexMax; // the number of items in m_pMenu; a handler that adds or
                      // removes items sets it, and m_nIndex to its last item
    CMenu* m_pMenu;   // the menu that holds the item, or nullptr
    CMenu* m_pSubMenu;
    CWnd* m_pOther; // the control that stands for the command, or nullptr
    BOOL m_bEnableChanged;
    BOOL m_bContinueRouting;
};
