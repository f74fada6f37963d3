// Everything a program of the platform sees: the kernel, graphics and
// window-manager interfaces under their platform names.
#pragma once

#include "platform/os/api/button.h"
#include "platform/os/api/dialogs.h"
#include "platform/os/api/gdi.h"
#include "platform/os/api/hooks.h"
#include "platform/os/api/input.h"
#include "platform/os/api/kernel.h"
#include "platform/os/api/menus.h"
#include "platform/os/api/messagebox.h"
#include "platform/os/api/messages.h"
#include "platform/os/api/metrics.h"
#include "platform/os/api/ownerdraw.h"
#include "platform/os/api/paint.h"
#include "platform/os/api/pointers.h"
#include "platform/os/api/rectangles.h"
#include "platform/os/api/scrollbar.h"
#include "platform/os/api/static.h"
#include "platform/os/api/styles.h"
#include "platform/os/api/window.h"
#include "platform/os/types.h"
