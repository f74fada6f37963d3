// Painting: window DCs, BeginPaint and EndPaint, update regions and
// redrawing.
#pragma once

#include "platform/os/types.h"

// RedrawWindow.
#define RDW_INVALIDATE 0x0001
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
INT ReleaseDC(HWND hwnd, HDC hdc);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* lpps);
void EndPaint(HWND hwnd, const PAINTSTRUCT* lpps);
void InvalidateRect(HWND hwnd, const RECT* lprc, BOOL fErase);
void InvalidateRgn(HWND hwnd, HRGN hrgn, BOOL fErase);
void ValidateRect(HWND hwnd, const RECT* lprc);
void ValidateRgn(HWND hwnd, HRGN hrgn);
BOOL GetUpdateRect(HWND hwnd, RECT* lprc, BOOL fErase);
void UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT fuRedraw);
void ScrollWindow(HWND hwnd, INT dx, INT dy, const RECT* lprcScroll, const RECT* lprcClip);
