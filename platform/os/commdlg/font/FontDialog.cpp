// ChooseFont: the font dialog. The face, style and size lists are filled
// from the device's fonts; each change shows the choice in the sample; OK
// checks what was typed and writes the choice into the caller's LOGFONT.
#include "platform/os/api/fontdialog.h"

#include "platform/os/commdlg/ExtendedError.h"
#include "platform/os/commdlg/font/FontCatalog.h"
#include "platform/os/commdlg/font/FontDialogLayout.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/user/dialog/DialogTemplateWriter.h"
#include "platform/os/windows.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

using commdlg::FontCatalog;
using commdlg::FontFaceChoice;

// Sizes a user may type when the caller sets no limits.
constexpr int kSmallestSize = 1;
constexpr int kLargestSize = 999;

// One run of the dialog, kept on its window.
struct FontDialogRun {
    // The caller's structure, not a copy: accept writes the result through it.
    CHOOSEFONT* cf;
    FontCatalog catalog;
    int minPoints, maxPoints;
    int pixelsPerInch;
    HFONT sampleFont = 0;

    // The device context is used during construction only, so ChooseFont can release it before the
    // dialog opens. Limits passed here are already clamped.
    FontDialogRun(CHOOSEFONT* choose, HDC dc, int lowest, int highest)
        : cf(choose), catalog(dc, choose->Flags, lowest, highest), minPoints(lowest), maxPoints(highest),
          pixelsPerInch(GetDeviceCaps(dc, LOGPIXELSY) > 0 ? GetDeviceCaps(dc, LOGPIXELSY) : 96) {}

    bool simulations() const { return !(cf->Flags & CF_NOSIMULATIONS); }
    LPCFHOOKPROC hook() const { return (cf->Flags & CF_ENABLEHOOK) ? cf->lpfnHook : nullptr; }
};

// Null until WM_INITDIALOG has stored the run; messages can reach the dialog before that, so
// fontDialogProc checks for it.
FontDialogRun* runOf(HWND dialog) { return user::pointerFromParam<FontDialogRun>(GetWindowLong(dialog, DWL_USER)); }

LRESULT toCombo(HWND dialog, int id, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessage(dialog, id, msg, wParam, lParam);
}

