#include "platform/os/commdlg/font/FontDialogLayout.h"

#include "platform/os/windows.h"

namespace commdlg {

namespace {

user::DialogItemTemplate item(const char* className, const char* text, WORD id, INT x, INT y, INT cx, INT cy,
                              DWORD style) {
    user::DialogItemTemplate it;
    it.className = className;
    it.text = text;
    it.id = id;
    it.x = x;
    it.y = y;
    it.cx = cx;
    it.cy = cy;
    it.style = WS_CHILD | WS_VISIBLE | style;
    return it;
}

} // namespace

user::DialogTemplate fontDialogTemplate(bool withApply, bool withHelp) {
    user::DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.cx = 264;
    t.cy = 122;
    t.caption = "Font";
    t.hasFont = true;
    t.pointSize = 8;
    t.faceName = "MS Sans Serif";
    const DWORD list = CBS_SIMPLE | CBS_AUTOHSCROLL | CBS_DISABLENOSCROLL | WS_VSCROLL | WS_TABSTOP | WS_GROUP;
    t.items = {
        item("static", "&Font:", stc1, 6, 3, 40, 9, SS_LEFT),
        item("combobox", "", cmb1, 6, 13, 94, 54, list | CBS_SORT | CBS_HASSTRINGS),
        item("static", "Font St&yle:", stc2, 108, 3, 44, 9, SS_LEFT | WS_GROUP),
        item("combobox", "", cmb2, 108, 13, 64, 54, list | CBS_HASSTRINGS),
        item("static", "&Size:", stc3, 179, 3, 30, 9, SS_LEFT | WS_GROUP),
        item("combobox", "", cmb3, 179, 13, 32, 54, list | CBS_HASSTRINGS),
        item("button", "OK", IDOK, 218, 6, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
        item("button", "Cancel", IDCANCEL, 218, 23, 40, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP),
        item("button", "Sample", grp2, 108, 72, 150, 44, BS_GROUPBOX | WS_GROUP),
        item("static", kFontSampleText, stc5, 116, 82, 134, 30, SS_CENTER | SS_NOPREFIX),
    };
    INT next = 40;
    if (withApply) {
        t.items.push_back(item("button", "&Apply", psh3, 218, next, 40, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP));
        next += 17;
    }
    if (withHelp)
        t.items.push_back(item("button", "&Help", pshHelp, 218, next, 40, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP));
    return t;
}

} // namespace commdlg
