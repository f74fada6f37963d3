#pragma once

#include "platform/rc/model/VersionInfo.h"

#include <vector>

namespace rc {

// The 16-bit version block: nested {length, value length, key, value, children}
// blocks, each aligned to 4 bytes from the start of the resource.
std::vector<uint8_t> writeVersionInfo(const VersionInfo& info);

} // namespace rc
