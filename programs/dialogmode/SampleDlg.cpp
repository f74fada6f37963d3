#include "programs/dialogmode/SampleDlg.h"

#include "programs/dialogmode/MainFrame.h"
#include "programs/dialogmode/resource.h"

BEGIN_MESSAGE_MAP(CSampleDlg, CDialog)
END_MESSAGE_MAP()

CSampleDlg::CSampleDlg(CWnd* pParentWnd) : CDialog(IDD_SAMPLE_DIALOG, pParentWnd), m_bModeless(FALSE) {}

BOOL CSampleDlg::Create() { return CDialog::Create(MAKEINTRESOURCE(IDD_SAMPLE_DIALOG), nullptr); }

void CSampleDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MODE, m_strMode);
}

void CSampleDlg::PostNcDestroy() {
    CDialog::PostNcDestroy();
    if (!m_bModeless)
        return;
    // However the window went, a countdown that runs for it ends before the
    // object goes, so that no later tick reaches it.
    if (auto* pFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        pFrame->OnSampleDialogGone(this);
    delete this;
}

void CSampleDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (m_bModeless)
        DestroyWindow();
    else
        CDialog::OnOK();
}

void CSampleDlg::OnCancel() {
    if (m_bModeless)
        DestroyWindow();
    else
        CDialog::OnCancel();
}
