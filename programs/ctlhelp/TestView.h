// The view of ctlhelp: one line at its top left that tells the user what to
// do, in the DC's own font and colours.
#pragma once

#include "programs/ctlhelp/TestDoc.h"

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    CTestDoc* GetDocument() const { return static_cast<CTestDoc*>(m_pDocument); }

    void OnDraw(CDC* pDC) override;

protected:
    CTestView() = default;
};
