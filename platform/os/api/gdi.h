// The graphics interface of the platform: device contexts, pens, brushes,
// fonts, bitmaps, regions, palettes, icons and cursors, and the drawing
// calls, under their platform names.
//
// Every function follows the platform's contract and reports failure by its
// return value (0, FALSE, ERROR or CLR_INVALID); a stale or foreign handle is
// refused, never dereferenced. Coordinates are the platform's 16-bit
// logical units; drawing is exact to the pixel.
#pragma once

#include "platform/os/types.h"

// ---------------------------------------------------------------------------
// Structures
// ---------------------------------------------------------------------------

// Two structures keep the platform's 2-byte packing because programs read
// and write them by their exact sizes: BITMAP (14 bytes, GetObject) and
// BITMAPFILEHEADER (14 bytes, read from files). Their 32-bit members after
// the first words are unaligned: read them directly or copy them to a local
// before passing them by reference. The other structures keep their natural
// layout.
#pragma pack(push, 2)

// A device-dependent bitmap's description. bmBits is the platform's 32-bit
// far pointer slot: GetObject answers 0 there, and CreateBitmapIndirect makes
// the bitmap zero-filled (pass initial bits through CreateBitmap).
struct BITMAP {
    INT bmType;
    INT bmWidth;
    INT bmHeight;
    INT bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    DWORD bmBits;
};
static_assert(sizeof(BITMAP) == 14);
using LPBITMAP = BITMAP*;

struct BITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
static_assert(sizeof(BITMAPFILEHEADER) == 14);

#pragma pack(pop)

#define LF_FACESIZE 32

struct LOGFONT {
    INT lfHeight;
    INT lfWidth;
    INT lfEscapement;
    INT lfOrientation;
    INT lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONT) == 50);
using LPLOGFONT = LOGFONT*;

struct TEXTMETRIC {
    INT tmHeight;
    INT tmAscent;
    INT tmDescent;
    INT tmInternalLeading;
    INT tmExternalLeading;
    INT tmAveCharWidth;
    INT tmMaxCharWidth;
    INT tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    INT tmOverhang;
    INT tmDigitizedAspectX;
    INT tmDigitizedAspectY;
};
using LPTEXTMETRIC = TEXTMETRIC*;

// EnumFontFamilies' description of a font: TEXTMETRIC's fields, then the
// outline's own measures (in its design units; a screen face's in pixels).
struct NEWTEXTMETRIC {
    INT tmHeight;
    INT tmAscent;
    INT tmDescent;
    INT tmInternalLeading;
    INT tmExternalLeading;
    INT tmAveCharWidth;
    INT tmMaxCharWidth;
    INT tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    INT tmOverhang;
    INT tmDigitizedAspectX;
    INT tmDigitizedAspectY;
    DWORD ntmFlags;
    UINT ntmSizeEM;
    UINT ntmCellHeight;
    UINT ntmAvgWidth;
};
using LPNEWTEXTMETRIC = NEWTEXTMETRIC*;

#define LF_FULLFACESIZE 64

// EnumFontFamilies' LOGFONT with the font's full name ("Arial Bold") and
// its style ("Bold").
struct ENUMLOGFONT {
    LOGFONT elfLogFont;
    char elfFullName[LF_FULLFACESIZE];
    char elfStyle[LF_FACESIZE];
};
using LPENUMLOGFONT = ENUMLOGFONT*;

struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
};
using LPLOGPEN = LOGPEN*;

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    INT lbHatch;
};
using LPLOGBRUSH = LOGBRUSH*;

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct RGBTRIPLE {
    BYTE rgbtBlue;
    BYTE rgbtGreen;
    BYTE rgbtRed;
};

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);
using LPBITMAPINFOHEADER = BITMAPINFOHEADER*;

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
using LPBITMAPINFO = BITMAPINFO*;

struct BITMAPCOREHEADER {
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
};
static_assert(sizeof(BITMAPCOREHEADER) == 12);

struct BITMAPCOREINFO {
    BITMAPCOREHEADER bmciHeader;
    RGBTRIPLE bmciColors[1];
};

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
using LPPALETTEENTRY = PALETTEENTRY*;

struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};
using LPLOGPALETTE = LOGPALETTE*;

