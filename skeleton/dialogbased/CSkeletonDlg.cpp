#include "skeleton/dialogbased/CSkeletonDlg.h"

#include "skeleton/about/CSkeletonAboutDlg.h"
#include "skeleton/dialogbased/SkeletonIds.h"

BEGIN_MESSAGE_MAP(CSkeletonDlg, CDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

CSkeletonDlg::CSkeletonDlg(UINT nIDTemplate, CWnd* pParent, BOOL bAboutItem)
    : CDialog(nIDTemplate, pParent), m_bAboutItem(bAboutItem) {
    // The icon belongs to the program's resources, which the system frees with the program.
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

BOOL CSkeletonDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The main dialog has no owner, so it is centred on the screen.
    CenterWindow();
    if (m_bAboutItem)
        AppendAboutItem();
    return TRUE;
}

void CSkeletonDlg::AppendAboutItem() {
    CMenu* pSysMenu = GetSystemMenu(FALSE);
    CString strAboutMenu;
    strAboutMenu.LoadString(IDS_ABOUTBOX);
    if (pSysMenu && !strAboutMenu.IsEmpty()) {
        pSysMenu->AppendMenu(MF_SEPARATOR);
        pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
    }
}

void CSkeletonDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // The low four bits of a system command are the system's own.
    if (m_bAboutItem && (nID & 0xFFF0) == IDM_ABOUTBOX) {
        CSkeletonAboutDlg dlgAbout(TRUE);
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

INT CSkeletonDlg::IconOffset(INT extent, INT iconExtent) {
    const INT leftover = (INT)(extent - iconExtent + 1);
    return (INT)(leftover / 2);
}

void CSkeletonDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, (WPARAM)dc.GetSafeHdc(), 0);
    const INT cxIcon = (INT)::GetSystemMetrics(SM_CXICON);
    const INT cyIcon = (INT)::GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    const INT x = IconOffset((INT)rect.Width(), cxIcon);
    const INT y = IconOffset((INT)rect.Height(), cyIcon);
    dc.DrawIcon(x, y, m_hIcon);
}

// The minimised dialog is dragged with its icon as the cursor.
HCURSOR CSkeletonDlg::OnQueryDragIcon() { return (HCURSOR)m_hIcon; }
