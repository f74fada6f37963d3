// The system colours with the platform's default scheme, and the brushes of
// those colours, kept by the window manager and renewed when SetSysColors
// changes a colour. The brushes belong to the system: never delete one.
#pragma once

#include "platform/os/api/metrics.h"
#include "platform/os/private.h"
#include "platform/os/types.h"

namespace user {

inline constexpr int kSystemColorCount = COLOR_ENDCOLORS + 1;

// The colours of the window manager's state (UserState); its brushes go
// with it.
struct SystemColors {
    COLORREF colors[kSystemColorCount];
    HBRUSH brushes[kSystemColorCount] = {};

    SystemColors(); // the default scheme
    ~SystemColors();
    SystemColors(const SystemColors&) = delete;
    SystemColors& operator=(const SystemColors&) = delete;
};

HBRUSH systemColorBrush(int index);
// A class background: a brush handle, or a system colour index + 1.
HBRUSH backgroundBrush(HBRUSH classBrush);

} // namespace user
