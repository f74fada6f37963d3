// Templates and a recording dialog procedure shared by the dialog, message
// box and control tests.
#pragma once

#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "platform/os/api/dialogtemplate.h"

namespace dlgtest {

struct Command {
    WORD id;
    WORD code;
};

// The dialog procedure of the tests: records WM_COMMAND, gives the focus
// to the first tab stop, and ends a modal dialog on IDOK and IDCANCEL.
BOOL recordingDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
std::vector<Command>& commands();
// When set, the procedure answers WM_CTLCOLOR with these brushes.
struct DialogColors {
    HBRUSH dialog = 0;
    HBRUSH statics = 0;
};
DialogColors& dialogColors();
// The lParam of the last WM_INITDIALOG and the wParam it came with.
LPARAM& lastInitParam();
HWND& lastInitFocus();

user::DialogItemTemplate item(const char* cls, const char* text, WORD id, DWORD style, INT x, INT y, INT cx, INT cy);

// A dialog for the keyboard: a label, a check box, three radio buttons, a
// push button "&Go" and OK (default) and Cancel.
user::DialogTemplate keyboardDialog(bool withFont);

// The template in a global memory block, as the indirect calls take it.
HGLOBAL templateBlock(const user::DialogTemplate& t);
// A modeless dialog made from the template through CreateDialogIndirectParam
// (0 when it could not be made); the template's block is freed again.
HWND createDialogFrom(const user::DialogTemplate& t, DLGPROC proc = recordingDialogProc, HWND owner = 0,
                      LPARAM param = 0);
HGLOBAL bytesBlock(const std::vector<uint8_t>& bytes);

// The control's rectangle in its dialog's client coordinates.
RECT controlRect(HWND control);
POINT screenCentre(HWND hwnd);

} // namespace dlgtest
