/*
 * Runs the about box from its dialog template; the constructor stores the centring choice, which
 * OnInitDialog applies after the base's initialisation.
 */
#include "skeleton/dialogbased/CAboutDlg.h"

#include "skeleton/dialogbased/SkeletonIds.h"

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(BOOL bCenterOverOwner) : CDialog(IDD_ABOUTBOX, nullptr), m_bCenterOverOwner(bCenterOverOwner) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_bCenterOverOwner)
        CenterWindow();
    // TRUE leaves the initial focus to the dialog manager.
    return TRUE;
}
