#include "platform/framework/dialog/CFontDialog.h"

#include "platform/framework/dialog/AfxCommDlgProc.h"
#include "platform/framework/gdi/CDC.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

CFontDialog::CFontDialog(LPLOGFONT lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CDialog((LPCSTR) nullptr, pParentWnd) {
    std::memset(&m_cf, 0, sizeof m_cf);
    std::memset(&m_lf, 0, sizeof m_lf);
    std::memset(m_szStyleName, 0, sizeof m_szStyleName);
    m_cf.lStructSize = sizeof m_cf;
    m_cf.lpszStyle = m_szStyleName;
    m_cf.Flags = dwFlags | CF_ENABLEHOOK;
    m_cf.lpfnHook = AfxCommDlgProc;
    if (lplfInitial) {
        m_cf.lpLogFont = lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    } else {
        m_cf.lpLogFont = &m_lf;
    }
    if (pdcPrinter) {
        m_cf.hDC = pdcPrinter->GetSafeHdc();
        m_cf.Flags |= CF_PRINTERFONTS;
    }
}

int CFontDialog::DoModal() {
    if (m_hWnd)
        return IDCANCEL;
    return RunModal([this](HWND hWndOwner) {
        m_cf.hwndOwner = hWndOwner;
        if (!::ChooseFont(&m_cf))
            return IDCANCEL;
        // The choice is kept whichever LOGFONT the dialog wrote.
        if (m_cf.lpLogFont != &m_lf)
            m_lf = *m_cf.lpLogFont;
        return IDOK;
    });
}

void CFontDialog::OnOK() { Default(); }

void CFontDialog::OnCancel() { Default(); }

void CFontDialog::GetCurrentFont(LPLOGFONT lplf) const {
    if (lplf)
        *lplf = m_lf;
}

CString CFontDialog::GetFaceName() const { return CString(m_lf.lfFaceName); }
CString CFontDialog::GetStyleName() const { return CString(m_szStyleName); }
int CFontDialog::GetSize() const { return m_cf.iPointSize; }
COLORREF CFontDialog::GetColor() const { return m_cf.rgbColors; }
int CFontDialog::GetWeight() const { return m_lf.lfWeight; }
BOOL CFontDialog::IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }
BOOL CFontDialog::IsUnderline() const { return m_lf.lfUnderline != 0; }
BOOL CFontDialog::IsBold() const { return m_lf.lfWeight >= FW_BOLD; }
BOOL CFontDialog::IsItalic() const { return m_lf.lfItalic != 0; }
