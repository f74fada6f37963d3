// Included first by every header of the os layer that is not part of the
// platform's API. The kernel, graphics and window-manager libraries, the
// platform's main and the tests are built with SIXTEEN_OS_INTERNAL; the class
// library, the skeleton and the programs are not, so that they see the
// platform only through platform/os/windows.h and its topic headers, as any
// program of the platform does.
#pragma once

#ifndef SIXTEEN_OS_INTERNAL
#error "this header is internal to platform/os: include platform/os/windows.h"
#endif
