#include "programs/dialogapp/TestDlg.h"

#include "programs/dialogapp/resource.h"

BEGIN_MESSAGE_MAP(CTestDlg, CSkeletonDlg)
END_MESSAGE_MAP()

CTestDlg::CTestDlg(CWnd* pParent) : CSkeletonDlg(IDD_MAIN_DIALOG, pParent) {}

// The dialog has no data of its own to exchange.
void CTestDlg::DoDataExchange(CDataExchange*) {}
