/*
 * Wraps the system's button window: the state calls become BM_ messages to m_hWnd, while a
 * WM_DRAWITEM handed back by the parent ends in the virtual DrawItem.
 */
#include "platform/framework/controls/CButton.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

CButton::CButton() = default;
CButton::~CButton() = default;

BOOL CButton::Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const { return (int)::SendMessage(m_hWnd, BM_GETCHECK, 0, 0); }
void CButton::SetCheck(int nCheck) { ::SendMessage(m_hWnd, BM_SETCHECK, (WPARAM)nCheck, 0); }
UINT CButton::GetState() const { return (UINT)::SendMessage(m_hWnd, BM_GETSTATE, 0, 0); }
void CButton::SetState(BOOL bHighlight) { ::SendMessage(m_hWnd, BM_SETSTATE, (WPARAM)bHighlight, 0); }
// The kind is in the low four bits; a style of 0x50010003 gives 3.
UINT CButton::GetButtonStyle() const { return (UINT)(GetStyle() & 0x0F); }

void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) { ::SendMessage(m_hWnd, BM_SETSTYLE, nStyle, (LPARAM)bRedraw); }

// Draws nothing; a derived class overrides it for owner-drawn buttons.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    LPDRAWITEMSTRUCT lpDrawItemStruct = user::pointerFromParam<DRAWITEMSTRUCT>(lParam);
    // Without a structure the message counts as not handled, and DrawItem is not called.
    if (!lpDrawItemStruct)
        return FALSE;
    DrawItem(lpDrawItemStruct);
    return TRUE;
}
