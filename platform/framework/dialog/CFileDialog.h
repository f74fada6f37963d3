// The common dialog that asks for a file to open or a name to save under.
//
// The dialog's window is attached to the object while it is up, as a
// CDialog's is, so a derived class's message map sees its messages; OK and
// Cancel are the common dialog's own, which checks the name before it ends.
#pragma once

#include "platform/framework/dialog/CDialog.h"
#include "platform/framework/string/CString.h"

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // The filter is pairs of a name and its patterns, each ended by '|'
    // ("Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"). The flags get
    // OFN_ENABLEHOOK and the framework's hook added.
    CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);
    ~CFileDialog() override;

    // IDOK when the user chose a file, else IDCANCEL (also when the dialog
    // could not be shown).
    int DoModal() override;

    // The full path chosen, its name, its extension and its name without the extension.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    BOOL GetReadOnlyPref() const;

    OPENFILENAME m_ofn;

protected:
    BOOL m_bOpenFileDialog;
    CString m_strFilter;
    CString m_strDefExt;
    char m_szFileTitle[64];
    char m_szFileName[260];

    void OnOK() override;
    void OnCancel() override;
};
