#include "programs/viewstatus/TestView.h"

#include "programs/viewstatus/resource.h"

IMPLEMENT_DYNCREATE(CTestView, CView)

BEGIN_MESSAGE_MAP(CTestView, CView)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CTestView::OnDraw(CDC*) {}

// No capture is taken: a button released outside the view leaves "Mouse Down!".
void CTestView::OnLButtonDown(UINT, CPoint) { ShowInFrame(IDS_MOUSEDOWN); }

void CTestView::OnLButtonUp(UINT, CPoint) { ShowInFrame(IDS_IDLEING); }

void CTestView::ShowInFrame(UINT nIDString) {
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SendMessage(WM_SETMESSAGESTRING, nIDString, 0);
}