// What the box's field shows: the text typed or the line chosen.
std::string itemText(HWND dialog, int id) {
    // Cleared first so that a failed read gives an empty text. Longer input is cut to the buffer.
    char text[LF_FACESIZE + 16] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// WPARAM(-1) searches from the first line. The comparison ignores case, so "bold" finds "Bold"; a
// negative result means no such line.
int findExact(HWND dialog, int id, const std::string& text) {
    return INT(toCombo(dialog, id, CB_FINDSTRINGEXACT, WPARAM(-1), user::paramFromPointer(text.c_str())));
}

// Selects a line; the box shows it in its field (-1 empties the field).
void selectLine(HWND dialog, int id, int index) { toCombo(dialog, id, CB_SETCURSEL, WPARAM(index)); }

// Goes by the field's text rather than the selected line, so a typed name counts as much as a
// picked one. Null while the name matches no face.
const FontFaceChoice* chosenFace(HWND dialog, const FontDialogRun& run) {
    return run.catalog.find(itemText(dialog, cmb1));
}

// The style typed or chosen: its index, or -1 for a text the list lacks.
int chosenStyle(HWND dialog) {
    const int index = findExact(dialog, cmb2, itemText(dialog, cmb2));
    return index < 0 ? -1 : INT(toCombo(dialog, cmb2, CB_GETITEMDATA, WPARAM(index)));
}

// The size typed or chosen, in points, when it is a whole number.
std::optional<int> chosenSize(HWND dialog) {
    const std::string text = itemText(dialog, cmb3);
    const char* begin = text.c_str();
    while (*begin == ' ')
        ++begin;
    char* end = nullptr;
    // strtol reports overflow through errno but does not clear it on success, so an old ERANGE
    // would refuse a good number.
    errno = 0;
    const long points = std::strtol(begin, &end, 10);
    while (end && *end == ' ')
        ++end;
    // " 12 " gives 12, while an empty field, "12pt", "10.5" and "-3" are refused. Zero passes
    // here; showSample and the lower limit in accept deal with it.
    if (end == begin || (end && *end) || errno == ERANGE || points < 0 || points > 0x7FFF)
        return std::nullopt;
    return int(points);
}

// Refills the style list for a face and reselects keep, or the first line when the face does not
// offer it; a keep of -1 matches nothing. The caller must read the old style beforehand, as the
// reset empties the box.
void fillStyles(HWND dialog, const FontDialogRun& run, const FontFaceChoice& face, int keep) {
    toCombo(dialog, cmb2, CB_RESETCONTENT);
    int keepIndex = -1;
    for (int style = 0; style < commdlg::kFontStyleCount; ++style) {
        if (!face.offersStyle(style, run.simulations()))
            continue;
        // The index returned is used for the item data, because a sorted box may insert the line
        // elsewhere than at the end.
        const int index = INT(toCombo(dialog, cmb2, CB_ADDSTRING, 0, user::paramFromPointer(gdi::styleName(style))));
        toCombo(dialog, cmb2, CB_SETITEMDATA, WPARAM(index), style);
        if (style == keep)
            keepIndex = index;
    }
    selectLine(dialog, cmb2, keepIndex >= 0 ? keepIndex : 0);
}

// A screen face has its sizes only: the nearest one stands for any other.
std::optional<int> sizeOfFace(const FontFaceChoice& face, std::optional<int> points) {
    if (!points || face.scalable() || face.sizes.empty())
        return points;
    int nearest = face.sizes.front();
    // The strict comparison lets the earlier size win a tie. The catalog sorts sizes upwards, so 9
    // between 8 and 10 becomes 8.
    for (int size : face.sizes)
        if (std::abs(size - *points) < std::abs(nearest - *points))
            nearest = size;
    return nearest;
}

// The sizes of the face, the size kept shown (a scalable face takes any
// size, a screen face its nearest).
void fillSizes(HWND dialog, const FontFaceChoice& face, std::optional<int> keep) {
    keep = sizeOfFace(face, keep);
    toCombo(dialog, cmb3, CB_RESETCONTENT);
    for (int points : face.sizes) {
        const std::string text = std::to_string(points);
        toCombo(dialog, cmb3, CB_ADDSTRING, 0, user::paramFromPointer(text.c_str()));
    }
    if (!keep)
        return selectLine(dialog, cmb3, face.sizes.empty() ? -1 : 0);
    const std::string text = std::to_string(*keep);
    const int index = findExact(dialog, cmb3, text);
    if (index >= 0)
        return selectLine(dialog, cmb3, index);
    // A size that is not listed, such as 13 on a scalable face, goes into the field as text.
    // Clearing the selection empties the field, so it has to come first.
    toCombo(dialog, cmb3, CB_SETCURSEL, WPARAM(-1));
    SetDlgItemText(dialog, cmb3, text.c_str());
}

// The LOGFONT of a choice: the face's own description, the style and the
// size; what the dialog does not offer (underline, strike-out, angles)
// comes from the caller's font.
LOGFONT logFontOf(const FontDialogRun& run, const FontFaceChoice& face, int style, int points) {
    LOGFONT lf{};
    if (run.cf->lpLogFont && (run.cf->Flags & CF_INITTOLOGFONTSTRUCT)) {
        lf.lfUnderline = run.cf->lpLogFont->lfUnderline;
        lf.lfStrikeOut = run.cf->lpLogFont->lfStrikeOut;
    }
    // A negative height asks for the character height without internal leading, the same measure
    // pixelsToPoints is given. 12 points at 96 pixels per inch give -16.
    lf.lfHeight = -commdlg::pointsToPixels(points, run.pixelsPerInch);
    lf.lfWeight = (style & 1) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (style & 2) ? 1 : 0;
    lf.lfCharSet = face.charSet;
    lf.lfOutPrecision = face.outPrecision;
    lf.lfClipPrecision = face.clipPrecision;
    lf.lfQuality = face.quality;
    lf.lfPitchAndFamily = face.pitchAndFamily;
    // lf starts zeroed and the last byte is not copied over, so a name of any length ends with a
    // 0.
    std::strncpy(lf.lfFaceName, face.name.c_str(), LF_FACESIZE - 1);
    return lf;
}

// Rebuilds the sample from the three fields as they stand, so it must run after they have been
// filled. The run owns the font on show: it is replaced at the next change and deleted at
// WM_DESTROY.
void showSample(HWND dialog, FontDialogRun& run) {
    const FontFaceChoice* face = chosenFace(dialog, run);
    const int style = chosenStyle(dialog);
    const std::optional<int> points = chosenSize(dialog);
    HFONT font = 0;
    // A height of 0 would ask for a default size instead of none, so 0 points count as incomplete.
    if (face && style >= 0 && points && *points > 0) {
        const LOGFONT lf = logFontOf(run, *face, style, *points);
        font = CreateFontIndirect(&lf);
    }
    HWND sample = GetDlgItem(dialog, stc5);
    // An incomplete choice shows no sample rather than a wrong one.
    SetWindowText(sample, font ? commdlg::kFontSampleText : "");
    // The control gets the new font, or 0 for the system font, before the old one is deleted;
    // otherwise it could draw with a deleted font.
    SendMessage(sample, WM_SETFONT, WPARAM(font), TRUE);
    if (run.sampleFont)
        DeleteObject(run.sampleFont);
    run.sampleFont = font;
}

void onFaceChanged(HWND dialog, FontDialogRun& run) {
    const FontFaceChoice* face = chosenFace(dialog, run);
    // While a name is half typed it matches no face; the style and size lists then stay as they
    // were.
    if (!face)
        return;
    // chosenStyle and chosenSize are evaluated before the calls that empty their boxes, which
    // carries the user's choice over to the new face.
    fillStyles(dialog, run, *face, chosenStyle(dialog));
    fillSizes(dialog, *face, chosenSize(dialog));
}

// The face, style and size to start at: the caller's LOGFONT as the system
// would make it, so a face or size the table lacks starts at the nearest.
void selectInitialFont(HWND dialog, FontDialogRun& run) {
    const CHOOSEFONT& cf = *run.cf;
    int faceIndex = 0;
    int style = 0;
    std::optional<int> points;
    if ((cf.Flags & CF_INITTOLOGFONTSTRUCT) && cf.lpLogFont) {
        const LOGFONT& wanted = *cf.lpLogFont;
        style = commdlg::fontStyleOf(wanted);
        HFONT font = CreateFontIndirect(&wanted);
        HDC dc = GetDC(dialog);
        // The font is selected into a device context to learn which face and size the system
        // really picks. Afterwards the old object goes back first, then the context is released
        // and the font deleted, since a font must not be deleted while selected.
        HGDIOBJ old = SelectObject(dc, font ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT));
        char made[LF_FACESIZE] = {};
        GetTextFace(dc, sizeof made, made);
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        SelectObject(dc, old);
        ReleaseDC(dialog, dc);
        if (font)
            DeleteObject(font);
        // The requested name wins if the catalog has it, otherwise the face the system substituted
        // is tried. If that is missing too, for instance filtered out by the flags, findExact
        // gives a negative index and the first face is used below.
        const std::string name = run.catalog.find(wanted.lfFaceName) ? wanted.lfFaceName : made;
        faceIndex = findExact(dialog, cmb1, name);
        points = commdlg::pixelsToPoints(tm.tmHeight - tm.tmInternalLeading, run.pixelsPerInch);
    }
    // A style name from the caller overrides the style taken from the LOGFONT. The match is exact,
    // case included; an unknown name leaves the style unchanged.
    if ((cf.Flags & CF_USESTYLE) && cf.lpszStyle)
        for (int s = 0; s < commdlg::kFontStyleCount; ++s)
            if (std::strcmp(cf.lpszStyle, gdi::styleName(s)) == 0)
                style = s;
    selectLine(dialog, cmb1, faceIndex >= 0 ? faceIndex : 0);
    // Read back from the box, so the face always agrees with the line just selected.
    const FontFaceChoice* face = chosenFace(dialog, run);
    if (!face)
        return;
    fillStyles(dialog, run, *face, style);
    fillSizes(dialog, *face, points);
    // These flags come last because filling a list also selects a line in it. The lists stay
    // filled and just the fields are emptied, so OK is refused until the user makes the choice.
    if (cf.Flags & CF_NOFACESEL)
        selectLine(dialog, cmb1, -1);
    if (cf.Flags & CF_NOSTYLESEL)
        selectLine(dialog, cmb2, -1);
    if (cf.Flags & CF_NOSIZESEL)
        selectLine(dialog, cmb3, -1);
}

