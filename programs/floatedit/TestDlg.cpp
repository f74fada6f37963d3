#include "programs/floatedit/TestDlg.h"

#include "programs/floatedit/DecimalText.h"
#include "programs/floatedit/resource.h"

#include <cmath>

BEGIN_MESSAGE_MAP(CTestDlg, CSkeletonDlg)
ON_BN_CLICKED(IDC_ADD, OnAdd)
END_MESSAGE_MAP()

// floatedit has no about box, so its system menu keeps the system's items.
CTestDlg::CTestDlg(CWnd* pParent) : CSkeletonDlg(IDD_MAIN_DIALOG, pParent, FALSE), m_sum(0.0f) {}

BOOL CTestDlg::OnInitDialog() {
    CSkeletonDlg::OnInitDialog();
    m_edit1.SubclassDlgItem(IDC_EDIT1, this);
    m_edit2.SubclassDlgItem(IDC_EDIT2, this);
    return TRUE;
}

void CTestDlg::DoDataExchange(CDataExchange* pDX) {
    CSkeletonDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SUM, m_sum);
}

void CTestDlg::OnAdd() {
    const float a = m_edit1;
    const float b = m_edit2;
    // A float cannot hold a number beyond its range, and a sum field showing
    // one would never read back, leaving "Done" refused for good. So such a
    // number is refused where it stands, and the sum keeps its last value.
    if (!std::isfinite(a)) {
        RefuseNumber(&m_edit1);
        return;
    }
    if (!std::isfinite(b)) {
        RefuseNumber(&m_edit2);
        return;
    }
    const float sum = floatedit::narrowToFloat((double)a + (double)b);
    if (!std::isfinite(sum)) {
        RefuseNumber((CEdit*)GetDlgItem(IDC_SUM));
        return;
    }
    m_sum = sum;
    UpdateData(FALSE);
}

// As the framework's exchange refuses a number: its message, then the
// field with the focus and all its text selected.
void CTestDlg::RefuseNumber(CEdit* pField) {
    AfxMessageBox(AFX_IDP_PARSE_REAL, MB_ICONEXCLAMATION);
    if (!pField)
        return;
    GotoDlgCtrl(pField);
    pField->SetSel(0, -1);
}
