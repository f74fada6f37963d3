#include "platform/framework/dialog/CDataExchange.h"

#include "platform/framework/exceptions/CNotSupportedException.h"
#include "platform/framework/exceptions/CUserException.h"
#include "platform/framework/window/CWnd.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(0), m_bEditLastControl(FALSE) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    const HWND hWndCtrl = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, (INT)nIDC) : 0;
    if (!hWndCtrl)
        AfxThrowNotSupportedException();
    m_hWndLastControl = hWndCtrl;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    const HWND hWndCtrl = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_hWndLastControl && ::IsWindow(m_hWndLastControl)) {
        // Through the dialog manager where there is one, so that the default
        // button follows the focus; a plain window's control takes it directly.
        if (m_pDlgWnd && m_pDlgWnd->m_hWnd)
            ::SendMessage(m_pDlgWnd->m_hWnd, WM_NEXTDLGCTL, m_hWndLastControl, 1L);
        if (::GetFocus() != m_hWndLastControl)
            ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF)); // all of its text
    }
    AfxThrowUserException();
}
