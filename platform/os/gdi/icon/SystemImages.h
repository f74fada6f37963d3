// The system's own icons (IDI_*) and cursors (IDC_*), drawn by us.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/icon/IconObject.h"

#include <memory>

namespace gdi {

// nullptr for an id the system does not have.
std::unique_ptr<IconObject> makeSystemIcon(int id);
std::unique_ptr<IconObject> makeSystemCursor(int id);

} // namespace gdi
