// Brushes of the system colours, kept by the window manager and renewed when
// SetSysColors changes a colour. They belong to the system: never delete one.
#pragma once

#include "platform/os/types.h"

namespace user {

HBRUSH systemColorBrush(int index);
// A class background: a brush handle, or a system colour index + 1.
HBRUSH backgroundBrush(HBRUSH classBrush);
void resetSystemColors();
void freeSystemColorBrushes();

} // namespace user
