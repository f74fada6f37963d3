// The application object of the single-document shape.
//
// InitInstance sets the dialog colours the program asked for, reads the
// profile settings, registers the one document template (whose frame, the
// program's CMainFrame, becomes the main window with the first document)
// and runs File New. It answers TRUE whatever File New did: when File New
// failed, the framework has said why, and with no main window its message
// loop ends the program at once.
#pragma once

#include "skeleton/docview/CDocViewApp.h"

class CSingleDocApp : public CDocViewApp {
public:
    BOOL InitInstance() override;

protected:
    CSingleDocApp(const DocTemplateClasses& docTemplate, SkeletonDialogs dialogs);

private:
    DocTemplateClasses m_docTemplate;
};
