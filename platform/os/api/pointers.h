// Pointers in 32-bit values. An LPARAM or a LONG is 32 bits but a host
// pointer is 64, so a pointer travels in one as a token of the window
// manager's pointer table: WM_CREATE's CREATESTRUCT, WM_SETTEXT's text,
// WM_GETMINMAXINFO, WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, hook parameters,
// GWL_WNDPROC, DWL_DLGPROC, dialog init parameters. The sender packs with
// user::paramFromPointer, the receiver unpacks with user::pointerFromParam.
#pragma once

#include "platform/os/types.h"

namespace user {

// A token stays valid while the pointer is in use: the table holds the
// latest 2^20 distinct pointers, the same pointer always gets the same
// token, and an expired or unknown token unpacks to nullptr instead of a
// wild pointer. Null packs to 0 and 0 unpacks to nullptr.
LPARAM paramFromPointer(const void* pointer);
void* pointerFromParam(LPARAM param);
template <class T> T* pointerFromParam(LPARAM param) { return static_cast<T*>(pointerFromParam(param)); }

// Window procedures and other function pointers, the same way, except that
// their tokens never expire: a subclass procedure kept in GWL_WNDPROC must
// stay callable however many data pointers pass after it.
LPARAM paramFromCode(const void* function);
template <class F> LPARAM paramFromFunction(F* function) {
    return paramFromCode(reinterpret_cast<const void*>(function));
}
// FP is the pointer type: user::functionFromParam<WNDPROC>(lParam).
template <class FP> FP functionFromParam(LPARAM param) { return reinterpret_cast<FP>(pointerFromParam(param)); }

// A data pointer that a window holds for its whole life (list and combo
// item data, the dialog's DWL_USER, a window property, extra bytes): its
// token stays valid until that window is destroyed, however many other
// pointers pass in between, and unpacks to nullptr afterwards. The same
// pointer keeps its one token; pinned to several windows, it lives until
// the last of them goes. 0 for a null pointer or a handle that names no
// window.
LPARAM paramPinnedToWindow(HWND hwnd, const void* pointer);

} // namespace user
