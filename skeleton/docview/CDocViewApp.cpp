#include "skeleton/docview/CDocViewApp.h"

BEGIN_MESSAGE_MAP(CDocViewApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
END_MESSAGE_MAP()

// No application name: the framework takes it from the program's title string.
CDocViewApp::CDocViewApp(SkeletonDialogs dialogs) : CWinApp(nullptr), m_dialogs(dialogs) {}

void CDocViewApp::LoadSkeletonSettings() {
    if (m_dialogs == SkeletonDialogs::lightGrey)
        SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    LoadStdProfileSettings();
}
