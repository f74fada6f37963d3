/*
 * Builds the font dialog's template in memory, in dialog units: a popup frame, three labelled
 * combo boxes side by side, a column of buttons and a group box around the sample text. The fixed
 * items are listed first and the optional buttons are appended, so Apply and Help come last when
 * the Tab key walks the controls.
 */
#include "platform/os/commdlg/font/FontDialogLayout.h"

#include "platform/os/commdlg/TemplateItem.h"
#include "platform/os/windows.h"

namespace commdlg {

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
    // The order counts: a label's mnemonic moves the focus to the next control that can take it,
    // so each label stands right before its combo box.
    t.items = {
        templateItem("static", "&Font:", stc1, 6, 3, 40, 9, SS_LEFT),
        templateItem("combobox", "", cmb1, 6, 13, 94, 54, list | CBS_SORT | CBS_HASSTRINGS),
        templateItem("static", "Font St&yle:", stc2, 108, 3, 44, 9, SS_LEFT | WS_GROUP),
        templateItem("combobox", "", cmb2, 108, 13, 64, 54, list | CBS_HASSTRINGS),
        templateItem("static", "&Size:", stc3, 179, 3, 30, 9, SS_LEFT | WS_GROUP),
        templateItem("combobox", "", cmb3, 179, 13, 32, 54, list | CBS_HASSTRINGS),
        templateItem("button", "OK", IDOK, 218, 6, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
        templateItem("button", "Cancel", IDCANCEL, 218, 23, 40, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP),
        templateItem("button", "Sample", grp2, 108, 72, 150, 44, BS_GROUPBOX | WS_GROUP),
        templateItem("static", kFontSampleText, stc5, 116, 82, 134, 30, SS_CENTER | SS_NOPREFIX),
    };
    // The buttons of the right column are 17 apart: OK at 6, Cancel at 23, the next at 40. With
    // both options Help lands at 57 and ends at 71, just above the sample box; alone it moves up
    // to 40.
    INT next = 40;
    if (withApply) {
        t.items.push_back(
            templateItem("button", "&Apply", psh3, 218, next, 40, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP));
        next += 17;
    }
    if (withHelp)
        t.items.push_back(
            templateItem("button", "&Help", pshHelp, 218, next, 40, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP));
    return t;
}

} // namespace commdlg
