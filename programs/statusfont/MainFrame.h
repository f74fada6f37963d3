// The main frame of statusfont: the multiple-document skeleton's, whose
// status bar draws its texts in a font of the program's own, at first a
// small "MS Sans Serif". View > Change Font... picks another in the font
// dialog; the bar takes it, and its height follows it at once. The message
// pane has a border.
#pragma once

#include "skeleton/docview/CSkeletonFrame.h"

class CMainFrame : public CSkeletonFrame<CMDIFrameWnd> {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame() = default;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnChangeFont();

protected:
    // Declared after the bars, so that it goes first: the windows that used
    // the font are gone by then.
    CFont m_font;
    // The font's description: the dialog's start, and its choice.
    LOGFONT m_logfont{};

    DECLARE_MESSAGE_MAP()
};
