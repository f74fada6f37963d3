// The exchange routines of choices: check boxes, radio groups, list and
// combo box selections, scroll-bar positions, and control objects.
#include "platform/framework/dialog/CDataExchange.h"
#include "platform/framework/dialog/DataExchangeRoutines.h"
#include "platform/framework/exceptions/CNotSupportedException.h"
#include "platform/framework/window/AfxWindowText.h"
#include "platform/framework/window/CWnd.h"

namespace {

// The text of the line, "" for none.
CString lineText(HWND hWndCtrl, UINT getLength, UINT getText, LRESULT index) {
    CString text;
    if (index < 0)
        return text;
    const LRESULT length = ::SendMessage(hWndCtrl, getLength, (WPARAM)index, 0);
    if (length <= 0)
        return text;
    LPSTR buffer = text.GetBufferSetLength((int)length);
    const LRESULT copied = ::SendMessage(hWndCtrl, getText, (WPARAM)index, user::paramFromPointer(buffer));
    text.ReleaseBuffer(copied >= 0 && copied <= length ? (int)copied : 0);
    return text;
}

// Selects the line that the find message finds for value; none for an
// empty value or when no line matches. TRUE when a line was selected.
BOOL selectLine(HWND hWndCtrl, UINT find, UINT setCurSel, const CString& value) {
    LRESULT index = -1;
    if (!value.IsEmpty())
        index = ::SendMessage(hWndCtrl, find, (WPARAM)-1, user::paramFromPointer((LPCSTR)value));
    ::SendMessage(hWndCtrl, setCurSel, (WPARAM)(index >= 0 ? index : -1), 0);
    return index >= 0;
}

void exchangeListString(CDataExchange* pDX, int nIDC, CString& value, UINT find) {
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = lineText(hWndCtrl, LB_GETTEXTLEN, LB_GETTEXT, ::SendMessage(hWndCtrl, LB_GETCURSEL, 0, 0));
    else
        selectLine(hWndCtrl, find, LB_SETCURSEL, value);
}

bool hasField(HWND hWndCombo) { return (::GetWindowLong(hWndCombo, GWL_STYLE) & 0x0003L) != CBS_DROPDOWNLIST; }

void exchangeComboString(CDataExchange* pDX, int nIDC, CString& value, UINT find) {
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = AfxGetWindowText(hWndCtrl);
    } else if (!selectLine(hWndCtrl, find, CB_SETCURSEL, value) && hasField(hWndCtrl)) {
        ::SetWindowText(hWndCtrl, value);
    }
}

} // namespace

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0);
    else
        ::SendMessage(hWndCtrl, BM_SETCHECK, (WPARAM)value, 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int iButton = 0;
    do {
        if (::SendMessage(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (value < 0 && ::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0) != 0)
                    value = iButton;
            } else {
                ::SendMessage(hWndCtrl, BM_SETCHECK, iButton == value, 0);
            }
            ++iButton;
        }
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl && !(::GetWindowLong(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) { exchangeListString(pDX, nIDC, value, LB_FINDSTRING); }

void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
    exchangeListString(pDX, nIDC, value, LB_FINDSTRINGEXACT);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessage(hWndCtrl, LB_GETCURSEL, 0, 0);
    else
        ::SendMessage(hWndCtrl, LB_SETCURSEL, (WPARAM)index, 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    exchangeComboString(pDX, nIDC, value, CB_FINDSTRING);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
    exchangeComboString(pDX, nIDC, value, CB_FINDSTRINGEXACT);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessage(hWndCtrl, CB_GETCURSEL, 0, 0);
    else
        ::SendMessage(hWndCtrl, CB_SETCURSEL, (WPARAM)index, 0);
}

void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value) {
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ::GetScrollPos(hWndCtrl, SB_CTL);
    else
        ::SetScrollPos(hWndCtrl, SB_CTL, (INT)value, TRUE);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd)
        return;
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl))
        AfxThrowNotSupportedException();
}
