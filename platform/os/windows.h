// Everything a program of the platform sees: the kernel, graphics and
// window-manager interfaces under their platform names.
#pragma once

#include "platform/os/api/kernel.h"
#include "platform/os/gdi/gdi.h"
#include "platform/os/types.h"
#include "platform/os/user/dialogs.h"
#include "platform/os/user/menus.h"
#include "platform/os/user/user.h"
