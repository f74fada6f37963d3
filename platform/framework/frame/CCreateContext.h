// What a frame's creation needs to make its view: the view's class, the
// document it shows, and the template that made them. It travels to the
// frame's and the view's WM_CREATE as the creation block's lpCreateParams.
#pragma once

struct CRuntimeClass;
class CDocument;
class CDocTemplate;
class CFrameWnd;
class CView;

struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;  // the view to make, or nullptr for none
    CDocument* m_pCurrentDoc = nullptr;        // the document the new view joins
    CDocTemplate* m_pNewDocTemplate = nullptr; // the template of a new document and frame
    CView* m_pLastView = nullptr;              // the view whose document a new window shows
    CFrameWnd* m_pCurrentFrame = nullptr;      // the frame a new window copies
};
