/*
 * Keeps the application's list of document templates and carries out the commands that span them.
 * File New narrows the list to one template and hands it a null path; File Open asks for a name
 * and passes it to the application, while OpenDocumentFile polls the templates for the best match.
 * The file prompt builds its filters from the same template strings that matching uses. Saving and
 * closing simply walk the list and leave the work on documents to each template. List order
 * matters, since it settles ties and the order of filters.
 */
#include "platform/framework/doc/CDocManager.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/app/CWinApp.h"
#include "platform/framework/dialog/CFileDialog.h"
#include "platform/framework/doc/CDocTemplate.h"
#include "platform/framework/doc/CDocument.h"
#include "platform/framework/doc/CNewTypeDlg.h"
#include "platform/framework/file/AfxPathNames.h"
#include "platform/framework/frame/CFrameWnd.h"
#include "platform/framework/view/CView.h"

#include <vector>

IMPLEMENT_DYNAMIC(CDocManager, CObject)

CDocManager::CDocManager() = default;

// Each template leaves the list before it is deleted, so the list never holds a dead pointer. The
// cast restores the type that the untyped list dropped, which delete needs.
CDocManager::~CDocManager() {
    while (!m_templateList.IsEmpty())
        delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
}

// Ownership passes to the manager here. A template added twice is ignored the second time;
// otherwise the destructor would delete it twice.
void CDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
    if (!pTemplate || m_templateList.Find(pTemplate))
        return;
    // The strings are loaded before the template is listed, because GetDocString reads them for
    // the menus, filters and matching.
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

POSITION CDocManager::GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const {
    return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
}

int CDocManager::GetDocumentCount() const {
    int nCount = 0;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        // GetNextDoc is called only to advance docPos; the document it returns is not needed.
        for (POSITION docPos = pTemplate->GetFirstDocPosition(); docPos; pTemplate->GetNextDoc(docPos))
            ++nCount;
    }
    return nCount;
}

// ---------------------------------------------------------------------------
// File New and File Open

CDocTemplate* CDocManager::ChooseNewTemplate() {
    std::vector<CDocTemplate*> offered;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CString name;
        // GetDocString is FALSE for a missing or an empty name, so a template can stay out of File
        // New and still open files.
        if (pTemplate->GetDocString(name, CDocTemplate::fileNewName))
            offered.push_back(pTemplate);
    }
    if (offered.empty())
        return nullptr;
    if (offered.size() == 1)
        return offered.front();
    CNewTypeDlg dlg(offered);
    return dlg.DoModal() == IDOK ? dlg.m_pSelectedTemplate : nullptr;
}

void CDocManager::OnFileNew() {
    if (m_templateList.IsEmpty())
        return;
    if (CDocTemplate* pTemplate = ChooseNewTemplate())
        pTemplate->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen() {
    CString newName;
    CWinApp* pApp = AfxGetApp();
    if (!pApp || !pApp->DoPromptFileName(newName, AFX_IDS_OPENFILE, TRUE, nullptr))
        return;
    pApp->OpenDocumentFile(newName);
}

CDocument* CDocManager::OpenDocumentFile(LPCSTR lpszFileName) {
    if (!lpszFileName || !*lpszFileName)
        return nullptr;
    // Documents are compared by path, so a relative name is made full before the templates see it.
    const CString path = AfxFullPath(lpszFileName);
    CDocTemplate* pBestTemplate = nullptr;
    CDocument* pOpenDocument = nullptr;
    // Starts below any answer of MatchDocType, so the first template is at least a fallback. With
    // templates for .txt and .doc, "a.doc" first gets yesAttemptForeign, then yesAttemptNative
    // from the second, which wins; "a.xyz" stays with the first.
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CDocument* pMatchDocument = nullptr;
        const CDocTemplate::Confidence match = pTemplate->MatchDocType(path, pMatchDocument);
        // The first template wins a tie.
        if (match > bestMatch) {
            bestMatch = match;
            pBestTemplate = pTemplate;
            pOpenDocument = pMatchDocument;
        }
        // No answer ranks higher, so the remaining templates need not be asked.
        if (match == CDocTemplate::yesAlreadyOpen)
            break;
    }
    if (pOpenDocument) {
        // A file that is open already: its window comes forward instead.
        POSITION pos = pOpenDocument->GetFirstViewPosition();
        if (CView* pView = pos ? pOpenDocument->GetNextView(pos) : nullptr) {
            if (CFrameWnd* pFrame = pView->GetParentFrame())
                pFrame->ActivateFrame();
        }
        return pOpenDocument;
    }
    return pBestTemplate ? pBestTemplate->OpenDocumentFile(path) : nullptr;
}

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, BOOL bOpenFileDialog, CDocTemplate* pTemplate) {
    CString defaultExt;
    const CString filter = GetFileDialogFilter(bOpenFileDialog, pTemplate, &defaultExt);
    // The template's extension is kept with its dot; the dialog adds one itself.
    LPCSTR ext = defaultExt;
    // Moves ".txt" on to "txt". The pointer refers into defaultExt, which must therefore stay
    // unchanged while the dialog runs.
    while (*ext == '.')
        ++ext;
    CFileDialog dlg(
        bOpenFileDialog, *ext ? ext : nullptr, fileName,
        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | (bOpenFileDialog ? OFN_FILEMUSTEXIST : 0), filter);
    // The dialog structure stores only a pointer to the title, so this string has to live until
    // DoModal returns.
    CString title;
    if (title.LoadString(nIDSTitle))
        dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    fileName = dlg.GetPathName();
    return TRUE;
}

// Adds nothing unless both strings exist, since a name without a pattern would shift the pairs
// that follow. "Text Files" with ".txt" becomes "Text Files|*.txt|".
static void appendFilter(CString& filter, CDocTemplate* pTemplate) {
    CString name, ext;
    if (!pTemplate->GetDocString(name, CDocTemplate::filterName) ||
        !pTemplate->GetDocString(ext, CDocTemplate::filterExt))
        return;
    filter += name;
    filter += '|';
    filter += '*';
    filter += ext;
    filter += '|';
}

CString CDocManager::GetFileDialogFilter(BOOL bOpenFileDialog, CDocTemplate* pTemplate, CString* pDefaultExt) const {
    CString filter;
    if (bOpenFileDialog) {
        for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
            appendFilter(filter, GetNextDocTemplate(pos));
    } else if (pTemplate) {
        appendFilter(filter, pTemplate);
    }
    // Emptied first, so a missing template or extension leaves no old text behind. The extension
    // is given for the open dialog too, when a template is passed.
    if (pDefaultExt) {
        pDefaultExt->Empty();
        if (pTemplate)
            pTemplate->GetDocString(*pDefaultExt, CDocTemplate::filterExt);
    }
    CString allFilter;
    allFilter.LoadString(AFX_IDS_ALLFILTER);
    filter += allFilter;
    filter += "|*.*|";
    return filter;
}

// ---------------------------------------------------------------------------
// All documents

BOOL CDocManager::SaveAllModified() {
    // Stops at the first refusal; documents saved before it stay saved, and the caller should then
    // abandon closing.
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        if (!GetNextDocTemplate(pos)->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

// Asks nothing about changes itself, so SaveAllModified belongs before it. The templates stay
// listed.
void CDocManager::CloseAllDocuments(BOOL bEndSession) {
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}
