/*
 * Keeps a document's title, path and modified flag in step with the views and frames that show it,
 * and runs the save and close commands. The view list and each view's m_pDocument change together,
 * and a change in either the list or the title renumbers the frames. Both save commands end in
 * DoSave, which settles the file name before OnSaveDocument writes. Closing may delete the
 * document, so a caller must not touch it after OnCloseDocument, nor after RemoveView took its
 * last view.
 */
#include "platform/framework/doc/CDocument.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/app/CWinApp.h"
#include "platform/framework/doc/CDocTemplate.h"
#include "platform/framework/file/AfxPathNames.h"
#include "platform/framework/frame/CFrameWnd.h"
#include "platform/framework/string/AfxFormatString.h"
#include "platform/framework/view/CView.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() : m_bAutoDelete(TRUE), m_pDocTemplate(nullptr), m_bModified(FALSE) {}

CDocument::~CDocument() {
    // Views that outlive their document forget it.
    for (POSITION pos = m_viewList.GetHeadPosition(); pos;)
        static_cast<CView*>(m_viewList.GetNext(pos))->m_pDocument = nullptr;
    // The template still lists this document; without the call its list would keep a pointer to
    // freed memory.
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

// ---------------------------------------------------------------------------
// Title, path and modified flag

void CDocument::SetTitle(LPCSTR lpszTitle) {
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU) {
    m_strPathName = AfxFullPath(lpszPathName);
    SetTitle(AfxGetFileTitle(m_strPathName));
    if (bAddToMRU) {
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(m_strPathName);
    }
}

BOOL CDocument::IsModified() { return m_bModified; }

void CDocument::SetModifiedFlag(BOOL bModified) { m_bModified = bModified; }

// ---------------------------------------------------------------------------
// Views

POSITION CDocument::GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }

CView* CDocument::GetNextView(POSITION& rPosition) const { return static_cast<CView*>(m_viewList.GetNext(rPosition)); }

// A view belongs to one document at a time, so adding it here first takes it from its old
// document, which closes if that was its last view and it auto-deletes. The early return keeps a
// view from being listed twice.
void CDocument::AddView(CView* pView) {
    if (!pView || pView->m_pDocument == this)
        return;
    if (pView->m_pDocument)
        pView->m_pDocument->RemoveView(pView);
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    UpdateFrameCounts();
}

void CDocument::RemoveView(CView* pView) {
    POSITION pos = m_viewList.Find(pView);
    if (!pos)
        return;
    m_viewList.RemoveAt(pos);
    pView->m_pDocument = nullptr;
    // The document goes with its last view.
    if (m_bAutoDelete && m_viewList.IsEmpty()) {
        // The list is empty by now, so CDocument's OnCloseDocument finds no frame to destroy and
        // goes on to delete the document. The return keeps UpdateFrameCounts off the deleted
        // object.
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        // GetNextView moves pos on before OnUpdate runs, so a view may remove itself there, but
        // not the view after it. A null pSender leaves no view out.
        CView* pView = GetNextView(pos);
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

// The frames that show the document, each once, in the order of their first view.
static std::vector<CFrameWnd*> framesOf(const CDocument* pDocument) {
    std::vector<CFrameWnd*> frames;
    for (POSITION pos = pDocument->GetFirstViewPosition(); pos;) {
        CFrameWnd* pFrame = pDocument->GetNextView(pos)->GetParentFrame();
        // Views that share a frame, as in a splitter, count once; a view outside any frame is
        // skipped.
        if (pFrame && std::find(frames.begin(), frames.end(), pFrame) == frames.end())
            frames.push_back(pFrame);
    }
    return frames;
}

void CDocument::UpdateFrameCounts() {
    const std::vector<CFrameWnd*> frames = framesOf(this);
    int nWindow = 1;
    for (CFrameWnd* pFrame : frames) {
        // Two frames get 1 and 2. A lone frame gets -1, which also clears the number it had while
        // there was a second.
        pFrame->m_nWindow = frames.size() > 1 ? nWindow++ : -1;
        pFrame->OnUpdateFrameTitle(TRUE);
    }
}

// ---------------------------------------------------------------------------
// The framework's steps

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    // Without this, a save of the new data over the old file, its length unchanged, would pass
    // ConfirmReplace without a question.
    m_kept = KeptFile{};
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    // The frames go first; the last view's going must not delete the
    // document under this function.
    const BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    // Destroying one frame can take several views off the list, so each pass starts again from the
    // head. Every pass removes at least the head view, so the loop ends.
    while (!m_viewList.IsEmpty()) {
        auto* pView = static_cast<CView*>(m_viewList.GetHead());
        if (CFrameWnd* pFrame = pView->GetParentFrame())
            pFrame->DestroyWindow();
        else
            pView->DestroyWindow();
        // A view whose window would not go leaves the list all the same.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView)
            RemoveView(pView);
    }
    m_bAutoDelete = bAutoDelete;
    // Emptied here because the base destructor could no longer reach a derived class's override. A
    // document that does not auto-delete stays behind, empty.
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

// An override must cope with a document that is already empty: a failed open calls this twice.
void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

// ---------------------------------------------------------------------------
// Saving and closing

BOOL CDocument::SaveModified() {
    // TRUE means the caller may go on, not that the data was saved: after No the modified flag is
    // still set.
    if (!IsModified())
        return TRUE;
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, m_strPathName.IsEmpty() ? m_strTitle : m_strPathName);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrameArg) {
    // Another frame still shows the document: it stays.
    for (CFrameWnd* pFrame : framesOf(this)) {
        if (pFrame != pFrameArg)
            return TRUE;
    }
    // Only now would closing the frame lose the data, so the user is asked before its window goes.
    return SaveModified();
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? nullptr : (LPCSTR)m_strPathName); }

BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace) {
    // A null name becomes an empty string, so one test covers both.
    CString newName = lpszPathName;
    if (newName.IsEmpty()) {
        // The user names the file, starting from the document's name with
        // its type's extension.
        newName = m_strPathName;
        if (newName.IsEmpty()) {
            newName = m_strTitle;
            // With the filter extension ".tst", the title "Test1" is offered as "Test1.tst", while
            // "notes.txt" keeps its own extension.
            CString ext;
            if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) &&
                AfxGetFileExtension(newName).IsEmpty())
                newName += ext;
        }
        CWinApp* pApp = AfxGetApp();
        if (!pApp || !pApp->DoPromptFileName(newName, AFX_IDS_SAVEFILE, FALSE, m_pDocTemplate))
            return FALSE;
    }
    // The new name is taken only after the write succeeded; a failed Save As leaves the old path
    // and title.
    if (!OnSaveDocument(newName))
        return FALSE;
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

void CDocument::OnFileClose() {
    if (!SaveModified())
        return;
    // The document may be deleted when this returns, so it has to stay the last step.
    OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

// The null name forces the question even when the document has a path, which is then the name
// offered.
void CDocument::OnFileSaveAs() { DoSave(nullptr); }

// ---------------------------------------------------------------------------
// Routing

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The document's own handlers win over the template's; FALSE from both lets the caller look
    // further.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
