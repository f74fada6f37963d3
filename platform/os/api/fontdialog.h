// The font dialog of the common dialogs: the faces, styles and sizes of the
// system's fonts offered in three lists, a sample of the choice, and the
// choice written back as a LOGFONT.
#pragma once

#include "platform/os/api/gdi.h"
#include "platform/os/types.h"

// A hook gets every message of the dialog before the dialog does; a nonzero
// answer keeps the dialog from handling it. Its WM_INITDIALOG comes once
// the lists are filled, with lParam a pointer token to the caller's
// CHOOSEFONT, and its answer is the dialog's.
using LPCFHOOKPROC = UINT (*)(HWND, UINT, WPARAM, LPARAM);

struct CHOOSEFONT {
    DWORD lStructSize; // sizeof(CHOOSEFONT)
    HWND hwndOwner;
    HDC hDC;            // the printer's, for CF_PRINTERFONTS; this system has screen fonts only
    LOGFONT* lpLogFont; // in with CF_INITTOLOGFONTSTRUCT: the font to start at; out: the choice
    INT iPointSize;     // out: the size chosen, in tenths of a point
    DWORD Flags;        // CF_
    COLORREF rgbColors; // the text colour, with CF_EFFECTS
    LPARAM lCustData;
    LPCFHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
    HINSTANCE hInstance;
    LPSTR lpszStyle; // with CF_USESTYLE: in, the style to start at; out, the one chosen (LF_FACESIZE bytes)
    UINT nFontType;  // out: the *_FONTTYPE bits of the choice
    INT nSizeMin;    // with CF_LIMITSIZE: the sizes offered and accepted, in points
    INT nSizeMax;
};
using LPCHOOSEFONT = CHOOSEFONT*;

#define CF_SCREENFONTS 0x00000001L
#define CF_PRINTERFONTS 0x00000002L
#define CF_BOTH (CF_SCREENFONTS | CF_PRINTERFONTS)
#define CF_SHOWHELP 0x00000004L
#define CF_ENABLEHOOK 0x00000008L
#define CF_ENABLETEMPLATE 0x00000010L
#define CF_ENABLETEMPLATEHANDLE 0x00000020L
#define CF_INITTOLOGFONTSTRUCT 0x00000040L
#define CF_USESTYLE 0x00000080L
#define CF_EFFECTS 0x00000100L
#define CF_APPLY 0x00000200L
#define CF_ANSIONLY 0x00000400L
#define CF_NOVECTORFONTS 0x00000800L
#define CF_NOOEMFONTS CF_NOVECTORFONTS
#define CF_NOSIMULATIONS 0x00001000L
#define CF_LIMITSIZE 0x00002000L
#define CF_FIXEDPITCHONLY 0x00004000L
#define CF_WYSIWYG 0x00008000L
#define CF_FORCEFONTEXIST 0x00010000L
#define CF_SCALABLEONLY 0x00020000L
#define CF_TTONLY 0x00040000L
#define CF_NOFACESEL 0x00080000L
#define CF_NOSTYLESEL 0x00100000L
#define CF_NOSIZESEL 0x00200000L

// nFontType.
#define SIMULATED_FONTTYPE 0x8000
#define PRINTER_FONTTYPE 0x4000
#define SCREEN_FONTTYPE 0x2000
#define BOLD_FONTTYPE 0x0100
#define ITALIC_FONTTYPE 0x0200
#define REGULAR_FONTTYPE 0x0400

// CommDlgExtendedError's answers of ChooseFont.
#define CFERR_CHOOSEFONTCODES 0x2000
#define CFERR_NOFONTS 0x2001
#define CFERR_MAXLESSTHANMIN 0x2002

// The font dialog's controls, which a template of the caller's
// (CF_ENABLETEMPLATE) keeps: stc1 and cmb1 the faces, stc2 and cmb2 the
// styles, stc3 and cmb3 the sizes, grp2 and stc5 the sample, psh3 Apply
// (with CF_APPLY; a press sends the hook WM_COMMAND psh3), pshHelp Help.
#define psh3 0x0402
#define grp1 0x0430
#define grp2 0x0431
#define stc5 0x0444
#define cmb3 0x0472

// The dialog, modal to hwndOwner: TRUE when the user chose a font with OK,
// FALSE when cancelled (CommDlgExtendedError 0) or refused
// (CommDlgExtendedError says why).
BOOL ChooseFont(LPCHOOSEFONT lpcf);