void initialise(HWND dialog, FontDialogRun& run) {
    // The faces have to be in the box before selectInitialFont looks for a line. Selecting by
    // message sends no CBN_SELCHANGE, so the sample is shown explicitly at the end.
    for (const FontFaceChoice& face : run.catalog.faces()) {
        const int index = INT(toCombo(dialog, cmb1, CB_ADDSTRING, 0, user::paramFromPointer(face.name.c_str())));
        toCombo(dialog, cmb1, CB_SETITEMDATA, WPARAM(index), face.fontType);
    }
    selectInitialFont(dialog, run);
    showSample(dialog, run);
}

// Tells the user what is wrong with a field and puts the focus on it with
// its text selected.
void refuse(HWND dialog, int id, const std::string& message) {
    MessageBox(dialog, message.c_str(), "Font", MB_OK | MB_ICONINFORMATION);
    HWND field = GetDlgItem(dialog, id);
    SetFocus(field);
    SendMessage(field, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

// Checks face, style and size in that order and stops at the first bad one, with the focus on its
// field. The caller's structure is written after all three pass, so a refused choice leaves it
// unchanged. False keeps the dialog open.
bool accept(HWND dialog, FontDialogRun& run) {
    const FontFaceChoice* face = chosenFace(dialog, run);
    if (!face) {
        refuse(dialog, cmb1, "There is no font with that name.\nChoose a font from the list of fonts.");
        return false;
    }
    const int style = chosenStyle(dialog);
    if (style < 0) {
        refuse(dialog, cmb2, "There is no style of this font by that name.\nChoose a style from the list of styles.");
        return false;
    }
    const std::optional<int> points = chosenSize(dialog);
    if (!points) {
        refuse(dialog, cmb3, "Size must be a number.");
        return false;
    }
    if (*points < run.minPoints || *points > run.maxPoints) {
        refuse(dialog, cmb3,
               "Size must be between " + std::to_string(run.minPoints) + " and " + std::to_string(run.maxPoints) +
                   " points.");
        return false;
    }
    CHOOSEFONT& cf = *run.cf;
    *cf.lpLogFont = logFontOf(run, *face, style, *points);
    // In tenths of a point: 12 points are stored as 120.
    cf.iPointSize = *points * 10;
    // Bold italic sets both style bits, and regular is set for style 0 alone. A style the face
    // lacks is marked as simulated: bold on a face with just a regular font gives BOLD, SCREEN and
    // SIMULATED for a screen choice.
    cf.nFontType = WORD((style & 1) ? BOLD_FONTTYPE : 0) | WORD((style & 2) ? ITALIC_FONTTYPE : 0) |
                   WORD(style == 0 ? REGULAR_FONTTYPE : 0) |
                   WORD((cf.Flags & CF_PRINTERFONTS) && cf.hDC ? PRINTER_FONTTYPE : SCREEN_FONTTYPE) |
                   WORD(face->hasStyle[style] ? 0 : SIMULATED_FONTTYPE);
    if ((cf.Flags & CF_USESTYLE) && cf.lpszStyle) {
        // strncpy pads with zeros, so the caller's buffer must hold LF_FACESIZE bytes however
        // short the style name is.
        std::strncpy(cf.lpszStyle, gdi::styleName(style), LF_FACESIZE - 1);
        cf.lpszStyle[LF_FACESIZE - 1] = '\0';
    }
    return true;
}

void onCommand(HWND dialog, FontDialogRun& run, WORD id, WORD code) {
    switch (id) {
    case cmb1:
        if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) {
            // A new face may change the other two lists, so they are refilled before the sample
            // reads them.
            onFaceChanged(dialog, run);
            showSample(dialog, run);
        }
        break;
    case cmb2:
    case cmb3:
        if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE)
            showSample(dialog, run);
        break;
    case IDOK:
        if (accept(dialog, run))
            EndDialog(dialog, TRUE);
        break;
    case IDCANCEL:
        EndDialog(dialog, FALSE);
        break;
    case pshHelp:
        // Help is left to the owner window, and the dialog stays open.
        if (run.cf->hwndOwner)
            SendMessage(run.cf->hwndOwner, WM_COMMAND, pshHelp, MAKELPARAM(dialog, 0));
        break;
    }
}

