// The application object of the multiple-document shape.
//
// InitInstance sets the dialog colours the program asked for, reads the
// profile settings, registers the document templates, makes the main frame
// (the program's CMainFrame, with new) and loads it from its resource id
// with the overlapped-window style and the document's title; when that
// fails it answers FALSE and the program ends with no window. Then the main
// frame becomes the main window, the first documents open while it is still
// hidden (one empty document by File New), and it is shown with the
// start-up show state, already holding them. The command line is not read.
//
// A program varies the start through the virtual steps: which templates,
// and which documents first.
#pragma once

#include "skeleton/docview/CDocViewApp.h"

class CMultiDocApp : public CDocViewApp {
public:
    BOOL InitInstance() override;

protected:
    CMultiDocApp(UINT nIDMainFrame, const DocTemplateClasses& docTemplate, SkeletonDialogs dialogs);

    // The main frame object, made with new; the frame deletes itself with its window.
    virtual CMDIFrameWnd* NewMainFrame() = 0;
    // Registers the document templates: by default the one the constructor was given.
    virtual void AddDocTemplates();
    // Opens the documents the program starts with: by default one empty document.
    virtual void OpenFirstDocuments();

    const DocTemplateClasses m_docTemplate;

private:
    UINT m_nIDMainFrame;
};
