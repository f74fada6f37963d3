#include "platform/framework/window/AfxWindowText.h"

#include "platform/framework/core/ApiCount.h"

#include <algorithm>

CString AfxGetWindowText(HWND hWnd) {
    CString text;
    const int nLen = afx::apiCount(::GetWindowTextLength(hWnd));
    // The buffer size is sent unsigned: one more than the longest text still
    // fits, where the signed count of GetWindowText would cut the last one.
    const LRESULT nCopied =
        ::SendMessage(hWnd, WM_GETTEXT, (WPARAM)(nLen + 1), user::paramFromPointer(text.GetBuffer(nLen)));
    text.ReleaseBuffer((int)std::clamp<LRESULT>(nCopied, 0, nLen));
    return text;
}
