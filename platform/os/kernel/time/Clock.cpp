// The platform's clock is the host's.
#include "platform/host/Host.h"
#include "platform/os/api/kernel.h"

DWORD GetTickCount() { return host::current().now(); }

DWORD GetCurrentTime() { return GetTickCount(); }
