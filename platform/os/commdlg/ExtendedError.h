// The answer of CommDlgExtendedError, set by every dialog call.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

namespace commdlg {

void setExtendedError(DWORD error);

} // namespace commdlg
