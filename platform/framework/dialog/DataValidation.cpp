// The validation routines: ranges of numbers and the length of a text.
#include "platform/framework/afxres.h"
#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/dialog/CDataExchange.h"
#include "platform/framework/dialog/DataExchangeRoutines.h"
#include "platform/framework/string/AfxFormatString.h"
#include "platform/os/windows.h"

#include <cinttypes>
#include <cstdio>

namespace {

// Common end of both range checks. The bounds arrive as text because they replace %1 and %2 in the
// prompt; the prompt's number also serves as the message's help context. Fail does not return.
[[noreturn]] void failRange(CDataExchange* pDX, UINT nIDPrompt, LPCSTR minText, LPCSTR maxText) {
    CString prompt;
    AfxFormatString2(prompt, nIDPrompt, minText, maxText);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nIDPrompt);
    pDX->Fail();
}

// Taking every integer type as 64 bits keeps comparisons free of sign trouble: a DWORD of
// 4294967295 stays above 0 instead of turning into -1. When loading, nothing is compared, so a
// member that starts out of range is still displayed without a message.
void validateInteger(CDataExchange* pDX, int64_t value, int64_t minVal, int64_t maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    char minText[32], maxText[32];
    std::snprintf(minText, sizeof minText, "%" PRId64, minVal);
    std::snprintf(maxText, sizeof maxText, "%" PRId64, maxVal);
    failRange(pDX, AFX_IDP_PARSE_INT_RANGE, minText, maxText);
}

// The bounds appear in the message with the type's significant digits and
// no more than they need.
void validateFloat(CDataExchange* pDX, double value, double minVal, double maxVal, int nDigits) {
    // The test asks whether the value is inside, not outside: a not-a-number fails both
    // comparisons and is therefore refused.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    // At 15 digits the longest text is 22 characters, such as a negative number with a three-digit
    // exponent, so 32 are enough.
    char minText[32], maxText[32];
    std::snprintf(minText, sizeof minText, "%.*g", nDigits, minVal);
    std::snprintf(maxText, sizeof maxText, "%.*g", nDigits, maxVal);
    failRange(pDX, AFX_IDP_PARSE_REAL_RANGE, minText, maxText);
}

} // namespace

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    validateInteger(pDX, value, minVal, maxVal);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    validateInteger(pDX, value, minVal, maxVal);
}

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
    validateInteger(pDX, value, minVal, maxVal);
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
    validateInteger(pDX, value, minVal, maxVal);
}

void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
    validateInteger(pDX, value, minVal, maxVal);
}

// Widening a float is exact, so a value equal to its bound still passes; six digits then show a
// bound of 0.1f as "0.1".
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal) {
    validateFloat(pDX, value, minVal, maxVal, 6);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal) {
    validateFloat(pDX, value, minVal, maxVal, 15);
}

// Loading relies on the control that the preceding exchange left in pDX, so this call must
// directly follow the DDX_Text of the same variable; a control that is not an edit gets no limit.
// The limit restrains typing but does not shorten text set by the program, which is why saving
// checks the length again. With nChars 5, five characters pass and six are refused.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() <= nChars)
            return;
        char countText[16];
        std::snprintf(countText, sizeof countText, "%d", nChars);
        CString prompt;
        AfxFormatString1(prompt, AFX_IDP_PARSE_STRING_SIZE, countText);
        AfxMessageBox(prompt, MB_ICONEXCLAMATION, AFX_IDP_PARSE_STRING_SIZE);
        pDX->Fail();
    } else if (pDX->m_hWndLastControl && pDX->m_bEditLastControl) {
        ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, (WPARAM)nChars, 0);
    }
}
