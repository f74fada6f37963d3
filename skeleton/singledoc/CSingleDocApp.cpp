/*
 * Starts a single-document program: the template is registered before File New runs, because File
 * New creates the document, frame and view from it.
 */
#include "skeleton/singledoc/CSingleDocApp.h"

CSingleDocApp::CSingleDocApp(const DocTemplateClasses& docTemplate, SkeletonDialogs dialogs)
    : CDocViewApp(dialogs), m_docTemplate(docTemplate) {}

BOOL CSingleDocApp::InitInstance() {
    LoadSkeletonSettings();
    AddDocTemplate(new CSingleDocTemplate(m_docTemplate.nIDResource, m_docTemplate.pDocClass, m_docTemplate.pFrameClass,
                                          m_docTemplate.pViewClass));
    OnFileNew();
    return TRUE;
}
