// The skeleton's about box: template IDD_ABOUTBOX with the program's icon,
// its recipe line and the maker line, closed by OK, Escape or Close. It
// exchanges no data. Each document/view program's CAboutDlg derives from it
// (and adds its technique, where it has one); the dialog-based main dialog
// opens it from its system menu.
#pragma once

#include "platform/framework/afxwin.h"

class CSkeletonAboutDlg : public CDialog {
public:
    // bCenterOverOwner: the dialog-based programs open the box centred over
    // their main dialog; the document/view programs leave it where the
    // template puts it.
    explicit CSkeletonAboutDlg(BOOL bCenterOverOwner);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bCenterOverOwner;
};
