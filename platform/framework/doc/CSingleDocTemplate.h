// The template of a single-document program: one document at a time, shown
// in the main frame. The first File New makes the document, the frame (which
// becomes the main window) and the view; later File New and File Open reuse
// all three.
#pragma once

#include "platform/framework/doc/CDocTemplate.h"

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                       CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;

    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;

    CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    // "Untitled".
    void SetDefaultTitle(CDocument* pDocument) override;

protected:
    CDocument* m_pOnlyDoc;

private:
    CDocument* OpenInNewFrame(LPCSTR lpszPathName, BOOL bMakeVisible);
    CDocument* ReuseDocument(LPCSTR lpszPathName, BOOL bMakeVisible);
};
