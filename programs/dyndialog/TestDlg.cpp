/*
 * Fills a list box with the registered subdialog names and hands the selected name to
 * SelectSubDialog, which swaps the controls shown.
 */
#include "programs/dyndialog/TestDlg.h"

#include "programs/dyndialog/resource.h"

BEGIN_MESSAGE_MAP(CTestDlg, CDialog)
ON_LBN_SELCHANGE(IDC_SUBDIALOG_LIST, OnSelchangeList)
END_MESSAGE_MAP()

CTestDlg::CTestDlg(CWnd* pParentWnd) : CDynamicDialog(IDD_DYNAMIC_TEST, pParentWnd) {}

void CTestDlg::DoDataExchange(CDataExchange* pDX) {
    CDynamicDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SUBDIALOG_LIST, m_list);
}

BOOL CTestDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches m_list to its control; the AddString calls
    // below need that window.
    CDialog::OnInitDialog();
    // The list sorts the names; nothing is selected, so the area starts empty.
    POSITION pos = m_mapSubDialogs.GetStartPosition();
    // GetNextAssoc sets pos to null after the last entry, which ends the loop.
    while (pos) {
        CString strName;
        CObject* pSubDialog = nullptr;
        m_mapSubDialogs.GetNextAssoc(pos, strName, pSubDialog);
        m_list.AddString(strName);
    }
    return TRUE;
}

void CTestDlg::OnSelchangeList() {
    const int nIndex = m_list.GetCurSel();
    if (nIndex == LB_ERR)
        return;
    CString strName;
    m_list.GetText(nIndex, strName);
    if (!strName.IsEmpty())
        SelectSubDialog(strName);
}
