#pragma once

#include "platform/rc/model/DialogTemplate.h"

#include <vector>

namespace rc {

constexpr uint32_t kDialogSetFont = 0x40;

// The 16-bit dialog template: header, optional font, then the items unpadded.
std::vector<uint8_t> writeDialogTemplate(const DialogTemplate& dialog);

} // namespace rc
