/*
 * Paints one fixed hint at the view's origin on each redraw.
 */
#include "programs/ctlhelp/TestView.h"

IMPLEMENT_DYNCREATE(CTestView, CView)

void CTestView::OnDraw(CDC* pDC) {
    const CString hint("Pass the mouse over the controls in the About dialog");
    pDC->TextOut(0, 0, hint);
}
