// The main frame of the document/view skeleton with its bars, over either
// frame class of the framework: CFrameWnd for the single-document shape,
// CMDIFrameWnd for the multiple-document one.
//
// The frame owns a tool bar and a status bar as members and makes their
// windows while its own window is made, right after what fills it (the view
// or the MDI client): the tool bar from the bitmap of the frame's resource
// id (2 or 128) with the skeleton's ten buttons, the status bar with its
// four panes. A step that fails fails the frame's creation. A program's
// CMainFrame derives from it and adds its technique; TStatusBar lets it put
// a status bar of its own class in the place of the framework's.
#pragma once

#include "platform/framework/afxwin.h"
#include "skeleton/docview/SkeletonBars.h"

template <class TFrameBase, class TStatusBar = CStatusBar> class CSkeletonFrame : public TFrameBase {
protected:
    CSkeletonFrame() = default;

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override {
        return TFrameBase::OnCreateClient(lpcs, pContext) &&
               skeleton::CreateBars(this, m_wndToolBar, m_wndStatusBar, this->m_nIDHelp);
    }

    TStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
};
