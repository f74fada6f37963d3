/*
 * Keeps the open documents of one type in a list and gives each newly opened one its own frame.
 * LoadTemplate fetches the menu and accelerators, AddDocument and RemoveDocument extend the base
 * versions with the list, and OpenDocumentFile makes the document and frame before the first
 * update.
 */
#include "platform/framework/doc/CMultiDocTemplate.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/doc/CDocument.h"
#include "platform/framework/frame/CFrameWnd.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_hMenuShared(0), m_hAccelTable(0),
      m_nUntitledCount(0) {}

CMultiDocTemplate::~CMultiDocTemplate() {
    // Documents still open at the end of a run no longer have a template.
    while (!m_docList.IsEmpty())
        CDocTemplate::RemoveDocument(static_cast<CDocument*>(m_docList.RemoveHead()));
    // A menu attached to no window has to be destroyed by its owner; the system frees tables from
    // LoadAccelerators when the program ends.
    if (m_hMenuShared)
        ::DestroyMenu(m_hMenuShared);
}

void CMultiDocTemplate::LoadTemplate() {
    CDocTemplate::LoadTemplate();
    const LPCSTR lpszName = MAKEINTRESOURCE(m_nIDResource);
    // The handle tests let LoadTemplate run again without loading, and leaking, a second copy.
    if (!m_hMenuShared) {
        if (const HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_MENU))
            m_hMenuShared = ::LoadMenu(hInst, lpszName);
    }
    if (!m_hAccelTable) {
        if (const HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_ACCELERATOR))
            m_hAccelTable = ::LoadAccelerators(hInst, lpszName);
    }
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const { return m_docList.GetHeadPosition(); }

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const {
    return static_cast<CDocument*>(m_docList.GetNext(rPos));
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc) {
    CDocTemplate::AddDocument(pDoc);
    m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc) {
    CDocTemplate::RemoveDocument(pDoc);
    // pDoc must be on the list, which is why the destructor, having already taken it off, calls
    // the base version instead.
    m_docList.RemoveAt(m_docList.Find(pDoc));
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString title;
    if (GetDocString(title, docName)) {
        char number[16];
        // Counting up before printing makes the first number 1. Closing a document does not give
        // its number back.
        std::snprintf(number, sizeof(number), "%u", (unsigned)++m_nUntitledCount);
        title += number;
    } else {
        title.LoadString(AFX_IDS_UNTITLED);
    }
    pDocument->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible) {
    CFrameWnd* pFrame = nullptr;
    CDocument* pDocument = MakeDocumentInNewFrame(lpszPathName, pFrame);
    if (!pDocument)
        return nullptr;
    // The document is already filled here, so the views' first update finds its data.
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