// Keeps its state on the window: WM_INITDIALOG stores the run, and later messages fetch it through
// runOf. A caller's hook sees those later messages first, and a nonzero answer from it ends their
// handling here.
BOOL fontDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        auto* run = user::pointerFromParam<FontDialogRun>(lParam);
        if (!run)
            return FALSE;
        // Stored before the lists are filled, so that messages arriving meanwhile find the run.
        SetWindowLong(dialog, DWL_USER, user::paramPinnedToWindow(dialog, run));
        initialise(dialog, *run);
        // For this message the hook runs after the dialog is filled, so it can adjust the finished
        // controls. It gets the CHOOSEFONT as lParam in place of the run, and its answer becomes
        // the dialog's.
        if (LPCFHOOKPROC hook = run->hook())
            return BOOL(hook(dialog, msg, wParam, user::paramFromPointer(run->cf)));
        return TRUE;
    }
    FontDialogRun* run = runOf(dialog);
    if (!run)
        return FALSE;
    if (LPCFHOOKPROC hook = run->hook())
        if (hook(dialog, msg, wParam, lParam))
            return TRUE;
    switch (msg) {
    case WM_COMMAND:
        // The notification code is in the high word of lParam and the window in the low word, the
        // packing the Help message also uses.
        onCommand(dialog, *run, LOWORD(wParam), HIWORD(lParam));
        return TRUE;
    case WM_DESTROY:
        if (run->sampleFont) {
            // The child controls still exist at this point, so the sample lets go of the font
            // before it is deleted.
            SendDlgItemMessage(dialog, stc5, WM_SETFONT, 0, FALSE);
            DeleteObject(run->sampleFont);
            run->sampleFont = 0;
        }
        return FALSE;
    }
    return FALSE;
}

