/*
 * Keeps one constant table of built-in window classes and walks it from front to back, once to
 * register the classes and once to shut them down. A row ties a class name to its window
 * procedure, styles, extra bytes and cursor, and registration hands it whole to
 * registerSystemClass. Two rows share listBoxWindowProc and differ in name, in CS_SAVEBITS and in
 * having a dump function. The MDI client's row alone gives a background; the others leave that
 * last field out and get its default of 0, meaning none.
 */
#include "platform/os/user/classes/SystemClasses.h"

#include "platform/os/api/gdi.h"
#include "platform/os/user/controls/button/Button.h"
#include "platform/os/user/controls/combobox/ComboBox.h"
#include "platform/os/user/controls/edit/Edit.h"
#include "platform/os/user/controls/listbox/ListBox.h"
#include "platform/os/user/controls/scrollbar/ScrollBarControl.h"
#include "platform/os/user/controls/static/Static.h"
#include "platform/os/user/desktop/DesktopWindow.h"
#include "platform/os/user/dialog/DialogState.h"
#include "platform/os/user/mdi/MdiClient.h"
#include "platform/os/user/menu/PopupMenuWindow.h"
#include "platform/os/user/window/WindowClass.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// In the order of their atoms.
// clang-format off
const SystemClass kSystemClasses[] = {
    // name           procedure            style                      extra bytes     cursor     dump     shutdown
    {kDesktopClass,   desktopWindowProc,   0,                         0,              IDC_ARROW, nullptr, nullptr},
    {kDialogClass,    DefDlgProc,          CS_SAVEBITS | CS_DBLCLKS,  DLGWINDOWEXTRA, IDC_ARROW, nullptr, nullptr},
    {kButtonClass,    buttonWindowProc,    CS_DBLCLKS,                0,              IDC_ARROW, dumpButton, nullptr},
    {kStaticClass,    staticWindowProc,    0,                         0,              IDC_ARROW, nullptr, nullptr},
    {kScrollBarClass, scrollBarWindowProc, CS_DBLCLKS,                0,              IDC_ARROW, dumpScrollBar, nullptr},
    {kEditClass,      editWindowProc,      CS_DBLCLKS,                0,              IDC_IBEAM, dumpEdit, nullptr},
    {kPopupMenuClass, popupMenuWindowProc, CS_SAVEBITS,               0,              IDC_ARROW, nullptr, nullptr},
    {kListBoxClass,   listBoxWindowProc,   CS_DBLCLKS,                0,              IDC_ARROW, dumpListBox, nullptr},
    {kComboBoxClass,  comboBoxWindowProc,  CS_DBLCLKS,                0,              IDC_ARROW, dumpComboBox, nullptr},
    {kComboListClass, listBoxWindowProc,   CS_DBLCLKS | CS_SAVEBITS,  0,              IDC_ARROW, nullptr, nullptr},
    {kMdiClientClass, mdiClientWindowProc, 0,                         0,              IDC_ARROW, nullptr, nullptr,
     HBRUSH(COLOR_APPWORKSPACE + 1)},
};
// clang-format on

} // namespace

void registerSystemClasses() {
    // Table order is registration order, which is what ties a row's place to its atom, so a row
    // put in the middle would shift the ones after it.
    for (const SystemClass& row : kSystemClasses)
        registerSystemClass(row);
}

void shutdownSystemClasses() {
    // The pointer is tested because a row holds nullptr when its class keeps nothing, and calling
    // through it would crash.
    for (const SystemClass& row : kSystemClasses)
        if (row.shutdown)
            row.shutdown();
}

} // namespace user
