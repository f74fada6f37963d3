// A document: the data that views show, read from and written to a file.
//
// A document template makes the document through its class record and
// keeps it in its list; the document keeps the list of its views and goes
// with the last one (m_bAutoDelete). Commands reach the document after its
// active view. The framework's own open and save (OnOpenDocument,
// OnSaveDocument) read and write the file through Serialize and an archive,
// and report failures by cause; a save is written beside the file and
// renamed over it, and never replaces a non-empty file that the document
// neither wrote nor read in whole without asking the user first.
//
// Where the parts live: views, titles and commands here in CDocument.cpp;
// the framework's open, save and their reports in DocumentFiles.cpp.
#pragma once

#include "platform/framework/cmdtarget/CCmdTarget.h"
#include "platform/framework/collections/CPtrList.h"
#include "platform/framework/string/CString.h"
#include "platform/os/windows.h"

class CArchive;
class CDocTemplate;
class CException;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    ~CDocument() override;

    // Title and path.
    const CString& GetTitle() const { return m_strTitle; }
    // Every frame that shows the document shows the new title.
    virtual void SetTitle(LPCSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // The full path; the title becomes the file's name, and the path enters
    // the recent-file list when bAddToMRU.
    virtual void SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL bModified = TRUE);

    // Views.
    virtual POSITION GetFirstViewPosition() const;
    virtual CView* GetNextView(POSITION& rPosition) const;
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    // Every view but pSender hears OnUpdate.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = nullptr);
    // Numbers the frames that show the document and updates their titles.
    virtual void UpdateFrameCounts();

    // The framework's steps.
    // Empties the document, forgets its path and clears the modified flag.
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize; FALSE, after the user was told why,
    // when it could not be read.
    virtual BOOL OnOpenDocument(LPCSTR lpszPathName);
    // Writes the file through Serialize; FALSE, after the user was told why
    // or declined to replace the file's data, when it was not written.
    virtual BOOL OnSaveDocument(LPCSTR lpszPathName);
    // Destroys the document's frames, then the document when it auto-deletes.
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    virtual void Serialize(CArchive& ar);
    // One message box for a failed open or save: the text for the
    // exception's cause with the path for %1, else nIDPDefault.
    virtual void ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);

    // Asks "Save Changes to ...?" when the document is modified; FALSE when
    // the user cancels or the save failed.
    virtual BOOL SaveModified();
    // FALSE keeps pFrame open: it is the document's last frame and the user
    // did not let the document go.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // File Save: under the document's name, or a new one when it has none.
    BOOL DoFileSave();
    // Save As (bReplace: the document takes the new name) or save under
    // lpszPathName; a null or empty name asks the user for one.
    virtual BOOL DoSave(LPCSTR lpszPathName, BOOL bReplace = TRUE);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo = nullptr) override;

    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    // The document is deleted when its last view goes.
    BOOL m_bAutoDelete;

protected:
    CDocument();

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate;
    CPtrList m_viewList;
    BOOL m_bModified;

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocTemplate;

    // The file whose data the document holds: the one it last wrote, or
    // read in whole, and that file's length then.
    struct KeptFile {
        CString path;
        DWORD length = 0;
    };
    void KeepFile(LPCSTR lpszPathName, DWORD dwLength);
    // TRUE when writing lpszPathName loses nothing the document does not
    // hold, or the user agreed to replace it.
    BOOL ConfirmReplace(LPCSTR lpszPathName);

    KeptFile m_kept;
};