// ---------------------------------------------------------------------------
// Constants
// ---------------------------------------------------------------------------

#define CLR_INVALID 0xFFFFFFFFu

// Region answers, also of the clipping calls.
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

// Polygon fill modes (SetPolyFillMode, CreatePolygonRgn).
#define ALTERNATE 1
#define WINDING 2

// ExtFloodFill: fill up to a border of the colour, or the area of it.
#define FLOODFILLBORDER 0
#define FLOODFILLSURFACE 1

// Binary raster operations of pens (SetROP2).
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

// Ternary raster operations of block transfers: the operation index in the
// high word's low byte, the platform's encoding in the low word.
#define SRCCOPY 0x00CC0020u
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define SRCERASE 0x00440328u
#define NOTSRCCOPY 0x00330008u
#define NOTSRCERASE 0x001100A6u
#define MERGECOPY 0x00C000CAu
#define MERGEPAINT 0x00BB0226u
#define PATCOPY 0x00F00021u
#define PATPAINT 0x00FB0A09u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

#define TRANSPARENT 1
#define OPAQUE 2

// Stretching modes: how rows and columns that a shrinking transfer drops
// combine with those it keeps.
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR

#define MM_TEXT 1
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_INDEXED 4
#define BS_DIBPATTERN 5

#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

// Fonts.
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900

#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define SHIFTJIS_CHARSET 128
#define OEM_CHARSET 255

#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7

#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2

#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2

#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2

#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

// tmPitchAndFamily: the low bit set means a variable-pitch font.
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

// The kind of font an enumeration reports.
#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004

// NEWTEXTMETRIC's ntmFlags.
#define NTM_ITALIC 0x00000001L
#define NTM_BOLD 0x00000020L
#define NTM_REGULAR 0x00000040L

#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24

#define ETO_GRAYED 0x0001
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
#define DT_TABSTOP 0x0080
#define DT_NOCLIP 0x0100
#define DT_EXTERNALLEADING 0x0200
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800
#define DT_INTERNAL 0x1000

// GetDeviceCaps indices and answers.
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMMARKERS 20
#define NUMFONTS 22
#define NUMCOLORS 24
#define PDEVICESIZE 26
#define CURVECAPS 28
#define LINECAPS 30
#define POLYGONALCAPS 32
#define TEXTCAPS 34
#define CLIPCAPS 36
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108

#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define DT_RASCAMERA 3
#define DT_CHARSTREAM 4
#define DT_METAFILE 5
#define DT_DISPFILE 6

#define CP_NONE 0
#define CP_RECTANGLE 1
#define CP_REGION 2

#define RC_NONE 0
#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_GDI20_OUTPUT 0x0010
#define RC_GDI20_STATE 0x0020
#define RC_SAVEBITMAP 0x0040
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_BIGFONT 0x0400
#define RC_STRETCHBLT 0x0800
#define RC_FLOODFILL 0x1000
#define RC_STRETCHDIB 0x2000

// Device-independent bitmaps.
#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1
#define CBM_INIT 0x0004

// Palettes.
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04

// System icons and cursors (LoadIcon/LoadCursor with a NULL instance).
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)

// ---------------------------------------------------------------------------
// Device contexts and their attributes
// ---------------------------------------------------------------------------

// A memory DC compatible with dc (or with the screen for 0), holding the
// 1 x 1 monochrome default bitmap.
HDC CreateCompatibleDC(HDC dc);
// Memory DCs only; screen DCs are the window manager's (ReleaseDC/EndPaint).
BOOL DeleteDC(HDC dc);
// The saved level (1 up), 0 on failure. RestoreDC with a negative level
// counts back from the latest save.
INT SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, INT savedLevel);

INT GetDeviceCaps(HDC dc, INT index);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
INT SetBkMode(HDC dc, INT mode);
INT GetBkMode(HDC dc);
INT SetROP2(HDC dc, INT mode);
INT GetROP2(HDC dc);
// The previous mode; 0 (and no change) for a mode that is none of them.
INT SetStretchBltMode(HDC dc, INT mode);
INT GetStretchBltMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);

INT SetPolyFillMode(HDC dc, INT mode);
INT GetPolyFillMode(HDC dc);

