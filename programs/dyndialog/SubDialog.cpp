/*
 * Frees a subdialog's item records and resets its state, leaving the record itself reusable.
 */
#include "programs/dyndialog/SubDialog.h"

#include "programs/dyndialog/SubDialogItem.h"

CSubDialog::CSubDialog(const CString& strName, UINT nIDTemplate) : m_strName(strName), m_nIDTemplate(nIDTemplate) {}

CSubDialog::~CSubDialog() { ForgetControls(); }

void CSubDialog::ForgetControls() {
    // The items are deleted one by one because CPtrList frees only its own nodes.
    for (POSITION pos = m_items.GetHeadPosition(); pos;)
        delete static_cast<CSubDialogItem*>(m_items.GetNext(pos));
    m_items.RemoveAll();
    m_nItems = 0;
    m_bCreated = FALSE;
}
