#include "programs/viewstatus/TestView.h"

IMPLEMENT_DYNCREATE(CTestView, CView)

void CTestView::OnDraw(CDC*) {}