// Logical to device mapping, on each axis
//     device = (logical - windowOrg) * viewportExt / windowExt + viewportOrg,
// rounded to the nearest. MM_TEXT maps a unit to a pixel; the metric and
// English modes and MM_TWIPS fix the extents from the device's logical
// resolution (LOGPIXELSX/Y) with y growing upward; MM_ISOTROPIC and
// MM_ANISOTROPIC take the extents the program sets, isotropic keeping a
// logical unit as wide as it is high by narrowing the viewport extent on
// one axis. The extents are refused (0) in the other modes. The DWORD
// answers pack the previous point or size as x | y << 16.
INT SetMapMode(HDC dc, INT mode);
INT GetMapMode(HDC dc);
DWORD SetWindowOrg(HDC dc, INT x, INT y);
DWORD GetWindowOrg(HDC dc);
DWORD SetViewportOrg(HDC dc, INT x, INT y);
DWORD GetViewportOrg(HDC dc);
DWORD OffsetWindowOrg(HDC dc, INT dx, INT dy);
DWORD OffsetViewportOrg(HDC dc, INT dx, INT dy);
DWORD SetWindowExt(HDC dc, INT x, INT y);
DWORD GetWindowExt(HDC dc);
DWORD SetViewportExt(HDC dc, INT x, INT y);
DWORD GetViewportExt(HDC dc);
// Each extent becomes extent * numerator / denominator.
DWORD ScaleWindowExt(HDC dc, INT xNumerator, INT xDenominator, INT yNumerator, INT yDenominator);
DWORD ScaleViewportExt(HDC dc, INT xNumerator, INT xDenominator, INT yNumerator, INT yDenominator);
BOOL DPtoLP(HDC dc, LPPOINT points, INT count);
BOOL LPtoDP(HDC dc, LPPOINT points, INT count);

// The brush origin, in device units: a patterned brush's pattern starts
// there (modulo 8). A brush takes the origin when it is selected or first
// drawn with, and keeps it until UnrealizeObject.
DWORD SetBrushOrg(HDC dc, INT x, INT y);
DWORD GetBrushOrg(HDC dc);

// Clipping. The clip region is in device coordinates of the DC; the answers
// are the region kinds (NULLREGION, SIMPLEREGION, COMPLEXREGION) or ERROR.
// SelectClipRgn with 0 removes the clip region; the region is copied.
INT SelectClipRgn(HDC dc, HRGN region);
INT IntersectClipRect(HDC dc, INT left, INT top, INT right, INT bottom);
INT ExcludeClipRect(HDC dc, INT left, INT top, INT right, INT bottom);
INT OffsetClipRgn(HDC dc, INT dx, INT dy);
// The smallest rectangle around the drawable area, in logical coordinates.
INT GetClipBox(HDC dc, LPRECT rect);
BOOL PtVisible(HDC dc, INT x, INT y);
BOOL RectVisible(HDC dc, LPCRECT rect);

// ---------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------

HGDIOBJ GetStockObject(INT index);
// Answers the object it replaced (for a region: the region kind). Selecting
// a bitmap already in another memory DC fails with 0.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Fails for an object selected into a DC; stock objects are never deleted
// (the call answers TRUE and does nothing).
BOOL DeleteObject(HGDIOBJ object);
// Copies at most bufferSize bytes of the object's description (LOGPEN,
// LOGBRUSH, LOGFONT, BITMAP, or the entry count of a palette as a WORD) and
// answers the number of bytes copied; with a NULL buffer, the size needed.
INT GetObject(HGDIOBJ object, INT bufferSize, LPVOID buffer);
BOOL UnrealizeObject(HGDIOBJ object);

