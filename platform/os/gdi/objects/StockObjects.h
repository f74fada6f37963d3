// The stock objects every DC starts with and GetStockObject hands out.
#pragma once

#include "platform/os/private.h"

namespace gdi {

void createStockObjects();

} // namespace gdi
