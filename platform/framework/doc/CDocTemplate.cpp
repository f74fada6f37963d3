/*
 * Ties a resource number to the classes of a document, its frame and its view, and creates the
 * three together. MakeDocumentInNewFrame is the main path: it creates the document, lets it start
 * or read its file, and only then builds the frame, undoing everything if a step fails. The
 * resource string, loaded once by LoadTemplate, supplies the names and extension that GetDocString
 * cuts out and MatchDocType compares. Saving and closing work from a copy of the document list,
 * because either may change the list itself.
 */
#include "platform/framework/doc/CDocTemplate.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/doc/CDocument.h"
#include "platform/framework/file/AfxPathNames.h"
#include "platform/framework/frame/CCreateContext.h"
#include "platform/framework/frame/CFrameWnd.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate() {
    if (m_strDocStrings.IsEmpty())
        m_strDocStrings.LoadString(m_nIDResource);
}

// The substrings are separated by newlines and counted from 0. For "Main\nDoc\nText" and index 2,
// nStart moves from 0 to 5 to 9 and the rest is "Text". FALSE means missing or empty alike, with
// rString empty in both cases.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    rString.Empty();
    int nStart = 0;
    for (int i = 0; i < (int)index; ++i) {
        // Find works on the cut string, so its result is relative to nStart and is added to it
        // below.
        const int newline = m_strDocStrings.Mid(nStart).Find('\n');
        if (newline < 0)
            return FALSE;
        nStart += newline + 1;
    }
    const CString rest = m_strDocStrings.Mid(nStart);
    const int newline = rest.Find('\n');
    rString = newline < 0 ? rest : rest.Left(newline);
    return !rString.IsEmpty();
}

// Open documents are checked before the extension, so a file already open here is found even if
// its extension belongs to another template. Untitled documents have no path and are passed over.
CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCSTR lpszPathName, CDocument*& rpDocMatch) {
    rpDocMatch = nullptr;
    for (POSITION pos = GetFirstDocPosition(); pos;) {
        CDocument* pDoc = GetNextDoc(pos);
        if (!pDoc->GetPathName().IsEmpty() && AfxComparePath(pDoc->GetPathName(), lpszPathName)) {
            rpDocMatch = pDoc;
            return yesAlreadyOpen;
        }
    }
    CString ext;
    // The comparison ignores case and includes the dot. A template without an extension can answer
    // only yesAttemptForeign for a file that is not open.
    if (GetDocString(ext, filterExt) && AfxGetFileExtension(lpszPathName).CompareNoCase(ext) == 0)
        return yesAttemptNative;
    return yesAttemptForeign;
}

// Sets only the document's pointer back to its template; no list is kept here.
void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = nullptr; }

CDocument* CDocTemplate::CreateNewDocument() {
    if (!m_pDocClass)
        return nullptr;
    CObject* pObject = m_pDocClass->CreateObject();
    if (!pObject)
        return nullptr;
    // The runtime class may name any CObject, so the type is checked before the static cast relies
    // on it.
    if (!pObject->IsKindOf(RUNTIME_CLASS(CDocument))) {
        delete pObject;
        return nullptr;
    }
    auto* pDocument = static_cast<CDocument*>(pObject);
    AddDocument(pDocument);
    return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    if (!m_pFrameClass)
        return nullptr;
    // Lives on the stack and is valid only during LoadFrame, which uses it to create the view and
    // attach it to the document.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* pObject = m_pFrameClass->CreateObject();
    if (!pObject)
        return nullptr;
    if (!pObject->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        delete pObject;
        return nullptr;
    }
    auto* pFrame = static_cast<CFrameWnd*>(pObject);
    // A frame whose window is not made deletes itself (PostNcDestroy).
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// A null path makes a new document, any other path opens that file. On failure both the result and
// pFrame are null and nothing is left to release. On success the caller still has to call
// InitialUpdateFrame.
CDocument* CDocTemplate::MakeDocumentInNewFrame(LPCSTR lpszPathName, CFrameWnd*& pFrame) {
    pFrame = nullptr;
    CDocument* pDocument = CreateNewDocument();
    if (!pDocument) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    if (!lpszPathName)
        SetDefaultTitle(pDocument);
    // The document is ready before its frame is made. A document that
    // refuses to start goes without a word; one that cannot read its file
    // has told the user.
    const BOOL bReady = lpszPathName ? pDocument->OnOpenDocument(lpszPathName) : pDocument->OnNewDocument();
    if (!bReady) {
        delete pDocument;
        return nullptr;
    }
    if (lpszPathName)
        pDocument->SetPathName(lpszPathName);
    // A frame that fails after its view was made must not take the
    // document along with the view.
    const BOOL bAutoDelete = pDocument->m_bAutoDelete;
    pDocument->m_bAutoDelete = FALSE;
    pFrame = CreateNewFrame(pDocument, nullptr);
    // Put back before the failure check, so a surviving document gets its own setting again,
    // whatever it was.
    pDocument->m_bAutoDelete = bAutoDelete;
    // With automatic deletion held off, the document has outlived the failed frame and is deleted
    // exactly once, here.
    if (!pFrame) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        delete pDocument;
        return nullptr;
    }
    return pDocument;
}

// The documents as they are now: a save prompt or a close may change the list.
static std::vector<CDocument*> documentsOf(const CDocTemplate* pTemplate) {
    std::vector<CDocument*> documents;
    for (POSITION pos = pTemplate->GetFirstDocPosition(); pos;)
        documents.push_back(pTemplate->GetNextDoc(pos));
    return documents;
}

BOOL CDocTemplate::SaveAllModified() {
    // The first document that refuses ends the loop, and the later ones are not asked.
    for (CDocument* pDoc : documentsOf(this)) {
        if (!pDoc->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
    // Closing one document may take another along: each is looked for again.
    for (CDocument* pDoc : documentsOf(this)) {
        // If closing A also destroys B, the copied pointer to B is dead. It is only compared with
        // the fresh list, never followed, so B is skipped and C is still closed.
        const std::vector<CDocument*> open = documentsOf(this);
        if (std::find(open.begin(), open.end(), pDoc) != open.end())
            pDoc->OnCloseDocument();
    }
}
