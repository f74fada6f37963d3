// The template of a document type of a multiple-document program: every
// File New and File Open makes a document with a frame and view of its own.
// The template keeps the menu and the accelerators of its id, which its
// frames show while one of its documents is active.
#pragma once

#include "platform/framework/collections/CPtrList.h"
#include "platform/framework/doc/CDocTemplate.h"
#include "platform/os/windows.h"

class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                      CRuntimeClass* pViewClass);
    // Destroys the template's menu.
    ~CMultiDocTemplate() override;

    void LoadTemplate() override;

    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;

    CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    // The document name with a number that counts the template's new
    // documents ("Test1", "Test2"), or "Untitled" without a document name.
    void SetDefaultTitle(CDocument* pDocument) override;

    HMENU m_hMenuShared;
    HACCEL m_hAccelTable;

protected:
    CPtrList m_docList;
    UINT m_nUntitledCount;
};
