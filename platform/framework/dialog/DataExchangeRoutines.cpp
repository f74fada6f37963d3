#include "platform/framework/dialog/DataExchangeRoutines.h"

#include "platform/framework/afxres.h"
#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/dialog/CDataExchange.h"
#include "platform/framework/exceptions/CNotSupportedException.h"
#include "platform/framework/string/AfxFormatString.h"
#include "platform/framework/window/AfxWindowText.h"
#include "platform/framework/window/CWnd.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

// EM_LIMITTEXT of the edit control.
constexpr UINT editLimitText = WM_USER + 21;

// Blanks, an optional sign (only where allowed), digits and blanks again:
// anything else, or a value beyond [minValue, maxValue], is refused.
bool parseInteger(LPCSTR text, bool allowSign, int64_t minValue, int64_t maxValue, int64_t& result) {
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') {
        if (!allowSign && *p == '-')
            return false;
        negative = *p == '-';
        ++p;
    }
    if (!std::isdigit((unsigned char)*p))
        return false;
    int64_t value = 0;
    for (; std::isdigit((unsigned char)*p); ++p) {
        value = value * 10 + (*p - '0');
        if (value > maxValue + 1) // keeps the arithmetic far from overflow
            return false;
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p != '\0')
        return false;
    if (negative)
        value = -value;
    if (value < minValue || value > maxValue)
        return false;
    result = value;
    return true;
}

[[noreturn]] void failParse(CDataExchange* pDX, UINT nIDPrompt) {
    AfxMessageBox(nIDPrompt, MB_ICONEXCLAMATION);
    pDX->Fail();
}

void exchangeInteger(CDataExchange* pDX, int nIDC, int64_t& value, bool isSigned, int64_t minValue, int64_t maxValue) {
    const HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        int64_t parsed = 0;
        if (!parseInteger(AfxGetWindowText(hWndCtrl), isSigned, minValue, maxValue, parsed))
            failParse(pDX, AFX_IDP_PARSE_INT);
        value = parsed;
    } else {
        char text[32];
        std::snprintf(text, sizeof(text), "%lld", (long long)value);
        ::SetWindowText(hWndCtrl, text);
    }
}

[[noreturn]] void failRange(CDataExchange* pDX, LPCSTR minText, LPCSTR maxText) {
    CString prompt;
    AfxFormatString2(prompt, AFX_IDP_PARSE_INT_RANGE, minText, maxText);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, AFX_IDP_PARSE_INT_RANGE);
    pDX->Fail();
}

void validateRange(CDataExchange* pDX, int64_t value, int64_t minVal, int64_t maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    char minText[32], maxText[32];
    std::snprintf(minText, sizeof(minText), "%lld", (long long)minVal);
    std::snprintf(maxText, sizeof(maxText), "%lld", (long long)maxVal);
    failRange(pDX, minText, maxText);
}

} // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    const HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = AfxGetWindowText(hWndCtrl);
    else
        ::SetWindowText(hWndCtrl, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    // The platform's int is 16 bits wide.
    int64_t wide = value;
    exchangeInteger(pDX, nIDC, wide, true, std::numeric_limits<INT>::min(), std::numeric_limits<INT>::max());
    value = (int)wide;
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    int64_t wide = value;
    exchangeInteger(pDX, nIDC, wide, false, 0, std::numeric_limits<UINT>::max());
    value = (UINT)wide;
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
    int64_t wide = value;
    exchangeInteger(pDX, nIDC, wide, true, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max());
    value = (long)wide;
}

void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) {
    int64_t wide = value;
    exchangeInteger(pDX, nIDC, wide, false, 0, std::numeric_limits<DWORD>::max());
    value = (DWORD)wide;
}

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
    // The group runs from the first button to the next control that starts a group.
    int iButton = 0;
    do {
        if (::SendMessage(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0) != 0)
                    value = iButton;
            } else {
                ::SendMessage(hWndCtrl, BM_SETCHECK, iButton == value, 0);
            }
            ++iButton;
        }
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl && !(::GetWindowLong(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd)
        return;
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl))
        AfxThrowNotSupportedException();
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) { validateRange(pDX, value, minVal, maxVal); }

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    validateRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
    validateRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
    validateRange(pDX, value, minVal, maxVal);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() <= nChars)
            return;
        char countText[16];
        std::snprintf(countText, sizeof(countText), "%d", nChars);
        CString prompt;
        AfxFormatString1(prompt, AFX_IDP_PARSE_STRING_SIZE, countText);
        AfxMessageBox(prompt, MB_ICONEXCLAMATION, AFX_IDP_PARSE_STRING_SIZE);
        pDX->Fail();
    } else if (pDX->m_hWndLastControl && pDX->m_bEditLastControl) {
        ::SendMessage(pDX->m_hWndLastControl, editLimitText, (WPARAM)nChars, 0);
    }
}
