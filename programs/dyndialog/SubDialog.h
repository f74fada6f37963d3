// A subdialog of a CDynamicDialog: the controls of one dialog template,
// merged into the host dialog at the first selection and from then on only
// hidden and shown.
#pragma once

#include "platform/framework/afxwin.h"

class CSubDialog : public CObject {
public:
    CSubDialog(const CString& strName, UINT nIDTemplate);
    // Deletes the item records; the controls are the host's children and go with its window.
    ~CSubDialog() override;

    // Forgets the controls once the host's window, and with it theirs, is
    // gone, so that the next run of the dialog makes them again.
    void ForgetControls();

    CString m_strName;
    // The dialog template, and the name of its dialog-initialisation data.
    UINT m_nIDTemplate;
    // The template's item count, known once the controls are made.
    UINT m_nItems = 0;
    // CSubDialogItem pointers, in template order.
    CPtrList m_items{10};
    BOOL m_bCreated = FALSE;
};
