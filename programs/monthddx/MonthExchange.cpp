/*
 * Converts between month abbreviations in edit controls and month numbers, and checks a number
 * against a quarter. A refused text or month ends in Fail, which throws, so no statement after it
 * runs and DDX_Month leaves its value untouched.
 */
#include "programs/monthddx/MonthExchange.h"

namespace {

constexpr int kMonths = 12;

const char* const monthNames[kMonths] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

CWnd* monthControl(CDataExchange* pDX, int nIDC) {
    CWnd* pWnd = pDX->m_pDlgWnd ? pDX->m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    // The exchange cannot go on without its control, as the framework's own
    // routines say.
    if (!pWnd)
        AfxThrowNotSupportedException();
    return pWnd;
}

// The month whose abbreviation the text is, or 0.
int monthNamed(const CString& text) {
    for (int i = 0; i < kMonths; ++i)
        if (::lstrcmp(text, monthNames[i]) == 0)
            return i + 1;
    return 0;
}

} // namespace

void DDX_Month(CDataExchange* pDX, int nIDC, int& value) {
    CWnd* pWnd = monthControl(pDX, nIDC);
    if (!pDX->m_bSaveAndValidate) {
        if (value >= 1 && value <= kMonths)
            pWnd->SetWindowText(monthNames[value - 1]);
        return;
    }
    CString text;
    const int nLength = pWnd->GetWindowTextLength();
    // An empty field skips the read; the empty text then matches no month and is refused below.
    if (nLength > 0) {
        LPSTR buffer = text.GetBufferSetLength(nLength);
        // The count includes the terminating null, so nLength + 1 is needed to read the last
        // character.
        pWnd->GetWindowText(buffer, nLength + 1);
        ::AnsiUpper(buffer);
        text.ReleaseBuffer();
    }
    const int month = monthNamed(text);
    if (month == 0) {
        pDX->m_pDlgWnd->MessageBox("Please enter a valid month\nJAN, FEB, etc.", nullptr, MB_OK);
        // This must precede Fail, which uses the control noted here to set the focus.
        pDX->PrepareEditCtrl(nIDC);
        pDX->Fail();
    }
    value = month;
}

bool MonthInQuarter(int month, int quarter) {
    if (month < 1 || month > kMonths || quarter < 1 || quarter > 4)
        return false;
    // Integer division groups the months by three: March gives (3 - 1) / 3 = 0, quarter 1, and
    // April gives (4 - 1) / 3 = 1, quarter 2.
    return (month - 1) / 3 == quarter - 1;
}

void DDV_Quarter(CDataExchange* pDX, int value, int nQuarter) {
    if (!pDX->m_bSaveAndValidate || MonthInQuarter(value, nQuarter))
        return;
    pDX->m_pDlgWnd->MessageBox("Month is not in the correct quarter", nullptr, MB_OK);
    pDX->Fail();
}
