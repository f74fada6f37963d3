/*
 * Starts a multiple-document program: settings, templates, main frame and first documents follow
 * in that order, since each document needs a registered template and a frame to open in.
 */
#include "skeleton/multidoc/CMultiDocApp.h"

CMultiDocApp::CMultiDocApp(UINT nIDMainFrame, const DocTemplateClasses& docTemplate, SkeletonDialogs dialogs)
    : CDocViewApp(dialogs), m_docTemplate(docTemplate), m_nIDMainFrame(nIDMainFrame) {}

void CMultiDocApp::AddDocTemplates() {
    // The application keeps the template and frees it at its own end.
    AddDocTemplate(new CMultiDocTemplate(m_docTemplate.nIDResource, m_docTemplate.pDocClass, m_docTemplate.pFrameClass,
                                         m_docTemplate.pViewClass));
}

void CMultiDocApp::OpenFirstDocuments() { OnFileNew(); }

BOOL CMultiDocApp::InitInstance() {
    LoadSkeletonSettings();
    AddDocTemplates();
    CMDIFrameWnd* pMainFrame = NewMainFrame();
    // A frame whose window could not be made has deleted itself with it.
    if (!pMainFrame->LoadFrame(m_nIDMainFrame, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr))
        return FALSE;
    // Set before any document opens, because an MDI child frame is created inside the
    // application's main window.
    m_pMainWnd = pMainFrame;
    OpenFirstDocuments();
    pMainFrame->ShowWindow(m_nCmdShow);
    pMainFrame->UpdateWindow();
    return TRUE;
}
