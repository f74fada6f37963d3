// Writes a dialog template in the binary format that the dialog manager
// reads, for dialogs the platform builds itself (the message box).
#pragma once

#include "platform/os/private.h"

#include <cstdint>
#include <vector>

#include "platform/os/api/dialogtemplate.h"

namespace user {

// Predefined class names ("button", "static", ...) are written as their
// class bytes; a text of the form "#123" is written as a plain string.
std::vector<uint8_t> writeDialogTemplate(const DialogTemplate& tmpl);

} // namespace user
