/*
 * Implements a view the framework can create at run time; it draws nothing.
 */
#include "programs/statusfont/TestView.h"

IMPLEMENT_DYNCREATE(CTestView, CView)

void CTestView::OnDraw(CDC*) {}
