// The signatures of message-map handlers, and the window-message entries that
// use them.
//
// Each row of AFX_SIGNATURES is one signature:
//   X(name, class, handler type, arguments)
// - name: the AfxSig_ value. Its letters name the result and then the
//   arguments: v void, b BOOL, i int, w UINT, l LPARAM/LRESULT, h a handle,
//   p a CPoint, s a creation block, D a CDC*, W a CWnd*, M a CMenu*, and
//   a structure's name in capitals a pointer to it (MINMAX, DRAWITEM, ...).
// - class: whose member the handler is. A command target's commands reach the
//   CCmdTarget rows only; a window reaches every row. A command handler of
//   the bw row (ON_COMMAND_EX) answers whether it took the command; FALSE
//   lets the command go on to the next target.
// - handler type: the member function's type. What a handler answers becomes
//   the message's result; a void handler answers 0.
// - arguments: how the dispatcher makes them from the window message's wParam
//   and lParam, or from the command's nID and pExtra. required(p) marks a
//   pointer the handler cannot do without: when it is null, the message is not
//   handled and goes on to the default handling. (required and the other
//   helpers the rows name are in cmdtarget/HandlerCall.h.)
//
// The AfxSig_ enum and the dispatcher (cmdtarget/HandlerCall.h) are made
// from the rows, and every ON_WM_ entry below names its row, so a new
// signature is one row here; a new window message is one ON_WM_ line, the
// handler's declaration in CWnd and its default handling.
#pragma once

#include "platform/os/windows.h"

class CCmdTarget;
class CCmdUI;
class CDC;
class CMenu;
class CPoint;
class CScrollBar;
class CWnd;

