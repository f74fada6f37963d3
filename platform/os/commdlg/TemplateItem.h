// A control of a common dialog's own template, visible and a child.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/dialogtemplate.h"
#include "platform/os/api/styles.h"

namespace commdlg {

inline user::DialogItemTemplate templateItem(const char* className, const char* text, WORD id, INT x, INT y, INT cx,
                                             INT cy, DWORD style) {
    user::DialogItemTemplate it;
    it.className = className;
    it.text = text;
    it.id = id;
    it.x = x;
    it.y = y;
    it.cx = cx;
    it.cy = cy;
    it.style = WS_CHILD | WS_VISIBLE | style;
    return it;
}

} // namespace commdlg
