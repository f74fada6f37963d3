// The main frame of a multiple-document program: its client area is the
// platform's MDI client window (m_hWndMDIClient), which holds one child
// frame (CMDIChildWnd) per document window.
//
// The frame routes commands and update requests to the active child frame
// first (its view, then its document), then to its own map and the
// application. It shows the active document's template menu, or its own
// menu while no document window is open, and the active document's title;
// its accelerators serve every document, after the document windows' keys
// (Ctrl+F4, Ctrl+F6). The Window menu's commands open another window on
// the active document, cascade and tile the windows and arrange the icons.
// What it does not handle goes to the platform's DefFrameProc.
#pragma once

#include "platform/framework/frame/CFrameWnd.h"

class CMDIChildWnd;
class CMenu;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)
public:
    CMDIFrameWnd();

    // The MDI client window, made by OnCreateClient with the window id
    // AFX_IDW_PANE_FIRST, so that RecalcLayout gives it what the bars leave.
    HWND m_hWndMDIClient;

    // Makes the MDI client; its children are listed in pWindowMenu.
    virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);
    // The popup of a menu bar that holds the Window menu's commands, or 0.
    static HMENU GetWindowMenuPopup(HMENU hMenuBar);

    // The client's messages.
    void MDIActivate(CWnd* pWndActivate);
    // The active child frame (nullptr when none is active, or when it is not
    // a framework frame), and whether it is maximised.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIIconArrange();
    void MDIMaximize(CWnd* pWnd);
    void MDINext();
    void MDIRestore(CWnd* pWnd);
    // The frame's menu bar and the Window menu (nullptr keeps either); the
    // previous menu bar.
    CMenu* MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu);
    void MDITile();
    void MDITile(int nType);
    void MDICascade();
    void MDICascade(int nType);

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    // The active child's menu (hMenuAlt, else its template's), or the
    // frame's own while no child is active.
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    // "Title - Document" for the active document; the title alone while the
    // active child is maximised, since the platform then joins the child's.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The active document's template table, else the frame's own.
    HACCEL GetDefaultAccelerator() override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo = nullptr) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Handlers.
    void OnSize(UINT nType, int cx, int cy);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnWindowNew();
    BOOL OnMDIWindowCmd(UINT nID);
    void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);

    // Shows hMenuBar with its Window menu as the frame's menu.
    void SetFrameMenu(HMENU hMenuBar);

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    DECLARE_MESSAGE_MAP()
};