// clang-format off
#define AFX_SIGNATURES(X)                                                                                              \
    X(vv,      CCmdTarget, void(),                        ())                                                          \
    X(bw,      CCmdTarget, BOOL(UINT),                    (nID))                                                       \
    X(bv,      CWnd,       BOOL(),                        ())                                                          \
    X(wv,      CWnd,       UINT(),                        ())                                                          \
    X(hv,      CWnd,       HANDLE(),                      ())                                                          \
    X(vw,      CWnd,       void(UINT),                    (wParam))                                                    \
    X(vb,      CWnd,       void(BOOL),                    ((BOOL)wParam))                                              \
    X(vbw,     CWnd,       void(BOOL, UINT),              ((BOOL)wParam, LOWORD(lParam)))                              \
    X(vbh,     CWnd,       void(BOOL, HTASK),             ((BOOL)wParam, (HTASK)LOWORD(lParam)))                       \
    X(vwl,     CWnd,       void(UINT, LPARAM),            (wParam, lParam))                                            \
    X(vwww,    CWnd,       void(UINT, UINT, UINT),        (wParam, LOWORD(lParam), HIWORD(lParam)))                    \
    X(vwii,    CWnd,       void(UINT, int, int),          (wParam, (INT)LOWORD(lParam), (INT)HIWORD(lParam)))          \
    X(vii,     CWnd,       void(int, int),                ((INT)LOWORD(lParam), (INT)HIWORD(lParam)))                  \
    X(vwp,     CWnd,       void(UINT, CPoint),            (wParam, CPoint((DWORD)lParam)))                             \
    X(wp,      CWnd,       UINT(CPoint),                  (CPoint((DWORD)lParam)))                                     \
    X(is,      CWnd,       int(LPCREATESTRUCT),           (user::pointerFromParam<CREATESTRUCT>(lParam)))              \
    X(bs,      CWnd,       BOOL(LPCREATESTRUCT),          (user::pointerFromParam<CREATESTRUCT>(lParam)))              \
    X(bD,      CWnd,       BOOL(CDC*),                    (CDC::FromHandle((HDC)wParam)))                              \
    X(hDWw,    CWnd,       HBRUSH(CDC*, CWnd*, UINT),     (CDC::FromHandle((HDC)wParam),                               \
                                                           CWnd::FromHandle(LOWORD(lParam)), HIWORD(lParam)))          \
    X(bWww,    CWnd,       BOOL(CWnd*, UINT, UINT),       (CWnd::FromHandle(wParam), LOWORD(lParam), HIWORD(lParam)))  \
    X(iWww,    CWnd,       int(CWnd*, UINT, UINT),        (CWnd::FromHandle(wParam), LOWORD(lParam), HIWORD(lParam)))  \
    X(vW,      CWnd,       void(CWnd*),                   (CWnd::FromHandle(wParam)))                                  \
    X(vwW,     CWnd,       void(UINT, CWnd*),             (wParam, CWnd::FromHandle(LOWORD(lParam))))                  \
    X(vwWb,    CWnd,       void(UINT, CWnd*, BOOL),       (wParam, CWnd::FromHandle(LOWORD(lParam)),                   \
                                                           (BOOL)HIWORD(lParam)))                                      \
    X(vwwW,    CWnd,       void(UINT, UINT, CScrollBar*), (wParam, LOWORD(lParam), scrollBarFrom(HIWORD(lParam))))     \
    X(vM,      CWnd,       void(CMenu*),                  (CMenu::FromHandle((HMENU)wParam)))                          \
    X(vMwb,    CWnd,       void(CMenu*, UINT, BOOL),      (CMenu::FromHandle((HMENU)wParam), LOWORD(lParam),           \
                                                           (BOOL)HIWORD(lParam)))                                      \
    X(vwwh,    CWnd,       void(UINT, UINT, HMENU),       (wParam, LOWORD(lParam), (HMENU)HIWORD(lParam)))             \
    X(vbWW,    CWnd,       void(BOOL, CWnd*, CWnd*),      ((BOOL)wParam, CWnd::FromHandle(LOWORD(lParam)),             \
                                                           CWnd::FromHandle(HIWORD(lParam))))                          \
    X(bb,      CWnd,       BOOL(BOOL),                    ((BOOL)wParam))                                              \
    X(vMINMAX, CWnd,       void(MINMAXINFO*),             (required(user::pointerFromParam<MINMAXINFO>(lParam))))      \
    X(vPOS,    CWnd,       void(WINDOWPOS*),              (required(user::pointerFromParam<WINDOWPOS>(lParam))))       \
    X(lwl,     CWnd,       LRESULT(WPARAM, LPARAM),       (wParam, lParam))                                            \
    X(viDRAWITEM, CWnd, void(int, LPDRAWITEMSTRUCT), ((INT)wParam,                                                     \
      required(user::pointerFromParam<DRAWITEMSTRUCT>(lParam))))                                                       \
    X(viMEASUREITEM, CWnd, void(int, LPMEASUREITEMSTRUCT), ((INT)wParam,                                               \
      required(user::pointerFromParam<MEASUREITEMSTRUCT>(lParam))))                                                    \
    X(viDELETEITEM, CWnd, void(int, LPDELETEITEMSTRUCT), ((INT)wParam,                                                 \
      required(user::pointerFromParam<DELETEITEMSTRUCT>(lParam))))                                                     \
    X(iiCOMPAREITEM, CWnd, int(int, LPCOMPAREITEMSTRUCT), ((INT)wParam,                                                \
      required(user::pointerFromParam<COMPAREITEMSTRUCT>(lParam))))                                                    \
    X(cmdui,   CCmdTarget, void(CCmdUI*),                 (required(static_cast<CCmdUI*>(pExtra))))
// clang-format on

// AfxSig_end ends a map; the rows follow in their order.
enum AfxSig : UINT {
    AfxSig_end = 0,
#define AFX_SIG_ENUMERATOR(name, cls, fn, arguments) AfxSig_##name,
    AFX_SIGNATURES(AFX_SIG_ENUMERATOR)
#undef AFX_SIG_ENUMERATOR
};

template <class Class, class Function> struct AfxMemberFunction;
template <class Class, class Result, class... Args> struct AfxMemberFunction<Class, Result(Args...)> {
    using type = Result (Class::*)(Args...);
};

