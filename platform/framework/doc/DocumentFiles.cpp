// The framework's open and save of a document through Serialize, and the
// report of what went wrong.
//
// A save never cuts the file it replaces: it is written beside it and
// renamed over it (CSafeSaveFile). And since a document's Serialize may
// keep less than a file holds (the empty documents keep nothing), a save
// that would replace a non-empty file asks first, unless the document wrote
// that file itself or read all of it, and the file has not grown or shrunk
// since.
#include "platform/framework/afxres.h"
#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/doc/CDocument.h"
#include "platform/framework/exceptions/CFileException.h"
#include "platform/framework/exceptions/CMemoryException.h"
#include "platform/framework/exceptions/CUserException.h"
#include "platform/framework/file/AfxPathNames.h"
#include "platform/framework/file/CArchive.h"
#include "platform/framework/file/CFile.h"
#include "platform/framework/file/CSafeSaveFile.h"
#include "platform/framework/string/AfxFormatString.h"

void CDocument::KeepFile(LPCSTR lpszPathName, DWORD dwLength) {
    m_kept.path = AfxFullPath(lpszPathName);
    m_kept.length = dwLength;
}

BOOL CDocument::ConfirmReplace(LPCSTR lpszPathName) {
    CFile existing;
    if (!existing.Open(lpszPathName, CFile::modeRead | CFile::shareDenyNone))
        return TRUE; // nothing there to lose, or the save itself reports why it cannot write
    DWORD dwLength = 0;
    try {
        dwLength = existing.GetLength();
    } catch (CFileException* e) {
        e->Delete();
    }
    existing.Abort();
    if (dwLength == 0)
        return TRUE;
    if (!m_kept.path.IsEmpty() && AfxComparePath(m_kept.path, lpszPathName) && m_kept.length == dwLength)
        return TRUE;
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_REPLACE, lpszPathName);
    return AfxMessageBox(prompt, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, AFX_IDP_ASK_TO_REPLACE) == IDYES;
}

BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName) {
    CFile file;
    CFileException fe;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    // Modified while half-read: a load that fails leaves an emptied document.
    SetModifiedFlag(TRUE);
    try {
        CArchive loadArchive(&file, CArchive::load);
        Serialize(loadArchive);
        loadArchive.Close();
        // A document that read its whole file holds what the file holds.
        const DWORD dwLength = file.GetLength();
        if (file.GetPosition() == dwLength)
            KeepFile(lpszPathName, dwLength);
        else
            m_kept = KeptFile{};
        file.Close();
    } catch (CException* e) {
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCSTR lpszPathName) {
    if (!ConfirmReplace(lpszPathName))
        return FALSE;
    CSafeSaveFile file;
    CFileException fe;
    if (!file.Open(lpszPathName, &fe)) {
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    try {
        CArchive saveArchive(&file, CArchive::store);
        Serialize(saveArchive);
        saveArchive.Close();
        const DWORD dwLength = file.GetLength();
        file.Close();
        KeepFile(lpszPathName, dwLength);
    } catch (CException* e) {
        file.Abort();
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The message for a file exception's cause; 0 for the caller's default.
static UINT promptForCause(int nCause, BOOL bSaving) {
    switch (nCause) {
    case CFileException::fileNotFound:
    case CFileException::badPath:
        return AFX_IDP_FAILED_INVALID_PATH;
    case CFileException::accessDenied:
    case CFileException::sharingViolation:
    case CFileException::lockViolation:
        return bSaving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
    case CFileException::diskFull:
    case CFileException::directoryFull:
        return AFX_IDP_FAILED_DISK_FULL;
    case CFileException::hardIO:
    case CFileException::badSeek:
    case CFileException::endOfFile:
    case CFileException::invalidFile:
        return bSaving ? AFX_IDP_FAILED_IO_ERROR_WRITE : AFX_IDP_FAILED_IO_ERROR_READ;
    default:
        return 0;
    }
}

void CDocument::ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) {
    // A user exception was reported where it was thrown.
    if (e && e->IsKindOf(RUNTIME_CLASS(CUserException)))
        return;
    UINT nIDP = nIDPDefault;
    if (e && e->IsKindOf(RUNTIME_CLASS(CFileException))) {
        if (const UINT nIDCause = promptForCause(static_cast<CFileException*>(e)->m_cause, bSaving))
            nIDP = nIDCause;
    } else if (e && e->IsKindOf(RUNTIME_CLASS(CMemoryException))) {
        nIDP = AFX_IDP_FAILED_MEMORY_ALLOC;
    }
    CString prompt;
    AfxFormatString1(prompt, nIDP, lpszPathName ? lpszPathName : "");
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nIDP);
}
