// Start-up and shutdown of the dialog manager, the controls and the menus.
#include "platform/os/user/controls/Controls.h"
#include "platform/os/user/dialog/DialogState.h"
#include "platform/os/user/dialogs.h"
#include "platform/os/user/menu/AcceleratorTable.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/PopupMenuWindow.h"
#include "platform/os/user/menu/SystemMenu.h"

namespace user {

void startupDialogsAndControls() {
    registerDialogClass();
    registerButtonClass();
    registerStaticClass();
    registerPopupMenuClass();
}

void shutdownDialogsAndControls() {
    forgetAllDialogStates();
    forgetPopupMenus();
    destroySystemMenus();
    destroyAcceleratorTables();
    destroyAllMenus();
}

} // namespace user
