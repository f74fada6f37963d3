// The sample dialog of dialogmode, shown modal, modeless, or modeless with a
// countdown; its text 1000 names the way it was opened.
#pragma once

#include "platform/framework/afxwin.h"

class CSampleDlg : public CDialog {
public:
    CSampleDlg(CWnd* pParentWnd = nullptr);

    // Makes the dialog modeless, owned by the main window. A modeless object
    // (m_bModeless) deletes itself when its window is gone, also when the
    // window could not be made: after FALSE it must not be touched.
    BOOL Create();

    // TRUE for an object made with new whose window is made with Create.
    BOOL m_bModeless;
    // "Modal", "Modeless" or "Modeless and Timed".
    CString m_strMode;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;
    void OnOK() override;
    void OnCancel() override;

    DECLARE_MESSAGE_MAP()
};
