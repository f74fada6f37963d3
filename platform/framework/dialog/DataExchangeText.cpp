// DDX_Text: a control's text and a string or a number.
#include "platform/framework/afxres.h"
#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/dialog/CDataExchange.h"
#include "platform/framework/dialog/DataExchangeRoutines.h"
#include "platform/framework/dialog/NumberText.h"
#include "platform/framework/window/AfxWindowText.h"

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// The first characters of the control's text, as far as a number is read.
std::string numberText(HWND hWndCtrl) {
    // The extra character holds the terminating zero. The buffer starts zeroed, so a control that
    // yields no text reads as an empty string, which the parsers refuse.
    char text[afx::kMaxNumberTextLength + 1] = {};
    ::GetWindowText(hWndCtrl, text, (INT)sizeof text);
    return text;
}

// Callers store the parsed value right after this call without an else, so it must not return:
// Fail has to leave the exchange. The message comes first for the same reason.
[[noreturn]] void refuse(CDataExchange* pDX, UINT nIDPrompt) {
    AfxMessageBox(nIDPrompt, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// Works in 64 bits, which hold both the negative long values and the upper half of DWORD. The
// variable keeps its old value when the text is refused.
template <class T> void exchangeInteger(CDataExchange* pDX, int nIDC, T& value, int64_t minValue, int64_t maxValue) {
    const HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        int64_t parsed = 0;
        // A lower bound of zero also forbids the minus sign itself, so "-0" is refused for a UINT
        // but read as 0 for an int.
        if (!afx::parseIntegerText(numberText(hWndCtrl).c_str(), minValue < 0, minValue, maxValue, parsed))
            refuse(pDX, AFX_IDP_PARSE_INT);
        value = (T)parsed;
    } else {
        char text[32];
        // Widening first lets one format serve all the types: a BYTE of 65 is written as "65", not
        // as the letter A.
        std::snprintf(text, sizeof text, "%" PRId64, (int64_t)value);
        ::SetWindowText(hWndCtrl, text);
    }
}

// A value that the variable's type cannot hold (a float beyond its range)
// is refused like a text that is no number, so that infinity never
// reaches the variable.
template <class T> void exchangeFloat(CDataExchange* pDX, int nIDC, T& value, int nDigits) {
    const HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double parsed = 0;
        // The range is tested on the double, before the narrowing cast: "1e39" parses but is too
        // large for a float. The size test skips this step for double variables.
        if (!afx::parseFloatText(numberText(hWndCtrl).c_str(), parsed) ||
            (sizeof(T) == sizeof(float) && !afx::fitsFloat(parsed)))
            refuse(pDX, AFX_IDP_PARSE_REAL);
        value = (T)parsed;
    } else {
        ::SetWindowText(hWndCtrl, afx::formatFloatText(value, nDigits).c_str());
    }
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
    // The bounds come from the platform's INT, so 40000 is refused here though the UINT form takes
    // it.
    exchangeInteger(pDX, nIDC, value, std::numeric_limits<INT>::min(), std::numeric_limits<INT>::max());
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    exchangeInteger(pDX, nIDC, value, 0, std::numeric_limits<UINT>::max());
}

void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) {
    exchangeInteger(pDX, nIDC, value, 0, std::numeric_limits<BYTE>::max());
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
    exchangeInteger(pDX, nIDC, value, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max());
}

void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) {
    exchangeInteger(pDX, nIDC, value, 0, std::numeric_limits<DWORD>::max());
}

// Six digits hide the noise of widening to double: 0.1f appears as "0.1", where 15 digits would
// give "0.100000001490116".
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { exchangeFloat(pDX, nIDC, value, 6); }

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { exchangeFloat(pDX, nIDC, value, 15); }
