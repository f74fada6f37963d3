// The dialog manager, the predefined controls and the message box.
//
// Dialogs are windows of the dialog class made from a dialog template (the
// binary format of docs/resource-formats.md); their controls are child
// windows of the system control classes registered at start-up.
#pragma once

#include "platform/os/types.h"
#include "platform/os/user/user.h"

// Dialog styles.
#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L

// Dialog messages.
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
// The high word of DM_GETDEFID's result when there is a default button.
#define DC_HASDEFID 0x534B

// What a control answers to WM_GETDLGCODE.
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// The dialog class's extra window bytes and their offsets.
#define DLGWINDOWEXTRA 30
#define DWL_MSGRESULT 0
#define DWL_DLGPROC 4
#define DWL_USER 8

// The kinds of WM_CTLCOLOR (CTLCOLOR_*) come with the message, in user.h.

// Button styles, notifications and messages.
#define BS_PUSHBUTTON 0x00L
#define BS_DEFPUSHBUTTON 0x01L
#define BS_CHECKBOX 0x02L
#define BS_AUTOCHECKBOX 0x03L
#define BS_RADIOBUTTON 0x04L
#define BS_3STATE 0x05L
#define BS_AUTO3STATE 0x06L
#define BS_GROUPBOX 0x07L
#define BS_USERBUTTON 0x08L
#define BS_AUTORADIOBUTTON 0x09L
#define BS_OWNERDRAW 0x0BL
#define BS_LEFTTEXT 0x20L

#define BN_CLICKED 0
#define BN_PAINT 1
#define BN_HILITE 2
#define BN_UNHILITE 3
#define BN_DISABLE 4
#define BN_DOUBLECLICKED 5

#define BM_GETCHECK (WM_USER + 0)
#define BM_SETCHECK (WM_USER + 1)
#define BM_GETSTATE (WM_USER + 2)
#define BM_SETSTATE (WM_USER + 3)
#define BM_SETSTYLE (WM_USER + 4)

// Check states of BM_GETCHECK/BM_SETCHECK and CheckDlgButton; BM_GETSTATE
// adds the pushed and focus bits.
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008

// Static styles and messages.
#define SS_LEFT 0x00L
#define SS_CENTER 0x01L
#define SS_RIGHT 0x02L
#define SS_ICON 0x03L
#define SS_BLACKRECT 0x04L
#define SS_GRAYRECT 0x05L
#define SS_WHITERECT 0x06L
#define SS_BLACKFRAME 0x07L
#define SS_GRAYFRAME 0x08L
#define SS_WHITEFRAME 0x09L
#define SS_USERITEM 0x0AL
#define SS_SIMPLE 0x0BL
#define SS_LEFTNOWORDWRAP 0x0CL
#define SS_NOPREFIX 0x80L

#define STM_SETICON (WM_USER + 0)
#define STM_GETICON (WM_USER + 1)

// Message boxes.
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
#define MB_TYPEMASK 0x000F

#define MB_ICONHAND 0x0010
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONMASK 0x00F0
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONSTOP MB_ICONHAND

#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_DEFMASK 0x0F00

#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
#define MB_MODEMASK 0x3000
#define MB_NOFOCUS 0x8000

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// Dialogs. The indirect forms of CreateDialog take the template's address,
// which must lie in a global memory block or a locked resource: only there is
// its length known, and a template elsewhere is refused (0). Those of
// DialogBox take the global memory block that holds it. A template that runs
// past its block is refused: CreateDialog* answers 0, DialogBox* -1.
HWND CreateDialog(HINSTANCE hInstance, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc);
HWND CreateDialogParam(HINSTANCE hInstance, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc, LPARAM lParamInit);
HWND CreateDialogIndirect(HINSTANCE hInstance, const void* lpvDlgTmp, HWND hwndOwner, DLGPROC dlgprc);
HWND CreateDialogIndirectParam(HINSTANCE hInstance, const void* lpvDlgTmp, HWND hwndOwner, DLGPROC dlgprc,
                               LPARAM lParamInit);

INT DialogBox(HINSTANCE hInstance, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc);
INT DialogBoxParam(HINSTANCE hInstance, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc, LPARAM lParamInit);
INT DialogBoxIndirect(HINSTANCE hInstance, HGLOBAL hglbDlgTemplate, HWND hwndOwner, DLGPROC dlgprc);
INT DialogBoxIndirectParam(HINSTANCE hInstance, HGLOBAL hglbDlgTemplate, HWND hwndOwner, DLGPROC dlgprc,
                           LPARAM lParamInit);

void EndDialog(HWND hwndDlg, INT nResult);
LRESULT DefDlgProc(HWND hwndDlg, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL IsDialogMessage(HWND hwndDlg, MSG* lpmsg);

HWND GetDlgItem(HWND hwndDlg, INT idControl);
INT GetDlgCtrlID(HWND hwndControl);
void SetDlgItemText(HWND hwndDlg, INT idControl, LPCSTR lpsz);
INT GetDlgItemText(HWND hwndDlg, INT idControl, LPSTR lpsz, INT cbMax);
void SetDlgItemInt(HWND hwndDlg, INT idControl, UINT uValue, BOOL fSigned);
UINT GetDlgItemInt(HWND hwndDlg, INT idControl, BOOL* lpfTranslated, BOOL fSigned);
void CheckDlgButton(HWND hwndDlg, INT idButton, UINT uCheck);
UINT IsDlgButtonChecked(HWND hwndDlg, INT idButton);
void CheckRadioButton(HWND hwndDlg, INT idFirstButton, INT idLastButton, INT idCheckButton);
LRESULT SendDlgItemMessage(HWND hwndDlg, INT idControl, UINT uMsg, WPARAM wParam, LPARAM lParam);
HWND GetNextDlgTabItem(HWND hwndDlg, HWND hwndControl, BOOL fPrevious);
HWND GetNextDlgGroupItem(HWND hwndDlg, HWND hwndControl, BOOL fPrevious);

void MapDialogRect(HWND hwndDlg, RECT* lprc);
DWORD GetDialogBaseUnits();

// Message boxes; the result is IDOK..IDNO, or 0 when the box cannot be made.
INT MessageBox(HWND hwndParent, LPCSTR lpszText, LPCSTR lpszTitle, UINT fuStyle);
