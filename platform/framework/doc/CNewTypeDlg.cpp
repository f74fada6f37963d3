/*
 * Lists the given templates by name and turns the line picked back into its template. OK and a
 * double click both end in OnOK, and m_pSelectedTemplate stays null until a valid pick.
 */
#include "platform/framework/doc/CNewTypeDlg.h"
#include "platform/framework/afxres.h"

#include "platform/framework/doc/CDocTemplate.h"

BEGIN_MESSAGE_MAP(CNewTypeDlg, CDialog)
ON_CONTROL(LBN_DBLCLK, AFX_IDC_LISTBOX, OnListDoubleClick)
END_MESSAGE_MAP()

CNewTypeDlg::CNewTypeDlg(const std::vector<CDocTemplate*>& templates, CWnd* pParent)
    : CDialog(AFX_IDD_NEWTYPEDLG, pParent), m_pSelectedTemplate(nullptr), m_templates(templates) {}

BOOL CNewTypeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The list holds the names in the templates' order, so a line's index is its template's.
    for (CDocTemplate* pTemplate : m_templates) {
        CString name;
        pTemplate->GetDocString(name, CDocTemplate::fileNewName);
        // An empty name still adds its line, which keeps the indexes matched; a sorted list box
        // would break them.
        SendDlgItemMessage(AFX_IDC_LISTBOX, LB_ADDSTRING, 0, user::paramFromPointer((LPCSTR)name));
    }
    SendDlgItemMessage(AFX_IDC_LISTBOX, LB_SETCURSEL, 0, 0);
    return TRUE;
}

void CNewTypeDlg::OnOK() {
    // LB_GETCURSEL answers -1 when no line is selected.
    const LRESULT nSelected = SendDlgItemMessage(AFX_IDC_LISTBOX, LB_GETCURSEL, 0, 0);
    if (nSelected < 0 || nSelected >= (LRESULT)m_templates.size())
        return; // nothing picked: the dialog stays
    m_pSelectedTemplate = m_templates[(size_t)nSelected];
    CDialog::OnOK();
}

void CNewTypeDlg::OnListDoubleClick() { OnOK(); }
