#include "platform/framework/doc/CSingleDocTemplate.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/app/CWinApp.h"
#include "platform/framework/doc/CDocument.h"
#include "platform/framework/frame/CFrameWnd.h"
#include "platform/framework/view/CView.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOnlyDoc(nullptr) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    // A document still open at the end of a run no longer has a template.
    if (m_pOnlyDoc)
        CDocTemplate::RemoveDocument(m_pOnlyDoc);
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const { return reinterpret_cast<POSITION>(m_pOnlyDoc); }

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const {
    CDocument* pDoc = rPos ? m_pOnlyDoc : nullptr;
    rPos = nullptr;
    return pDoc;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc) {
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
    CDocTemplate::RemoveDocument(pDoc);
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString title;
    title.LoadString(AFX_IDS_UNTITLED);
    pDocument->SetTitle(title);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible) {
    return m_pOnlyDoc ? ReuseDocument(lpszPathName, bMakeVisible) : OpenInNewFrame(lpszPathName, bMakeVisible);
}

CDocument* CSingleDocTemplate::OpenInNewFrame(LPCSTR lpszPathName, BOOL bMakeVisible) {
    CFrameWnd* pFrame = nullptr;
    CDocument* pDocument = MakeDocumentInNewFrame(lpszPathName, pFrame);
    if (!pDocument)
        return nullptr;
    // The first frame is the program's main window.
    if (CWinApp* pApp = AfxGetApp(); pApp && !pApp->m_pMainWnd)
        pApp->m_pMainWnd = pFrame;
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

CDocument* CSingleDocTemplate::ReuseDocument(LPCSTR lpszPathName, BOOL bMakeVisible) {
    CDocument* pDocument = m_pOnlyDoc;
    if (!pDocument->SaveModified())
        return nullptr;
    POSITION pos = pDocument->GetFirstViewPosition();
    CView* pView = pos ? pDocument->GetNextView(pos) : nullptr;
    CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
    // What the user chose not to save may be lost from here on.
    const BOOL bWasModified = pDocument->IsModified();
    pDocument->SetModifiedFlag(FALSE);
    if (!lpszPathName) {
        SetDefaultTitle(pDocument);
        if (!pDocument->OnNewDocument())
            return nullptr;
    } else if (!pDocument->OnOpenDocument(lpszPathName)) {
        // An open that failed before the document was touched leaves it as
        // it was; one that emptied it (the load marks it modified) leaves a
        // new document, so that no title names a file it does not hold.
        if (pDocument->IsModified()) {
            SetDefaultTitle(pDocument);
            pDocument->OnNewDocument();
        } else {
            pDocument->SetModifiedFlag(bWasModified);
        }
        return nullptr;
    } else {
        pDocument->SetPathName(lpszPathName);
    }
    if (pFrame)
        InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
