// Hook chains: the newest hook of a kind is called first, and passes on
// with CallNextHookEx.
#pragma once

#include "platform/os/types.h"
#include "platform/os/user/user.h"

namespace user {

bool hasHooks(INT kind);
// Calls the chain of kind; 0 when there is no hook.
LRESULT callHooks(INT kind, INT code, WPARAM wParam, LPARAM lParam);
void clearHooks();

} // namespace user
