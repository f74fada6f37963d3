// The dialog manager. Dialogs are windows of the dialog class made from a
// dialog template (the binary format of docs/resource-formats.md); their
// controls are child windows of the system's control classes (button.h,
// static.h, ...).
#pragma once

#include "platform/os/api/messages.h"
#include "platform/os/types.h"

// Dialog-initialisation data: the resource type, of the same name as the
// dialog template whose controls it fills.
#define RT_DLGINIT MAKEINTRESOURCE(240)

// The class of the dialogs that the dialog manager makes.
#define WC_DIALOG "#32770"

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

// The answers of dialogs and message boxes.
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

namespace user {

// Sends dialog-initialisation data (the bytes of an RT_DLGINIT resource,
// docs/resource-formats.md) to the dialog's controls: each record's message
// goes to the control with its id, the one made last when several bear it,
// with wParam 0 and lParam a pointer token to a copy of the record's data
// ending in a 0 byte (0 for a record without data). The dialog manager does
// this itself with the data of a template's own name when it makes a dialog
// from a resource (CreateDialog*, DialogBox*, not the indirect forms). FALSE,
// with nothing sent, when a record runs past the data or the end record
// (control id 0) is missing; FALSE also when a control refused an
// LB_ADDSTRING or CB_ADDSTRING record, the others being sent.
BOOL applyDialogInitData(HWND hwndDlg, const void* data, DWORD size);

} // namespace user
