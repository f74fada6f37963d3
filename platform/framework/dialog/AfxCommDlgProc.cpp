#include "platform/framework/dialog/AfxCommDlgProc.h"

#include "platform/framework/dialog/CDialog.h"

UINT AfxCommDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG)
        return 0;
    return UINT(AfxDlgProc(hWnd, message, wParam, lParam));
}
