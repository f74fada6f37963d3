// A view: the window that shows a document inside a frame.
//
// A frame makes the view from its creation context; the view joins the
// context's document while it is created and leaves it when destroyed, and
// the document goes with its last view. OnPaint erases through the class
// background and calls OnDraw with the paint DC. Commands reach the view
// first and then its document. The view deletes itself after its window's
// last message.
#pragma once

#include "platform/framework/window/CWnd.h"

class CDocument;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CDocument* GetDocument() const { return m_pDocument; }

    // Draws the view: on the screen, and on a printer or preview page.
    virtual void OnDraw(CDC* pDC) = 0;
    // Called once the view's document is ready, before the view is first
    // shown (and again when a single-document frame takes a new document);
    // the default is OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();
    // The document changed (UpdateAllViews); the default repaints the view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The view becomes (bActivate) or stops being the active view of its
    // frame; the default gives an activated view the focus while its frame is active.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // Readies the DC before OnDraw; the default does nothing.
    virtual void OnPrepareDC(CDC* pDC);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo = nullptr) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

protected:
    CView();
    ~CView() override;
    void PostNcDestroy() override;

    CDocument* m_pDocument;

private:
    friend class CDocument;

    DECLARE_MESSAGE_MAP()
};