// The structure's checks, before anything is shown.
DWORD refusal(const CHOOSEFONT& cf) {
    // The size comes first because the other fields mean nothing if the caller's structure has
    // another layout. The first failed check decides the error.
    if (cf.lStructSize != sizeof(CHOOSEFONT))
        return CDERR_STRUCTSIZE;
    if (!cf.lpLogFont)
        return CDERR_INITIALIZATION;
    if ((cf.Flags & CF_ENABLEHOOK) && !cf.lpfnHook)
        return CDERR_NOHOOK;
    if ((cf.Flags & CF_ENABLETEMPLATE) && !cf.lpTemplateName)
        return CDERR_NOTEMPLATE;
    // hInstance has two uses: the module holding a named template, or the memory handle of the
    // template itself. Either flag therefore needs it.
    if ((cf.Flags & (CF_ENABLETEMPLATE | CF_ENABLETEMPLATEHANDLE)) && !cf.hInstance)
        return CDERR_NOHINSTANCE;
    if (!(cf.Flags & CF_BOTH))
        return CFERR_NOFONTS;
    // Equal limits are allowed and leave exactly one size.
    if ((cf.Flags & CF_LIMITSIZE) && cf.nSizeMax < cf.nSizeMin)
        return CFERR_MAXLESSTHANMIN;
    return 0;
}

