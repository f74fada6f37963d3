/*
 * A view created from its run-time class; its OnDraw paints nothing.
 */
#include "programs/drawdibview/DibView.h"

IMPLEMENT_DYNCREATE(CDibView, CView)

void CDibView::OnDraw(CDC*) {}