HPEN CreatePen(INT style, INT width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(INT hatch, COLORREF color);
// The brush copies the top-left 8 x 8 pixels of the bitmap.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);

// The font keeps the LOGFONT as given (GetObject answers it); the face and
// size it stands for are chosen where it is used. Height < 0 asks for that
// character height, > 0 for that cell height, 0 for the face's default size.
// A face the system lacks gets the nearest by family, pitch and height; a
// screen face gets its largest size not larger than asked (its smallest when
// every size is larger); a weight of 600 and more, or italic, picks that
// style, made from another style where the face has none.
HFONT CreateFont(INT height, INT width, INT escapement, INT orientation, INT weight, BYTE italic, BYTE underline,
                 BYTE strikeOut, BYTE charSet, BYTE outputPrecision, BYTE clipPrecision, BYTE quality,
                 BYTE pitchAndFamily, LPCSTR faceName);
HFONT CreateFontIndirect(const LOGFONT* font);

// Planes x bits per pixel of 1 makes a monochrome bitmap; anything else a
// bitmap in the screen's format (bits then are in that format, rows padded to
// 2 bytes as the platform's device bitmaps are). Bits may be NULL.
HBITMAP CreateBitmap(INT width, INT height, UINT planes, UINT bitsPerPixel, LPCVOID bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
// In the format of the bitmap selected in dc (a memory DC with its default
// bitmap gives a monochrome one), of the screen for a screen DC.
HBITMAP CreateCompatibleBitmap(HDC dc, INT width, INT height);
// A device bitmap from the module's RT_BITMAP resource (a packed
// device-independent bitmap of 1, 4 or 8 bits per pixel).
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
LONG GetBitmapBits(HBITMAP bitmap, LONG bytes, LPVOID bits);
LONG SetBitmapBits(HBITMAP bitmap, DWORD bytes, LPCVOID bits);

// Regions answer the pixels whose centres lie inside the shape: a
// rectangle's pixels from left to right - 1, an ellipse's inside the ellipse
// inscribed in its box, a polygon's inside its edges by the fill mode.
HRGN CreateRectRgn(INT left, INT top, INT right, INT bottom);
HRGN CreateRectRgnIndirect(LPCRECT rect);
HRGN CreateEllipticRgn(INT left, INT top, INT right, INT bottom);
HRGN CreateEllipticRgnIndirect(LPCRECT rect);
// Corners rounded by an ellipse width x height.
HRGN CreateRoundRectRgn(INT left, INT top, INT right, INT bottom, INT width, INT height);
HRGN CreatePolygonRgn(const POINT* points, INT count, INT fillMode);
HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, INT polygons, INT fillMode);
void SetRectRgn(HRGN region, INT left, INT top, INT right, INT bottom);
INT CombineRgn(HRGN destination, HRGN source1, HRGN source2, INT mode);
INT OffsetRgn(HRGN region, INT dx, INT dy);
INT GetRgnBox(HRGN region, LPRECT rect);
BOOL PtInRegion(HRGN region, INT x, INT y);
BOOL RectInRegion(HRGN region, LPCRECT rect);
BOOL EqualRgn(HRGN region1, HRGN region2);

HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
// The number of system palette entries that changed.
UINT RealizePalette(HDC dc);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries);
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
// Changes the PC_RESERVED entries among them, on the screen at once where
// the palette is realised.
void AnimatePalette(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
// New entries are black; the palette must be realised again.
BOOL ResizePalette(HPALETTE palette, UINT count);
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, LPPALETTEENTRY entries);
COLORREF GetNearestColor(HDC dc, COLORREF color);
// Maps the DC's pixels on the 8-bit screen to the colours they had before
// the latest change of the system palette.
INT UpdateColors(HDC dc);

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

// Right and bottom edges are exclusive throughout.
INT FillRect(HDC dc, LPCRECT rect, HBRUSH brush);
INT FrameRect(HDC dc, LPCRECT rect, HBRUSH brush);
void InvertRect(HDC dc, LPCRECT rect);
// A dotted frame, every other pixel, drawn by XOR so a second call removes it.
void DrawFocusRect(HDC dc, LPCRECT rect);
// Regions are in logical coordinates. FillRgn and FrameRgn paint with the
// brush given, PaintRgn with the DC's brush through its binary raster
// operation; FrameRgn's border lies inside the region, width pixels across
// at the sides and height at the top and bottom.
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, INT width, INT height);
BOOL InvertRgn(HDC dc, HRGN region);
BOOL PaintRgn(HDC dc, HRGN region);