// A template handle takes precedence over a template name, and the built-in template serves when
// neither flag is set. All three routes pass the run as the parameter that WM_INITDIALOG receives.
INT runDialog(CHOOSEFONT& cf, FontDialogRun& run) {
    const LPARAM param = user::paramFromPointer(&run);
    if (cf.Flags & CF_ENABLETEMPLATEHANDLE)
        return DialogBoxIndirectParam(0, HGLOBAL(cf.hInstance), cf.hwndOwner, fontDialogProc, param);
    if (cf.Flags & CF_ENABLETEMPLATE)
        return DialogBoxParam(cf.hInstance, cf.lpTemplateName, cf.hwndOwner, fontDialogProc, param);
    const std::vector<uint8_t> bytes =
        user::writeDialogTemplate(commdlg::fontDialogTemplate(cf.Flags & CF_APPLY, cf.Flags & CF_SHOWHELP));
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, DWORD(bytes.size()));
    void* at = block ? GlobalLock(block) : nullptr;
    if (!at) {
        if (block)
            GlobalFree(block);
        // Differs from the -1 of a dialog that could not be created, so ChooseFont can report a
        // memory failure separately.
        return -2;
    }
    std::memcpy(at, bytes.data(), bytes.size());
    GlobalUnlock(block);
    // The call returns when the dialog has closed, so the block outlives its use and is freed here
    // on success and failure alike.
    const INT result = DialogBoxIndirectParam(0, block, cf.hwndOwner, fontDialogProc, param);
    GlobalFree(block);
    return result;
}

} // namespace

BOOL ChooseFont(LPCHOOSEFONT lpcf) {
    if (!lpcf) {
        commdlg::setExtendedError(CDERR_INITIALIZATION);
        return FALSE;
    }
    CHOOSEFONT& cf = *lpcf;
    if (const DWORD error = refusal(cf)) {
        commdlg::setExtendedError(error);
        return FALSE;
    }
    // Printer fonts without a device context fall back to the screen's fonts.
    const bool printer = (cf.Flags & CF_PRINTERFONTS) && cf.hDC;
    HDC dc = printer ? cf.hDC : GetDC(0);
    // The caller's limits are narrowed to the built-in range: 0 to 2000 becomes 1 to 999.
    const int lowest = (cf.Flags & CF_LIMITSIZE) ? std::max(INT(kSmallestSize), cf.nSizeMin) : kSmallestSize;
    const int highest = (cf.Flags & CF_LIMITSIZE) ? std::min(INT(kLargestSize), cf.nSizeMax) : kLargestSize;
    FontDialogRun run(lpcf, dc, lowest, highest);
    // Just the screen's context was obtained here; a printer's belongs to the caller.
    if (!printer)
        ReleaseDC(0, dc);
    if (run.catalog.faces().empty()) {
        commdlg::setExtendedError(CFERR_NOFONTS);
        return FALSE;
    }
    const INT result = runDialog(cf, run);
    if (result < 0) {
        commdlg::setExtendedError(result == -2 ? CDERR_MEMALLOCFAILURE : CDERR_DIALOGFAILURE);
        return FALSE;
    }
    // Cancel also returns FALSE, so a cleared error is what tells it from a failure.
    commdlg::setExtendedError(0);
    return result == TRUE;
}
