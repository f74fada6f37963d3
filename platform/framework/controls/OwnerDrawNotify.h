// The owner-draw messages that a list box's or combo box's parent passes on
// to the control's object, given to its four virtuals.
#pragma once

#include "platform/os/windows.h"

namespace afx {

// Calls the target's DrawItem, MeasureItem, DeleteItem or CompareItem for
// the message; FALSE for another message or a missing structure.
template <class Control> BOOL ownerDrawNotify(Control& control, UINT message, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
    case WM_DRAWITEM:
        if (auto* p = user::pointerFromParam<DRAWITEMSTRUCT>(lParam)) {
            control.DrawItem(p);
            return TRUE;
        }
        break;
    case WM_MEASUREITEM:
        if (auto* p = user::pointerFromParam<MEASUREITEMSTRUCT>(lParam)) {
            control.MeasureItem(p);
            return TRUE;
        }
        break;
    case WM_DELETEITEM:
        if (auto* p = user::pointerFromParam<DELETEITEMSTRUCT>(lParam)) {
            control.DeleteItem(p);
            return TRUE;
        }
        break;
    case WM_COMPAREITEM:
        if (auto* p = user::pointerFromParam<COMPAREITEMSTRUCT>(lParam)) {
            *pResult = control.CompareItem(p);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

} // namespace afx
