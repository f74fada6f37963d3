// The clipboard, shared by every program on the desktop. Data travels in
// global memory blocks that belong to the clipboard once set: the program
// that set a block must not free it, and a block that GetClipboardData
// answers stays the clipboard's (read it between OpenClipboard and
// CloseClipboard).
//
// Text (CF_TEXT) is the desktop's own clipboard: text copied here can be
// pasted in the desktop's programs and the other way round, its line breaks
// CR LF here and LF there.
#pragma once

#include "platform/os/api/messages.h"
#include "platform/os/types.h"

// Standard formats.
#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_METAFILEPICT 3
#define CF_SYLK 4
#define CF_DIF 5
#define CF_TIFF 6
#define CF_OEMTEXT 7
#define CF_DIB 8
#define CF_PALETTE 9
#define CF_PENDATA 10
#define CF_RIFF 11
#define CF_WAVE 12
#define CF_OWNERDISPLAY 0x0080
#define CF_DSPTEXT 0x0081
#define CF_DSPBITMAP 0x0082
#define CF_DSPMETAFILEPICT 0x0083
#define CF_PRIVATEFIRST 0x0200
#define CF_PRIVATELAST 0x02FF
#define CF_GDIOBJFIRST 0x0300
#define CF_GDIOBJLAST 0x03FF

// FALSE while another window has it open.
BOOL OpenClipboard(HWND hwnd);
BOOL CloseClipboard();
// Frees every block and makes the window that opened the clipboard its
// owner; the previous owner hears WM_DESTROYCLIPBOARD first.
BOOL EmptyClipboard();
// The clipboard takes the block; a block of a format already there replaces
// it. A null block promises the data: the owner hears WM_RENDERFORMAT when
// someone asks for it and sets it then. The answer is the block, 0 when the
// clipboard is not open.
HANDLE SetClipboardData(UINT uFormat, HANDLE hData);
// 0 when the clipboard is not open or has no such data.
HANDLE GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT uFormat);
// The format after uFormat (0: the first), in the order they were set; 0
// after the last and while the clipboard is not open.
UINT EnumClipboardFormats(UINT uFormat);
INT CountClipboardFormats();
HWND GetClipboardOwner();
// The same name, in any case, gives the same format, from 0xC000 up; 0 for
// an empty name.
UINT RegisterClipboardFormat(LPCSTR lpszFormatName);
