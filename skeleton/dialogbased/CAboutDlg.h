// The about box: template IDD_ABOUTBOX with the program's icon, its title line and
// the maker line, closed by OK, Escape or Close. It exchanges no data.
#pragma once

#include "platform/framework/afxwin.h"

class CAboutDlg : public CDialog {
public:
    // bCenterOverOwner: the dialog-based programs open the box centred over
    // their main dialog; the document/view programs leave it where the
    // template puts it.
    explicit CAboutDlg(BOOL bCenterOverOwner = TRUE);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bCenterOverOwner;
};
