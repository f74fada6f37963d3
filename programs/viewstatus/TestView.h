// The view of viewstatus: the skeleton's view of the empty document, which
// draws nothing over its background and tells its own window's status bar
// whether the left mouse button is held down in it.
#pragma once

#include "programs/viewstatus/TestDoc.h"

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    CTestDoc* GetDocument() const { return static_cast<CTestDoc*>(m_pDocument); }

    void OnDraw(CDC* pDC) override;

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

protected:
    CTestView() = default;

    DECLARE_MESSAGE_MAP()

private:
    void ShowInFrame(UINT nIDString);
};
