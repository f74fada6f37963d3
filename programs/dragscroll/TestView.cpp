/*
 * A view created from its run-time class that paints nothing itself.
 */
#include "programs/dragscroll/TestView.h"

IMPLEMENT_DYNCREATE(CTestView, CView)

void CTestView::OnDraw(CDC*) {}