// AfxSigHandler_<name>: the member-function pointer type of each row.
#define AFX_SIG_HANDLER_TYPE(name, cls, fn, arguments) using AfxSigHandler_##name = AfxMemberFunction<cls, fn>::type;
AFX_SIGNATURES(AFX_SIG_HANDLER_TYPE)
#undef AFX_SIG_HANDLER_TYPE

// A window message's entry (AFX_ENTRY of cmdtarget/AfxMsgMap.h): id 0 and a
// handler checked against the row of sig.
#define AFX_ON_WM(message, sig, memberFxn) AFX_ENTRY(message, 0, sig, memberFxn)

// The window messages, each with the handler name and signature of the platform.
#define ON_WM_CREATE() AFX_ON_WM(WM_CREATE, is, OnCreate)
#define ON_WM_NCCREATE() AFX_ON_WM(WM_NCCREATE, bs, OnNcCreate)
#define ON_WM_DESTROY() AFX_ON_WM(WM_DESTROY, vv, OnDestroy)
#define ON_WM_NCDESTROY() AFX_ON_WM(WM_NCDESTROY, vv, OnNcDestroy)
#define ON_WM_MOVE() AFX_ON_WM(WM_MOVE, vii, OnMove)
#define ON_WM_SIZE() AFX_ON_WM(WM_SIZE, vwii, OnSize)
#define ON_WM_ACTIVATE() AFX_ON_WM(WM_ACTIVATE, vwWb, OnActivate)
#define ON_WM_SETFOCUS() AFX_ON_WM(WM_SETFOCUS, vW, OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_ON_WM(WM_KILLFOCUS, vW, OnKillFocus)
#define ON_WM_ENABLE() AFX_ON_WM(WM_ENABLE, vb, OnEnable)
#define ON_WM_PAINT() AFX_ON_WM(WM_PAINT, vv, OnPaint)
#define ON_WM_CLOSE() AFX_ON_WM(WM_CLOSE, vv, OnClose)
#define ON_WM_ERASEBKGND() AFX_ON_WM(WM_ERASEBKGND, bD, OnEraseBkgnd)
#define ON_WM_SHOWWINDOW() AFX_ON_WM(WM_SHOWWINDOW, vbw, OnShowWindow)
#define ON_WM_CTLCOLOR() AFX_ON_WM(WM_CTLCOLOR, hDWw, OnCtlColor)
#define ON_WM_CANCELMODE() AFX_ON_WM(WM_CANCELMODE, vv, OnCancelMode)
#define ON_WM_SETCURSOR() AFX_ON_WM(WM_SETCURSOR, bWww, OnSetCursor)
#define ON_WM_MOUSEACTIVATE() AFX_ON_WM(WM_MOUSEACTIVATE, iWww, OnMouseActivate)
#define ON_WM_CHILDACTIVATE() AFX_ON_WM(WM_CHILDACTIVATE, vv, OnChildActivate)
#define ON_WM_GETMINMAXINFO() AFX_ON_WM(WM_GETMINMAXINFO, vMINMAX, OnGetMinMaxInfo)
#define ON_WM_ICONERASEBKGND() AFX_ON_WM(WM_ICONERASEBKGND, bD, OnIconEraseBkgnd)
#define ON_WM_QUERYDRAGICON() AFX_ON_WM(WM_QUERYDRAGICON, hv, OnQueryDragIcon)
#define ON_WM_WINDOWPOSCHANGING() AFX_ON_WM(WM_WINDOWPOSCHANGING, vPOS, OnWindowPosChanging)
#define ON_WM_WINDOWPOSCHANGED() AFX_ON_WM(WM_WINDOWPOSCHANGED, vPOS, OnWindowPosChanged)
#define ON_WM_NCHITTEST() AFX_ON_WM(WM_NCHITTEST, wp, OnNcHitTest)
#define ON_WM_NCPAINT() AFX_ON_WM(WM_NCPAINT, vv, OnNcPaint)
#define ON_WM_NCACTIVATE() AFX_ON_WM(WM_NCACTIVATE, bb, OnNcActivate)
#define ON_WM_GETDLGCODE() AFX_ON_WM(WM_GETDLGCODE, wv, OnGetDlgCode)
#define ON_WM_KEYDOWN() AFX_ON_WM(WM_KEYDOWN, vwww, OnKeyDown)
#define ON_WM_KEYUP() AFX_ON_WM(WM_KEYUP, vwww, OnKeyUp)
#define ON_WM_CHAR() AFX_ON_WM(WM_CHAR, vwww, OnChar)
#define ON_WM_SYSKEYDOWN() AFX_ON_WM(WM_SYSKEYDOWN, vwww, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_ON_WM(WM_SYSKEYUP, vwww, OnSysKeyUp)
#define ON_WM_SYSCHAR() AFX_ON_WM(WM_SYSCHAR, vwww, OnSysChar)
#define ON_WM_SYSCOMMAND() AFX_ON_WM(WM_SYSCOMMAND, vwl, OnSysCommand)
#define ON_WM_TIMER() AFX_ON_WM(WM_TIMER, vw, OnTimer)
#define ON_WM_HSCROLL() AFX_ON_WM(WM_HSCROLL, vwwW, OnHScroll)
#define ON_WM_VSCROLL() AFX_ON_WM(WM_VSCROLL, vwwW, OnVScroll)
#define ON_WM_INITMENU() AFX_ON_WM(WM_INITMENU, vM, OnInitMenu)
#define ON_WM_INITMENUPOPUP() AFX_ON_WM(WM_INITMENUPOPUP, vMwb, OnInitMenuPopup)
#define ON_WM_MENUSELECT() AFX_ON_WM(WM_MENUSELECT, vwwh, OnMenuSelect)
#define ON_WM_ENTERIDLE() AFX_ON_WM(WM_ENTERIDLE, vwW, OnEnterIdle)
#define ON_WM_MOUSEMOVE() AFX_ON_WM(WM_MOUSEMOVE, vwp, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_ON_WM(WM_LBUTTONDOWN, vwp, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_WM(WM_LBUTTONUP, vwp, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ON_WM(WM_LBUTTONDBLCLK, vwp, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_ON_WM(WM_RBUTTONDOWN, vwp, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_ON_WM(WM_RBUTTONUP, vwp, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_ON_WM(WM_RBUTTONDBLCLK, vwp, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_ON_WM(WM_MBUTTONDOWN, vwp, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_ON_WM(WM_MBUTTONUP, vwp, OnMButtonUp)
#define ON_WM_PARENTNOTIFY() AFX_ON_WM(WM_PARENTNOTIFY, vwl, OnParentNotify)
#define ON_WM_SYSCOLORCHANGE() AFX_ON_WM(WM_SYSCOLORCHANGE, vv, OnSysColorChange)
#define ON_WM_ACTIVATEAPP() AFX_ON_WM(WM_ACTIVATEAPP, vbh, OnActivateApp)
#define ON_WM_PALETTECHANGED() AFX_ON_WM(WM_PALETTECHANGED, vW, OnPaletteChanged)
#define ON_WM_QUERYNEWPALETTE() AFX_ON_WM(WM_QUERYNEWPALETTE, bv, OnQueryNewPalette)
#define ON_WM_DRAWITEM() AFX_ON_WM(WM_DRAWITEM, viDRAWITEM, OnDrawItem)
#define ON_WM_MEASUREITEM() AFX_ON_WM(WM_MEASUREITEM, viMEASUREITEM, OnMeasureItem)
#define ON_WM_DELETEITEM() AFX_ON_WM(WM_DELETEITEM, viDELETEITEM, OnDeleteItem)
#define ON_WM_COMPAREITEM() AFX_ON_WM(WM_COMPAREITEM, iiCOMPAREITEM, OnCompareItem)
#define ON_WM_MDIACTIVATE() AFX_ON_WM(WM_MDIACTIVATE, vbWW, OnMDIActivate)
