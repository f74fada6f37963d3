/*
 * Defines the runtime class for creating views, whose drawing is empty.
 */
#include "programs/backdrop/TestView.h"

IMPLEMENT_DYNCREATE(CTestView, CView)

CTestDoc* CTestView::GetDocument() const { return static_cast<CTestDoc*>(m_pDocument); }

void CTestView::OnDraw(CDC*) {}
