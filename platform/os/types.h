// The platform's basic types, in the widths of its 16-bit model.
//
// Every module of platform/os, the framework and the programs include this
// file first. The widths matter: programs pass handles in 16-bit message
// parameters and do 16-bit arithmetic on coordinates, so `UINT`, `WPARAM`,
// `BOOL` and the API's `INT` are 16 bits, while `LONG`, `LPARAM`, `LRESULT`,
// `DWORD` and `COLORREF` are 32 bits. Far and huge pointers are host pointers.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint16_t;
using INT = int16_t; // the API's `int`: 16 bits
using SHORT = int16_t;
using USHORT = uint16_t;
using LONG = int32_t;
using ULONG = uint32_t;
using BOOL = int16_t;
using CHAR = char;
using WPARAM = uint16_t;
using LPARAM = int32_t;
using LRESULT = int32_t;
using COLORREF = uint32_t;
using ATOM = uint16_t;

using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using LPCVOID = const void*;
using LPBYTE = BYTE*;
using LPWORD = WORD*;
using LPDWORD = DWORD*;
using LPINT = INT*;
using LPLONG = LONG*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
#define NULL 0
#endif

// Handles are 16-bit values that index the kernel's typed handle tables; 0 is
// never a valid handle. They are plain words, so that a handle fits in a
// WPARAM and converts to and from message parameters as on the platform; the
// tables, not the type system, refuse a handle of the wrong kind.
using HANDLE = WORD;
using HGLOBAL = HANDLE;
using HLOCAL = HANDLE;
using HINSTANCE = HANDLE;
using HMODULE = HANDLE;
using HRSRC = HANDLE;
using HWND = HANDLE;
using HDC = HANDLE;
using HGDIOBJ = HANDLE;
using HPEN = HANDLE;
using HBRUSH = HANDLE;
using HFONT = HANDLE;
using HBITMAP = HANDLE;
using HRGN = HANDLE;
using HPALETTE = HANDLE;
using HMENU = HANDLE;
using HICON = HANDLE;
using HCURSOR = HANDLE;
using HACCEL = HANDLE;
using HDWP = HANDLE;
using HFILE = INT;
using HDRAWDIB = HANDLE;
using HTASK = HANDLE;

#define HFILE_ERROR ((HFILE)-1)

// Window procedures take the 16-bit message parameters of the platform.
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);
using FARPROC = void (*)();

#define LOBYTE(w) ((BYTE)((WORD)(w)&0xFF))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFF))
#define LOWORD(l) ((WORD)((DWORD)(l)&0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
#define MAKEWORD(lo, hi) ((WORD)(((BYTE)(lo)) | (((WORD)((BYTE)(hi))) << 8)))
#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | (((DWORD)((WORD)(hi))) << 16)))
#define MAKELPARAM(lo, hi) ((LPARAM)MAKELONG(lo, hi))
#define MAKELRESULT(lo, hi) ((LRESULT)MAKELONG(lo, hi))

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define PALETTERGB(r, g, b) (0x02000000u | RGB(r, g, b))
#define PALETTEINDEX(i) ((COLORREF)(0x01000000u | (DWORD)(WORD)(i)))
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))

// Coordinates are 16 bits, as on the platform.
struct POINT {
    INT x;
    INT y;
};
struct SIZE {
    INT cx;
    INT cy;
};
struct RECT {
    INT left;
    INT top;
    INT right;
    INT bottom;
};
static_assert(sizeof(POINT) == 4 && sizeof(SIZE) == 4 && sizeof(RECT) == 8);

using LPPOINT = POINT*;
using LPSIZE = SIZE*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

// A point packed into an LPARAM, x in the low word.
#define MAKEPOINT(l) (*(POINT*)&(l))

// Resource names are either integers (below 0x10000, as MAKEINTRESOURCE
// makes them) or strings; the kernel tells them apart the platform's way.
#define MAKEINTRESOURCE(i) ((LPCSTR)(uintptr_t)((WORD)(i)))
#define IS_INTRESOURCE(p) (((uintptr_t)(p) >> 16) == 0)