// The figures, outlined with the pen and filled with the brush through the
// binary raster operation, each pixel once. A figure with a box covers
// the box less its right column and bottom row without a pen; with a pen
// its outline runs along the box's edge pixels. Arcs run counter-clockwise
// as the screen shows them, from the direction of the start point to that of
// the end point; equal directions make a whole ellipse.
BOOL Rectangle(HDC dc, INT left, INT top, INT right, INT bottom);
BOOL Ellipse(HDC dc, INT left, INT top, INT right, INT bottom);
BOOL RoundRect(HDC dc, INT left, INT top, INT right, INT bottom, INT width, INT height);
BOOL Arc(HDC dc, INT left, INT top, INT right, INT bottom, INT startX, INT startY, INT endX, INT endY);
BOOL Chord(HDC dc, INT left, INT top, INT right, INT bottom, INT startX, INT startY, INT endX, INT endY);
BOOL Pie(HDC dc, INT left, INT top, INT right, INT bottom, INT startX, INT startY, INT endX, INT endY);
// Closed, filled by the DC's fill mode; PolyPolygon fills all its polygons
// as one figure.
BOOL Polygon(HDC dc, const POINT* points, INT count);
BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, INT polygons);

// The previous position, x | y << 16.
DWORD MoveTo(HDC dc, INT x, INT y);
DWORD GetCurrentPosition(HDC dc);
// Draws from the current position to (x, y) without the last pixel.
BOOL LineTo(HDC dc, INT x, INT y);
// The lines joining the points, without the last pixel; a dash style runs
// on from one line to the next. The current position is neither used nor
// changed.
BOOL Polyline(HDC dc, const POINT* points, INT count);
// Every point of the line from (x1, y1) to (x2, y2) but the last, as LineTo
// would draw it, given to the callback.
using LINEDDAPROC = void (*)(INT x, INT y, LPARAM data);
void LineDDA(INT x1, INT y1, INT x2, INT y2, LINEDDAPROC callback, LPARAM data);

// Fills with the DC's brush the area around (x, y), up to a border of the
// colour (FloodFill, FLOODFILLBORDER) or of that colour (FLOODFILLSURFACE),
// its pixels joined at their sides. FALSE when (x, y) is not visible or
// already a border pixel, or not of the colour.
BOOL FloodFill(HDC dc, INT x, INT y, COLORREF color);
BOOL ExtFloodFill(HDC dc, INT x, INT y, COLORREF color, UINT type);

COLORREF SetPixel(HDC dc, INT x, INT y, COLORREF color);
COLORREF GetPixel(HDC dc, INT x, INT y);

BOOL PatBlt(HDC dc, INT x, INT y, INT width, INT height, DWORD rop);
// Any of the 256 ternary raster operations. Between monochrome and colour,
// a monochrome source's 0 bits become the destination's text colour and its
// 1 bits the background colour; a colour source becomes 1 where it equals
// the source DC's background colour and 0 elsewhere.
BOOL BitBlt(HDC destination, INT x, INT y, INT width, INT height, HDC source, INT sourceX, INT sourceY, DWORD rop);
// BitBlt from a source rectangle of another size: rows and columns repeat
// or, by the DC's stretching mode, are dropped (COLORONCOLOR) or combined
// (BLACKONWHITE by AND, WHITEONBLACK by OR). Where the signs of a source and
// a destination extent differ, the picture mirrors along that axis.
BOOL StretchBlt(HDC destination, INT x, INT y, INT width, INT height, HDC source, INT sourceX, INT sourceY,
                INT sourceWidth, INT sourceHeight, DWORD rop);

// ---------------------------------------------------------------------------
// Device-independent bitmaps
// ---------------------------------------------------------------------------

// Every call reads the BITMAPINFO (an information header of 40, 52, 56, 108
// or 124 bytes, or a 12-byte core header, and its colour table: RGB colours,
// or with DIB_PAL_COLORS 16-bit indices into the DC's logical palette) and
// the bits no further than the global memory block each lies in.
//
// Source rows count from the bottom of a bottom-up bitmap; startScan and
// scanLines are the stored rows the bits hold. The answer is the number of
// scan lines drawn or copied, 0 on failure. Pixels an RLE bitmap skips are
// left as they were.
INT SetDIBitsToDevice(HDC dc, INT x, INT y, INT width, INT height, INT sourceX, INT sourceY, UINT startScan,
                      UINT scanLines, LPCVOID bits, const BITMAPINFO* info, UINT colorUse);
