// The view of backdrop: the skeleton's view of the empty document, which
// draws nothing over its background.
#pragma once

#include "programs/backdrop/TestDoc.h"

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    CTestDoc* GetDocument() const;

    void OnDraw(CDC* pDC) override;

protected:
    CTestView() = default;
};
