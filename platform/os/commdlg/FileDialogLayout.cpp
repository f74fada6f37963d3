/*
 * Builds an in-memory dialog template in dialog units, laid out as three columns starting at x 6,
 * 110 and 208 within a width of 264. The open and save dialogs share each control and id;
 * openDialog changes just the label over the type list.
 */
#include "platform/os/commdlg/FileDialogLayout.h"

#include "platform/os/commdlg/TemplateItem.h"
#include "platform/os/windows.h"

namespace commdlg {

namespace {

// Marks the label that has no control id of its own to be looked up by.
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
    // Order matters: a label's & key moves the focus to the next control that can take it, so each
    // label stands before its field. A combo box's height includes its dropped list, so cmb2 at y
    // 114 with height 68 may reach past the dialog's 134. SS_NOPREFIX keeps an & in a directory
    // name visible.
    t.items = {
        templateItem("static", "File &Name:", stc3, 6, 6, 76, 9, SS_LEFT),
        templateItem("edit", "", edt1, 6, 16, 90, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP),
        templateItem("listbox", "", lst1, 6, 32, 90, 68, list | LBS_SORT),
        templateItem("static", "&Directories:", kNoId, 110, 6, 92, 9, SS_LEFT | WS_GROUP),
        templateItem("static", "", stc1, 110, 18, 92, 9, SS_LEFT | SS_NOPREFIX),
        templateItem("listbox", "", lst2, 110, 32, 92, 68, list),
        templateItem("static", openDialog ? "List Files of &Type:" : "Save File as &Type:", stc2, 6, 104, 90, 9,
                     SS_LEFT | WS_GROUP),
        templateItem("combobox", "", cmb1, 6, 114, 90, 36, CBS_DROPDOWNLIST | WS_VSCROLL | WS_BORDER | WS_TABSTOP),
        templateItem("static", "Dri&ves:", stc4, 110, 104, 92, 9, SS_LEFT | WS_GROUP),
        templateItem("combobox", "", cmb2, 110, 114, 92, 68, CBS_DROPDOWNLIST | WS_VSCROLL | WS_BORDER | WS_TABSTOP),
        templateItem("button", "OK", IDOK, 208, 6, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
        templateItem("button", "Cancel", IDCANCEL, 208, 24, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP),
        templateItem("button", "&Help", psh15, 208, 46, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP),
        templateItem("button", "&Read Only", chx1, 208, 68, 50, 12, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP),
    };
    return t;
}

} // namespace commdlg
