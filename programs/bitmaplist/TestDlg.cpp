#include "programs/bitmaplist/TestDlg.h"

#include "programs/bitmaplist/resource.h"

BEGIN_MESSAGE_MAP(CTestDlg, CSkeletonDlg)
ON_BN_CLICKED(IDC_ADD, OnAdd)
END_MESSAGE_MAP()

CTestDlg::CTestDlg(CWnd* pParent) : CSkeletonDlg(IDD_MAIN_DIALOG, pParent), m_nMark(0) {}

void CTestDlg::DoDataExchange(CDataExchange* pDX) {
    CSkeletonDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ITEM_TEXT, m_edit);
    DDX_Radio(pDX, IDC_CHECKMARK, m_nMark);
    DDX_Text(pDX, IDC_ITEM_TEXT, m_strItem);
}

BOOL CTestDlg::OnInitDialog() {
    CSkeletonDlg::OnInitDialog();
    // From here on the list's owner-draw messages reach m_bmpList.
    m_bmpList.SubclassDlgItem(IDC_LIST, this);
    return TRUE;
}

void CTestDlg::OnAdd() {
    if (!UpdateData(TRUE))
        return;
    const UINT nBitmapID = m_nMark == 0 ? IDB_CHECKMARK : IDB_XMARK;
    if (m_strItem.IsEmpty())
        return;
    m_bmpList.AddItem(m_strItem, nBitmapID);
    // The whole text selected, so that the next one typed replaces it.
    m_edit.SetSel(0, -1, FALSE);
    m_edit.SetFocus();
}
