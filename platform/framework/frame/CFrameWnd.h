// A frame window: the window that holds a document's view, or the MDI
// client, with the control bars around it.
//
// LoadFrame makes the frame from one resource id: its menu, accelerators,
// icon and the first field of the string of that id as its title. The frame
// routes commands and update requests to its active view (which passes them
// on to its document), then to its own map and, when it is an outermost
// frame, to the application. It lays its bars and its view out, shows menu
// prompts and the idle text in its message bar, handles View > Toolbar and
// View > Status Bar and the key indicators, and closes its documents with
// their save prompts. It deletes itself after its window's last message.
//
// Where the parts live: creation, views, activation, routing and closing
// here in CFrameWnd.cpp; the layout and the bar commands in FrameLayout.cpp;
// the message bar, the menu prompts and the key indicators in
// FrameMessageBar.cpp; the update of menu items before a popup opens in
// FrameMenuUpdate.cpp.
//
// The multiple-document frames build on the virtual members: GetActiveFrame,
// GetActiveView and GetActiveDocument say whose view and document commands
// reach; OnCreateClient makes the view (or the MDI client, which takes the
// window id AFX_IDW_PANE_FIRST so that RecalcLayout places it);
// OnUpdateFrameTitle, OnUpdateFrameMenu and GetDefaultAccelerator follow the
// active document; GetMessageBar finds where prompts go.
#pragma once

#include "platform/framework/afxres.h"
#include "platform/framework/window/CWnd.h"

class CControlBar;
class CDocument;
class CView;
struct CCreateContext;

// The frame's title carries the active document's title ("title - document").
#define FWS_ADDTOTITLE 0x00008000L

// The style of a view that a frame makes for its creation context.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE)

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    // The window manager's default place and size.
    static const CRect rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    // Makes the frame from resource nIDResource; FALSE when the window could
    // not be made. With no creation context the new frame's descendants get
    // their initial update at once.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    // Makes the frame with the menu of that name (none for a null name).
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);

    // Views and documents.
    virtual CFrameWnd* GetActiveFrame();
    virtual CView* GetActiveView() const;
    // The old view hears OnActivateView(FALSE), the new one OnActivateView(TRUE).
    virtual void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // A view of the context's class with the window id, or nullptr.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // The first view becomes the active one; with bMakeVisible the views
    // get their initial update and the frame is shown (the main window with
    // the application's start-up show state the first time).
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Shows the frame with nCmdShow (-1: as it should be seen) and brings it to the top.
    virtual void ActivateFrame(int nCmdShow = -1);

    // The visible bars along the edges in the order they were made, the
    // window with id AFX_IDW_PANE_FIRST in the rest.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // The control bar with that window id among the frame's descendants, or nullptr.
    CControlBar* GetControlBar(UINT nID);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay = FALSE);

    // Where prompts and the idle text go: the frame's own status bar
    // (AFX_IDW_STATUS_BAR, direct children first), or nullptr.
    virtual CWnd* GetMessageBar();
    void SetMessageText(LPCSTR lpszText);
    void SetMessageText(UINT nID);

    // The frame's title and, with FWS_ADDTOTITLE, the active document's.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(LPCSTR lpszDocName);
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle; }

    // The menu the frame shows for the active document; a plain frame keeps its own.
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    // The accelerators PreTranslateMessage uses.
    virtual HACCEL GetDefaultAccelerator();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo = nullptr) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL IsFrameWnd() const override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Items of the frame's menus whose commands have no handler are greyed.
    BOOL m_bAutoMenuEnable;
    // The window's number among the windows of its document (":2" in its
    // title), or -1 when it is the only one.
    int m_nWindow;
    HMENU m_hMenuDefault; // the frame's own menu
    HACCEL m_hAccelTable;

    // Handlers.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

protected:
    // Makes what fills the frame: the view of the creation context.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // LoadFrame's first step: the title from the string of the id, and the
    // window class with the icon of the id.
    LPCSTR LoadTitleAndClass(UINT nIDResource);
    // Frames are made with new (or by their class record) and go with their window.
    void PostNcDestroy() override;

    // The id of the frame's resources, and its title (the first field of the string).
    UINT m_nIDHelp;
    CString m_strTitle;
    CView* m_pViewActive;
    // The prompt the frame shows while a menu is browsed, and the id its
    // message bar shows now (0: none yet).
    UINT m_nIDTracking;
    UINT m_nIDLastMessage;

    DECLARE_MESSAGE_MAP()
};
