#pragma once

#include "platform/rc/model/Accelerator.h"

#include <vector>

namespace rc {

// Five bytes an entry; the last entry's flags carry 0x80.
std::vector<uint8_t> writeAcceleratorTable(const std::vector<Accelerator>& entries);

} // namespace rc
