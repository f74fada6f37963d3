/*
 * Runs the about box from its dialog template, with centring decided once by the constructor's
 * flag and applied when the dialog is initialised.
 */
#include "skeleton/about/CSkeletonAboutDlg.h"

#include "skeleton/about/AboutBoxIds.h"

BEGIN_MESSAGE_MAP(CSkeletonAboutDlg, CDialog)
END_MESSAGE_MAP()

CSkeletonAboutDlg::CSkeletonAboutDlg(BOOL bCenterOverOwner)
    : CDialog(IDD_ABOUTBOX, nullptr), m_bCenterOverOwner(bCenterOverOwner) {}

void CSkeletonAboutDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CSkeletonAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_bCenterOverOwner)
        CenterWindow();
    // TRUE leaves the initial focus to the dialog manager.
    return TRUE;
}
