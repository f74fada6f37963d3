// The view of PICTOREL: the skeleton's view of the empty document, which
// draws nothing over its background.
#pragma once

#include "programs/PICTOREL/DibDoc.h"

class CDibView : public CView {
    DECLARE_DYNCREATE(CDibView)
public:
    CDibDoc* GetDocument() const { return static_cast<CDibDoc*>(m_pDocument); }

    void OnDraw(CDC* pDC) override;

protected:
    CDibView() = default;
};
