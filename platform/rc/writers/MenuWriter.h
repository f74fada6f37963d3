#pragma once

#include "platform/rc/model/MenuItem.h"

#include <vector>

namespace rc {

// A menu template: version 0, header size 0, then the items; the last item of
// every level carries the end flag.
std::vector<uint8_t> writeMenuTemplate(const std::vector<MenuItem>& items);

} // namespace rc
