// The application's document templates and what works across them: File
// New with its choice of type, File Open with its choice by extension, the
// file name prompt, and the save prompts and closing of every document.
// The manager owns the templates.
#pragma once

#include "platform/framework/collections/CPtrList.h"
#include "platform/framework/core/CObject.h"
#include "platform/framework/string/CString.h"

class CDocTemplate;
class CDocument;

class CDocManager : public CObject {
    DECLARE_DYNAMIC(CDocManager)
public:
    CDocManager();
    // Deletes the templates.
    ~CDocManager() override;

    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    int GetDocumentCount() const;

    // The template of File New. Only templates with a File New name are
    // offered: with one, it is taken at once; with several, the user picks
    // one in the document-type dialog. nullptr when none is offered or the
    // user cancelled.
    CDocTemplate* ChooseNewTemplate();
    void OnFileNew();
    void OnFileOpen();
    // The document of a path already open (its frame brought forward), or
    // the file opened by the template that suits it best: the one whose
    // filter extension is the file's, else the first.
    CDocument* OpenDocumentFile(LPCSTR lpszFileName);

    // Asks the user for a file name through the common file dialog, titled
    // by the string nIDSTitle, with the filters of GetFileDialogFilter and
    // the template's extension as the default; the open dialog takes only
    // existing files, the save dialog asks before replacing one. FALSE when
    // cancelled; fileName starts the dialog and takes the full path chosen.
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, BOOL bOpenFileDialog, CDocTemplate* pTemplate);
    // The open dialog's filters: every template's "name|*.ext" in template
    // order, then "All Files (*.*)|*.*"; the save dialog's: pTemplate's
    // only, then the same. Each entry is the name and the pattern, each
    // ended by '|'. pTemplate's extension, when it has one, goes into *pDefaultExt.
    CString GetFileDialogFilter(BOOL bOpenFileDialog, CDocTemplate* pTemplate, CString* pDefaultExt) const;

    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

private:
    CPtrList m_templateList;
};
