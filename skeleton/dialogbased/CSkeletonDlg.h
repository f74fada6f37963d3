// The main dialog of the dialog-based programs, as the skeleton makes it.
//
// It loads the program's icon, centres itself on the screen, appends the
// About item (string IDS_ABOUTBOX, command IDM_ABOUTBOX of SkeletonIds.h) to
// its system menu and opens the about box for it, and paints its icon while it is minimised. A program's
// CTestDlg derives from it and adds its technique: its members, its message
// map entries (whose base map is this class's), its data exchange and what
// its OnInitDialog does after calling this one.
#pragma once

#include "platform/framework/afxwin.h"

class CSkeletonDlg : public CDialog {
public:
    // bAboutItem FALSE: a program without an about box; its system menu
    // keeps only the system's entries.
    CSkeletonDlg(UINT nIDTemplate, CWnd* pParent = nullptr, BOOL bAboutItem = TRUE);

    BOOL OnInitDialog() override;

    // Where an icon of iconExtent pixels starts when centred in extent pixels:
    // (extent - iconExtent + 1) / 2 in signed 16-bit arithmetic, the
    // division truncating toward zero.
    static INT IconOffset(INT extent, INT iconExtent);

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

protected:
    HICON m_hIcon;

    DECLARE_MESSAGE_MAP()

private:
    void AppendAboutItem();

    BOOL m_bAboutItem;
};
