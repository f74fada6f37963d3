// The document window of viewstatus: the framework's MDI child frame with a
// one-pane status bar of its own along its bottom edge. Every message
// string that reaches the child is shown there, not in the main frame's
// bar: "Idleing" once the child is open, the texts its view sends, the
// prompts of its control menu.
#pragma once

#include "platform/framework/afxwin.h"

class CMyChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(CMyChild)
public:
    ~CMyChild() override = default;

    CWnd* GetMessageBar() override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);

protected:
    CMyChild() = default;

    // The framework's status-bar id, so that View > Status Bar finds it.
    CStatusBar m_wndStatusBar;

    DECLARE_MESSAGE_MAP()
};
