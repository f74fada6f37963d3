#include "platform/os/user/message/Hooks.h"
#include "platform/os/windows.h"

#include "platform/os/kernel/internal.h"
#include "platform/os/user/startup/UserState.h"

#include <algorithm>
#include <vector>

namespace user {

namespace {
struct Hook {
    INT kind;
    HOOKPROC proc;
    HHOOK handle;
};

bool validKind(INT kind) { return kind >= kFirstHookKind && kind <= kLastHookKind; }
std::vector<HHOOK>& chainOf(INT kind) { return userState().hooks.chains[kind - kFirstHookKind]; }

Hook* hookOf(HHOOK hhook) { return kernel::handleObjectAs<Hook>(HANDLE(hhook & 0xFFFF), kernel::HandleKind::Hook); }

LRESULT callFrom(const std::vector<HHOOK>& chain, size_t start, INT code, WPARAM wParam, LPARAM lParam) {
    for (size_t i = start; i < chain.size(); ++i)
        if (Hook* hook = hookOf(chain[i]))
            return hook->proc(code, wParam, lParam);
    return 0;
}
} // namespace

bool hasHooks(INT kind) { return validKind(kind) && !chainOf(kind).empty(); }

LRESULT callHooks(INT kind, INT code, WPARAM wParam, LPARAM lParam) {
    if (!hasHooks(kind))
        return 0;
    // A copy: a hook may unhook itself or others while it runs.
    std::vector<HHOOK> chain = chainOf(kind);
    return callFrom(chain, 0, code, wParam, lParam);
}

HookChains::~HookChains() {
    for (auto& chain : chains)
        for (HHOOK h : chain)
            if (Hook* hook = hookOf(h)) {
                kernel::freeHandle(HANDLE(h & 0xFFFF), kernel::HandleKind::Hook);
                delete hook;
            }
}

} // namespace user

HHOOK SetWindowsHookEx(INT idHook, HOOKPROC lpfn, HINSTANCE, HTASK) {
    if (!user::validKind(idHook) || !lpfn)
        return 0;
    auto* hook = new user::Hook{idHook, lpfn, 0};
    HANDLE handle = kernel::allocHandle(kernel::HandleKind::Hook, hook);
    if (!handle) {
        delete hook;
        return 0;
    }
    hook->handle = handle;
    auto& chain = user::chainOf(idHook);
    chain.insert(chain.begin(), hook->handle);
    return hook->handle;
}

BOOL UnhookWindowsHookEx(HHOOK hhook) {
    user::Hook* hook = user::hookOf(hhook);
    if (!hook)
        return FALSE;
    auto& chain = user::chainOf(hook->kind);
    chain.erase(std::remove(chain.begin(), chain.end(), hook->handle), chain.end());
    kernel::freeHandle(HANDLE(hhook & 0xFFFF), kernel::HandleKind::Hook);
    delete hook;
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hhook, INT code, WPARAM wParam, LPARAM lParam) {
    user::Hook* hook = user::hookOf(hhook);
    if (!hook)
        return 0;
    std::vector<HHOOK> chain = user::chainOf(hook->kind);
    auto it = std::find(chain.begin(), chain.end(), hook->handle);
    if (it == chain.end())
        return 0;
    return user::callFrom(chain, size_t(it - chain.begin()) + 1, code, wParam, lParam);
}

BOOL CallMsgFilter(MSG* lpmsg, INT nCode) {
    if (!lpmsg)
        return FALSE;
    LPARAM param = user::paramFromPointer(lpmsg);
    if (user::callHooks(WH_SYSMSGFILTER, nCode, 0, param))
        return TRUE;
    return user::callHooks(WH_MSGFILTER, nCode, 0, param) ? TRUE : FALSE;
}