INT StretchDIBits(HDC dc, INT x, INT y, INT width, INT height, INT sourceX, INT sourceY, INT sourceWidth,
                  INT sourceHeight, LPCVOID bits, const BITMAPINFO* info, UINT colorUse, DWORD rop);
// The bitmap's rows from the bitmap's top-left pixel on; dc gives the
// palette for DIB_PAL_COLORS and the 8-bit screen.
INT SetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT scanLines, LPCVOID bits, const BITMAPINFO* info,
              UINT colorUse);
// With bits NULL and a bit count of 0, fills in the header only; with a bit
// count of 1, 4, 8, 16, 24 or 32 also the colour table (and with bits, the
// rows). The header's width and height become the bitmap's.
INT GetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT scanLines, LPVOID bits, LPBITMAPINFO info, UINT colorUse);
// A bitmap of the size header gives, in dc's format (monochrome for a
// memory DC that holds its default bitmap, the screen's for 0), set from
// bits with CBM_INIT.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, LPCVOID bits, const BITMAPINFO* info,
                       UINT colorUse);
// A brush of the packed bitmap's top-left 8 x 8 pixels; the block may be
// freed once the brush exists.
HBRUSH CreateDIBPatternBrush(HGLOBAL packedDib, UINT colorUse);

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

BOOL TextOut(HDC dc, INT x, INT y, LPCSTR text, INT count);
BOOL ExtTextOut(HDC dc, INT x, INT y, UINT options, LPCRECT rect, LPCSTR text, UINT count, LPINT widths);
// Width in the low word, height in the high word.
DWORD GetTextExtent(HDC dc, LPCSTR text, INT count);
BOOL GetTextExtentPoint(HDC dc, LPCSTR text, INT count, LPSIZE size);
// The advance of each character from first to last (at most 255) into
// widths, which holds last - first + 1 values.
BOOL GetCharWidth(HDC dc, UINT first, UINT last, LPINT widths);
BOOL GetTextMetrics(HDC dc, LPTEXTMETRIC metrics);
// The name of the face the DC's font stands for, cut to count - 1
// characters; answers the length copied.
INT GetTextFace(HDC dc, INT count, LPSTR faceName);

// The enumerations call back once per font and stop when the callback
// answers 0; they answer the callback's last answer (1 when there was none).
// Without a face name (NULL or ""), one font of each face; with one (in any
// case), every font of that face: a screen face's sizes in each of its
// styles, a scalable face's styles at its default size. The LOGFONT of each
// font makes that font again.
using OLDFONTENUMPROC = INT (*)(const LOGFONT* font, const TEXTMETRIC* metrics, INT fontType, LPARAM data);
using FONTENUMPROC = INT (*)(const ENUMLOGFONT* font, const NEWTEXTMETRIC* metrics, INT fontType, LPARAM data);
INT EnumFonts(HDC dc, LPCSTR faceName, OLDFONTENUMPROC callback, LPARAM data);
INT EnumFontFamilies(HDC dc, LPCSTR family, FONTENUMPROC callback, LPARAM data);
// The height of the text drawn; with DT_CALCRECT, rect is widened or
// narrowed to the text and nothing is drawn. A count of -1 means the text
// ends with a NUL.
INT DrawText(HDC dc, LPCSTR text, INT count, LPRECT rect, UINT format);

// ---------------------------------------------------------------------------
// Icons and cursors
// ---------------------------------------------------------------------------

// From the module's RT_GROUP_ICON (the 32 x 32 16-colour image when it has
// one); a NULL instance gives the system icons IDI_*. The handle is the
// module's, freed with it: loading again gives the same handle.
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// Monochrome (planes x bits 1) or screen-format XOR bits, 1-bit AND mask,
// rows padded to 2 bytes.
HICON CreateIcon(HINSTANCE instance, INT width, INT height, BYTE planes, BYTE bitsPerPixel, LPCVOID andBits,
                 LPCVOID xorBits);
HCURSOR CreateCursor(HINSTANCE instance, INT hotX, INT hotY, INT width, INT height, LPCVOID andBits, LPCVOID xorBits);
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);
// The AND mask, then the XOR image, at the icon's size.
BOOL DrawIcon(HDC dc, INT x, INT y, HICON icon);
