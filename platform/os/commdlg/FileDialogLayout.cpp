#include "platform/os/commdlg/FileDialogLayout.h"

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

constexpr WORD kNoId = 0xFFFF;

} // namespace

user::DialogTemplate fileDialogTemplate(bool openDialog, const std::string& caption) {
    user::DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.cx = 264;
    t.cy = 134;
    t.caption = caption;
    t.hasFont = true;
    t.pointSize = 8;
    t.faceName = "MS Sans Serif";
    const DWORD list = LBS_NOTIFY | LBS_HASSTRINGS | LBS_DISABLENOSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    t.items = {
        item("static", "File &Name:", stc3, 6, 6, 76, 9, SS_LEFT),
        item("edit", "", edt1, 6, 16, 90, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP),
        item("listbox", "", lst1, 6, 32, 90, 68, list | LBS_SORT),
        item("static", "&Directories:", kNoId, 110, 6, 92, 9, SS_LEFT | WS_GROUP),
        item("static", "", stc1, 110, 18, 92, 9, SS_LEFT | SS_NOPREFIX),
        item("listbox", "", lst2, 110, 32, 92, 68, list),
        item("static", openDialog ? "List Files of &Type:" : "Save File as &Type:", stc2, 6, 104, 90, 9,
             SS_LEFT | WS_GROUP),
        item("combobox", "", cmb1, 6, 114, 90, 36, CBS_DROPDOWNLIST | WS_VSCROLL | WS_BORDER | WS_TABSTOP),
        item("static", "Dri&ves:", stc4, 110, 104, 92, 9, SS_LEFT | WS_GROUP),
        item("combobox", "", cmb2, 110, 114, 92, 68, CBS_DROPDOWNLIST | WS_VSCROLL | WS_BORDER | WS_TABSTOP),
        item("button", "OK", IDOK, 208, 6, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
        item("button", "Cancel", IDCANCEL, 208, 24, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP),
        item("button", "&Help", psh15, 208, 46, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP),
        item("button", "&Read Only", chx1, 208, 68, 50, 12, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP),
    };
    return t;
}

} // namespace commdlg
