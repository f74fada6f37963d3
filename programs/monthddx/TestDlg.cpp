/*
 * Exchanges two month fields with the dialog's members and holds the second to the first quarter.
 */
#include "programs/monthddx/TestDlg.h"

#include "programs/monthddx/MonthExchange.h"
#include "programs/monthddx/resource.h"

BEGIN_MESSAGE_MAP(CTestDlg, CSkeletonDlg)
END_MESSAGE_MAP()

CTestDlg::CTestDlg(CWnd* pParent) : CSkeletonDlg(IDD_MAIN_DIALOG, pParent), m_nAnyMonth(0), m_nQ1Month(0) {}

void CTestDlg::DoDataExchange(CDataExchange* pDX) {
    // A refused month throws here, so the second field is then not read.
    DDX_Month(pDX, IDC_ANY_MONTH, m_nAnyMonth);
    DDX_Month(pDX, IDC_Q1_MONTH, m_nQ1Month);
    DDV_Quarter(pDX, m_nQ1Month, 1);
}
