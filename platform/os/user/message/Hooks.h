// Hook chains: the newest hook of a kind is called first, and passes on
// with CallNextHookEx.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/hooks.h"
#include "platform/os/types.h"

#include <vector>

namespace user {

inline constexpr INT kFirstHookKind = WH_MSGFILTER;
inline constexpr INT kLastHookKind = WH_SHELL;

// The hooks of the window manager's state (UserState): per kind, newest
// first. The hooks a program left go with it.
struct HookChains {
    std::vector<HHOOK> chains[kLastHookKind - kFirstHookKind + 1];

    HookChains() = default;
    ~HookChains();
    HookChains(const HookChains&) = delete;
    HookChains& operator=(const HookChains&) = delete;
};

bool hasHooks(INT kind);
// Calls the chain of kind; 0 when there is no hook.
LRESULT callHooks(INT kind, INT code, WPARAM wParam, LPARAM lParam);

} // namespace user
