// A document template: one type of document, with the classes of its
// document, frame and view and the resources of one id (the document
// string, and for multiple-document frames the menu and icon).
//
// The document string has seven fields separated by newlines: window title,
// document name, File New name, filter name, filter extension, registration
// file-type id and registration file-type name. The template makes its
// documents, frames and views only through their class records, and keeps
// the documents it made.
#pragma once

#include "platform/framework/cmdtarget/CCmdTarget.h"
#include "platform/framework/collections/Position.h"
#include "platform/framework/string/CString.h"

struct CRuntimeClass;
class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    ~CDocTemplate() override;

    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
    // TRUE with the field's text; FALSE, and rString empty, when the field is empty or missing.
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;

    // How well the template suits a file, best last.
    enum Confidence {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen
    };
    // yesAlreadyOpen with the document when one of the template's documents
    // has the path; yesAttemptNative when the file's extension (from the
    // last "." of its name on, without regard to case) is the template's
    // filter extension; yesAttemptForeign otherwise.
    virtual Confidence MatchDocType(LPCSTR lpszPathName, CDocument*& rpDocMatch);

    // Reads the document string (and what else the template needs); called
    // when the template is added to the application.
    virtual void LoadTemplate();

    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);

    // A new document (nullptr when its class cannot be made), in the template's list.
    virtual CDocument* CreateNewDocument();
    // A new frame with a view of pDoc, made from the template's resources;
    // nullptr, the frame gone, when its window could not be made.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);

    // The save prompts of every modified document; FALSE when one was cancelled.
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);

    // File New (a null path) or File Open of this type; the document, or
    // nullptr after the user was told why there is none.
    virtual CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    // The title of a new document.
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);

    // A new document made ready (emptied and titled for File New, or read
    // from the file and named after it) and then given a frame of its own,
    // not yet updated; nullptr, with the document gone and the user told
    // where that is the framework's part, when a step failed.
    CDocument* MakeDocumentInNewFrame(LPCSTR lpszPathName, CFrameWnd*& pFrame);
};
