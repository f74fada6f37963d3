// The common dialogs: the open and save-as file dialogs, made of the
// system's edit, list-box, combo-box and button controls.
//
// The machine's files are the host's: a path is a full path from "/" with
// '/' between its parts, as the kernel's file functions take it. The file
// dialogs show the mounted file systems of the machine as their drives ("/"
// first) and the directories from "/" down to the one shown; the dialog
// keeps its directory to itself and never changes the process's current
// directory. Names are matched without case, as the kernel finds files.
#pragma once

#include "platform/os/api/dialogs.h"
#include "platform/os/api/fontdialog.h"
#include "platform/os/api/gdi.h"
#include "platform/os/types.h"

// A hook gets every message of the dialog before the dialog does; a nonzero
// answer keeps the dialog from handling it. It gets WM_INITDIALOG once the
// dialog has filled its controls, with lParam a pointer token to the
// caller's structure, and its answer is the dialog's.
using LPOFNHOOKPROC = UINT (*)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAME {
    DWORD lStructSize; // sizeof(OPENFILENAME)
    HWND hwndOwner;
    HINSTANCE hInstance; // the template's module, or its global block with OFN_ENABLETEMPLATEHANDLE
    // Pairs of a name and its patterns ("Text Files (*.txt)", "*.txt;*.doc"),
    // each ending with a 0 byte, the list with a second one. A list read no
    // further than kMaxFilterBytes or kMaxFilters pairs.
    LPCSTR lpstrFilter;
    LPSTR lpstrCustomFilter; // a pair of the caller's own; with nFilterIndex 0 its pattern starts the list
    DWORD nMaxCustFilter;
    DWORD nFilterIndex; // in and out: 1 for the first pair of lpstrFilter; 0 for the custom filter
    LPSTR lpstrFile;    // in: a name to start with; out: the full path; nMaxFile bytes
    DWORD nMaxFile;
    LPSTR lpstrFileTitle; // out: the name without its directory, nMaxFileTitle bytes
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;   // the caption, "Open" or "Save As" without it
    DWORD Flags;         // OFN_; on return OFN_READONLY says whether the box was checked
    UINT nFileOffset;    // out: where the name begins in lpstrFile
    UINT nFileExtension; // out: where its extension begins (after the '.'), or its end
    LPCSTR lpstrDefExt;  // the extension a name without one gets ("txt"), up to three characters
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
};
using LPOPENFILENAME = OPENFILENAME*;

#define OFN_READONLY 0x00000001L
#define OFN_OVERWRITEPROMPT 0x00000002L
#define OFN_HIDEREADONLY 0x00000004L
#define OFN_NOCHANGEDIR 0x00000008L
#define OFN_SHOWHELP 0x00000010L
#define OFN_ENABLEHOOK 0x00000020L
#define OFN_ENABLETEMPLATE 0x00000040L
#define OFN_ENABLETEMPLATEHANDLE 0x00000080L
#define OFN_NOVALIDATE 0x00000100L
#define OFN_ALLOWMULTISELECT 0x00000200L
#define OFN_EXTENSIONDIFFERENT 0x00000400L
#define OFN_PATHMUSTEXIST 0x00000800L
#define OFN_FILEMUSTEXIST 0x00001000L
#define OFN_CREATEPROMPT 0x00002000L
#define OFN_SHAREAWARE 0x00004000L
#define OFN_NOREADONLYRETURN 0x00008000L
#define OFN_NOTESTFILECREATE 0x00010000L

// The longest filter list a dialog reads, and the most pairs it takes.
constexpr DWORD kMaxFilterBytes = 4096;
constexpr DWORD kMaxFilters = 64;
// The longest full path the file dialogs return, as the platform's files
// take them; a longer one is refused with a message, as is one that does
// not fit nMaxFile.
constexpr DWORD kMaxFileDialogPath = 259;

// TRUE when the user chose a file (its full path in lpstrFile); FALSE when
// the user cancelled (CommDlgExtendedError 0) or the structure was refused
// (CommDlgExtendedError says why). What the user types is checked before
// the dialog ends, each refusal a message over the dialog that keeps the
// name typed: a name with characters the platform's files refuse (" < > |
// : \ and control characters), a path too long, a missing directory
// (OFN_PATHMUSTEXIST), a missing file (OFN_FILEMUSTEXIST), a file the open
// dialog may not read, a file the save dialog may not write, and with
// OFN_OVERWRITEPROMPT an existing file unless the user agrees to replace
// it. A name with the wildcards * and ? becomes the file list's pattern; a
// directory's name changes into it; a directory that cannot be read is
// reported and the dialog stays where it was. lpstrDefExt is added to a
// name without an extension (on open only when the name alone is missing).
BOOL GetOpenFileName(OPENFILENAME* lpofn);
BOOL GetSaveFileName(OPENFILENAME* lpofn);
// The name part of a path into lpszTitle, cbBuf bytes: 0 when done, the
// size needed when cbBuf is too small, -1 for a path that is no file name.
INT GetFileTitle(LPCSTR lpszFile, LPSTR lpszTitle, UINT cbBuf);

// What the last dialog call refused, 0 when it ended by the user's choice.
DWORD CommDlgExtendedError();

#define CDERR_DIALOGFAILURE 0xFFFF
#define CDERR_GENERALCODES 0x0000
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define CDERR_NOTEMPLATE 0x0003
#define CDERR_NOHINSTANCE 0x0004
#define CDERR_LOADSTRFAILURE 0x0005
#define CDERR_FINDRESFAILURE 0x0006
#define CDERR_LOADRESFAILURE 0x0007
#define CDERR_LOCKRESFAILURE 0x0008
#define CDERR_MEMALLOCFAILURE 0x0009
#define CDERR_MEMLOCKFAILURE 0x000A
#define CDERR_NOHOOK 0x000B
#define FNERR_FILENAMECODES 0x3000
#define FNERR_SUBCLASSFAILURE 0x3001
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003

// The ids of the file dialogs' controls, which a template of the caller's
// (OFN_ENABLETEMPLATE) keeps: stc3 and edt1 the name, lst1 the files, stc1
// the directory shown, lst2 the directories, stc2 and cmb1 the types, stc4
// and cmb2 the drives, chx1 read-only (hidden by OFN_HIDEREADONLY), psh15
// Help (shown with OFN_SHOWHELP; a press sends the owner WM_COMMAND psh15).
#define chx1 0x0410
#define psh15 0x040e
#define pshHelp psh15
#define stc1 0x0440
#define stc2 0x0441
#define stc3 0x0442
#define stc4 0x0443
#define lst1 0x0460
#define lst2 0x0461
#define cmb1 0x0470
#define cmb2 0x0471
#define edt1 0x0480
