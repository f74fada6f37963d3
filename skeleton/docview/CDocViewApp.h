// The part of the application object that both document/view shapes share:
// its message map (Help > About, File New, File Open) and the first steps of
// InitInstance (the dialog colours, the profile settings).
//
// The shapes derive from it (singledoc/CSingleDocApp, multidoc/CMultiDocApp)
// and each program's CTestApp from its shape. The program answers Help >
// About with its OnAppAbout, which runs its own CAboutDlg.
#pragma once

#include "platform/framework/afxwin.h"

// The colours of the program's dialogs and message boxes.
enum class SkeletonDialogs {
    systemColours,
    lightGrey, // a light grey background (RGB 192, 192, 192) with black text
};

// The classes of one document template, in the order the template takes
// them, with the resource id of its menu, icon and document string.
struct DocTemplateClasses {
    UINT nIDResource;
    CRuntimeClass* pDocClass;
    CRuntimeClass* pFrameClass;
    CRuntimeClass* pViewClass;
};

class CDocViewApp : public CWinApp {
public:
    // Help > About and the tool bar's about button.
    virtual void OnAppAbout() = 0;

protected:
    explicit CDocViewApp(SkeletonDialogs dialogs);

    // The dialog colours the program asked for, then the recent-file list
    // and the other standard settings from the profile.
    void LoadSkeletonSettings();

    DECLARE_MESSAGE_MAP()

private:
    SkeletonDialogs m_dialogs;
};
