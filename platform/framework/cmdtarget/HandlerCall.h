// Calling the handler of a message-map entry with the arguments its
// signature makes from the message or command being handled: one case per
// row of AFX_SIGNATURES, each making the row's arguments and calling the
// handler as the row's type. Included by the two dispatchers only
// (CWnd::OnWndMsg and CCmdTarget::OnCmdMsg), each of which gets the switch
// inline.
#pragma once

#include "platform/framework/cmdtarget/CCmdTarget.h"
#include "platform/framework/gdi/CDC.h"
#include "platform/framework/menu/CMenu.h"
#include "platform/framework/window/CWnd.h"

#include <bit>
#include <type_traits>
#include <utility>

// What the dispatcher knows of what it handles: a window message's
// parameters, or a command's id and extra data (an update request's CCmdUI).
struct AfxHandlerArgs {
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT nID = 0;
    void* pExtra = nullptr;
};

struct AfxHandlerResult {
    bool handled; // false: the handler was not called
    LRESULT result;
};

namespace afx::dispatch {

// An argument the handler cannot do without (required(p) in a row).
template <class T> struct Required { T* pointer; };

template <class T> Required<T> required(T* pointer) { return {pointer}; }

template <class T> bool missing(const T&) { return false; }
template <class T> bool missing(const Required<T>& argument) { return argument.pointer == nullptr; }

template <class T> T&& unwrap(T&& argument) { return std::forward<T>(argument); }
template <class T> T* unwrap(Required<T>&& argument) { return argument.pointer; }

// The scroll bar classes add no data to CWnd, so the window object stands for them.
inline CScrollBar* scrollBarFrom(HWND hWnd) { return reinterpret_cast<CScrollBar*>(CWnd::FromHandle(hWnd)); }

// A handler of type Function, a member of Class, bound to its target; called
// with the arguments of its row.
template <class Class, class Function> class Handler;

template <class Class, class Result, class... Params> class Handler<Class, Result(Params...)> {
public:
    Handler(Class* target, AFX_PMSG pfn) : m_target(target), m_pfn(pfn) {}

    template <class... Args> AfxHandlerResult operator()(Args&&... args) const {
        if ((missing(args) || ...))
            return {false, 0};
        const auto fn = std::bit_cast<Result (Class::*)(Params...)>(m_pfn);
        if constexpr (std::is_void_v<Result>) {
            (m_target->*fn)(unwrap(std::forward<Args>(args))...);
            return {true, 0};
        } else {
            return {true, (LRESULT)(m_target->*fn)(unwrap(std::forward<Args>(args))...)};
        }
    }

private:
    Class* m_target;
    AFX_PMSG m_pfn;
};

} // namespace afx::dispatch

// Calls the entry's handler on pTarget with the arguments its row makes; not
// called when a required argument is missing, the signature is unknown, or
// the row's class is not a base of Target: a window (Target CWnd) reaches
// every row, a command target (CCmdTarget) only those of CCmdTarget.
template <class Target>
[[gnu::always_inline]] inline AfxHandlerResult afxCallHandler(const AFX_MSGMAP_ENTRY& entry, Target* pTarget,
                                                         const AfxHandlerArgs& args) {
    using namespace afx::dispatch;
    [[maybe_unused]] const WPARAM wParam = args.wParam;
    [[maybe_unused]] const LPARAM lParam = args.lParam;
    [[maybe_unused]] const UINT nID = args.nID;
    [[maybe_unused]] void* const pExtra = args.pExtra;
    switch (entry.nSig) {
#define AFX_CALL_ROW(name, cls, fn, arguments)                                                                         \
    case AfxSig_##name:                                                                                                \
        if constexpr (std::is_base_of_v<cls, Target>)                                                                  \
            return Handler<cls, fn>(pTarget, entry.pfn) arguments;                                                     \
        break;
        AFX_SIGNATURES(AFX_CALL_ROW)
#undef AFX_CALL_ROW
    default:
        break;
    }
    return {false, 0};
}
