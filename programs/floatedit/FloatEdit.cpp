#include "programs/floatedit/FloatEdit.h"

#include "programs/floatedit/DecimalText.h"

BEGIN_MESSAGE_MAP(CFloatEdit, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

namespace {

constexpr UINT kDecimalPoint = '.';

bool isDecimalDigit(UINT nChar) { return nChar >= '0' && nChar <= '9'; }

} // namespace

void CFloatEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // A second point is refused even when the first is selected and the
    // new one would replace it.
    if (nChar == kDecimalPoint) {
        CString text;
        GetWindowText(text);
        if (text.Find('.') != -1) {
            ::MessageBeep(0xFFFF);
            return;
        }
    }
    if (isDecimalDigit(nChar) || nChar == kDecimalPoint || nChar < 0x20) {
        CWnd::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    ::MessageBeep(0xFFFF);
}

float CFloatEdit::GetValue() const {
    CString text;
    GetWindowText(text);
    return floatedit::narrowToFloat(floatedit::leadingDecimal(text));
}
