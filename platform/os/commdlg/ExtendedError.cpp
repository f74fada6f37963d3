#include "platform/os/commdlg/ExtendedError.h"

#include "platform/os/api/commdlg.h"

namespace commdlg {

namespace {
// One value for the one thread, as the platform's library kept it; each
// dialog call sets it before it returns, so no run sees another's.
DWORD lastError = 0;
} // namespace

void setExtendedError(DWORD error) { lastError = error; }

} // namespace commdlg

DWORD CommDlgExtendedError() { return commdlg::lastError; }
