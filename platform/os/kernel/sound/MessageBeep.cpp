// Beeps are the host's to make.
#include "platform/host/Host.h"
#include "platform/os/api/kernel.h"

void MessageBeep(UINT type) { host::current().beep(type); }
