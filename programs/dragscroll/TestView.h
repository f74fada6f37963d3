// The view of dragscroll: the skeleton's view of the empty document, which
// draws nothing over its background.
#pragma once

#include "programs/dragscroll/TestDoc.h"

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    CTestDoc* GetDocument() const { return static_cast<CTestDoc*>(m_pDocument); }

    void OnDraw(CDC* pDC) override;

protected:
    CTestView() = default;
};
