/*
 * Adds typed lines to a list box and hangs a heap copy of the linked text on each line as its item
 * data. Selecting a line copies both texts back into the fields, and destroying the dialog frees
 * the copies while the list box still exists.
 */
#include "programs/itemdata/TestDlg.h"

#include "programs/itemdata/resource.h"

BEGIN_MESSAGE_MAP(CTestDlg, CSkeletonDlg)
ON_BN_CLICKED(IDC_ADD, OnAdd)
ON_LBN_SELCHANGE(IDC_LIST, OnSelchangeList)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CTestDlg::CTestDlg(CWnd* pParent) : CSkeletonDlg(IDD_MAIN_DIALOG, pParent) {}

void CTestDlg::DoDataExchange(CDataExchange* pDX) {
    CSkeletonDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Text(pDX, IDC_LINKED_TEXT, m_strLinkedText);
    DDX_Text(pDX, IDC_ITEM_TEXT, m_strItemText);
}

void CTestDlg::OnAdd() {
    UpdateData(TRUE);
    if (m_strItemText.IsEmpty())
        return;
    // A sorted list may insert the line anywhere, so the linked text must go to the index returned
    // here; a negative result means that no line was added.
    const int nIndex = m_list.AddString(m_strItemText);
    if (nIndex >= 0) {
        CString* pLinked = new CString(m_strLinkedText);
        // Refused, the text belongs to no line, and nothing else would free it.
        if (m_list.SetItemDataPtr(nIndex, pLinked) == LB_ERR)
            delete pLinked;
    }
    m_strItemText.Empty();
    m_strLinkedText.Empty();
    UpdateData(FALSE);
}

void CTestDlg::OnSelchangeList() {
    const int nIndex = m_list.GetCurSel();
    if (nIndex == LB_ERR)
        return;
    m_list.GetText(nIndex, m_strItemText);
    const CString* pLinked = static_cast<const CString*>(m_list.GetItemDataPtr(nIndex));
    // A line whose item data is null has no linked text, so the field is emptied rather than left
    // showing the previous line's.
    if (pLinked)
        m_strLinkedText = *pLinked;
    else
        m_strLinkedText.Empty();
    UpdateData(FALSE);
}

void CTestDlg::OnDestroy() {
    // The list box outlives this message by a little: no line may point at
    // a text freed here.
    if (m_list.m_hWnd) {
        for (int nIndex = m_list.GetCount() - 1; nIndex >= 0; --nIndex) {
            delete static_cast<CString*>(m_list.GetItemDataPtr(nIndex));
            m_list.SetItemData(nIndex, 0);
        }
    }
    CSkeletonDlg::OnDestroy();
}
