// A document window of a multiple-document program: a child of the MDI
// frame's client, made through the client (WM_MDICREATE), with the view of
// its creation context inside.
//
// While it is active the MDI frame shows its template's menu and its
// document's title, and commands reach it first. Its title is its
// document's ("Doc", "Doc:2" for the second window on it). Prompts go to
// the MDI frame's message bar unless a class gives the child a bar of its
// own through GetMessageBar; the prompts of its control menu go there too.
// What it does not handle goes to the platform's DefMDIChildProc.
#pragma once

#include "platform/framework/frame/CFrameWnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();

    // Makes the window in pParentWnd's client (the main window when null);
    // FALSE, the object deleted, when it could not be made.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    // The title string, the icon, and the template's menu and accelerators
    // of nIDResource.
    BOOL LoadFrame(UINT nIDResource,
                   DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    // Destroys the window through its client.
    BOOL DestroyWindow() override;

    CMDIFrameWnd* GetMDIFrame() const;
    void MDIDestroy();
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();

    // Shown restored from an icon (nCmdShow -1) or as nCmdShow, and made the active child.
    void ActivateFrame(int nCmdShow = -1) override;
    // The MDI frame's message bar.
    CWnd* GetMessageBar() override;
    // The child's title, and the MDI frame's, from the active document.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The menu the MDI frame shows when this child is activated (hMenuAlt,
    // else the template's), or when the last child is deactivated (the
    // frame's own).
    using CFrameWnd::OnUpdateFrameMenu;
    virtual void OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt);
    // The MDI frame translates the keys of every document.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The template's menu, which the MDI frame shows while this child is active.
    HMENU m_hMenuShared;

    // Handlers.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);

    DECLARE_MESSAGE_MAP()
};
