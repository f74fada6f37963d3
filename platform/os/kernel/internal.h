// The kernel's seams for the other layers of platform/os, the platform's main
// and the tests: starting and stopping the kernel, the handle tables every
// layer keeps its objects in, resources without handles, and test hooks.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/kernel.h"
#include "platform/os/kernel/file/PathLookup.h"
#include "platform/os/kernel/handles/HandleKind.h"
#include "platform/os/kernel/resource/ResourceData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kernel {

// ---------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------

struct StartupInfo {
    std::string windowsDirectory;                  // holds WIN.INI and the programs' profile files
    std::string moduleFileName;                    // the executable's path
    const ResourceModuleData* program = nullptr;   // the program's resources: its instance
    const ResourceModuleData* framework = nullptr; // the framework's resources, searched after the program's
};

// Starts the kernel afresh: all its state lives in one object that startup()
// makes and shutdown() destroys, freeing every handle, block, module and open
// file, so that startup() may run again in the same process. A layer's tests
// that never start the kernel get a default one on first use.
void startup(const StartupInfo& info);
void shutdown();

// The Windows directory: windirOption (from --windir) when not empty, else
// $SIXTEEN_WINDIR, else $XDG_CONFIG_HOME/sixteen, else $HOME/.config/sixteen.
// The directory is created when the first profile file is written.
std::string resolveWindowsDirectory(const std::string& windirOption);

// ---------------------------------------------------------------------------
// Modules and resources
// ---------------------------------------------------------------------------

// Registers one more module (tests, or a module loaded later). The module
// handle is kept by the system and freed by shutdown().
HMODULE registerModule(const ResourceModuleData* data, const std::string& fileName);

// The module that holds the resource, searching the program first and then
// the framework, as the framework looks resources up; 0 when neither has it.
HINSTANCE findResourceModule(LPCSTR name, LPCSTR type);

// The bytes of a resource, without making handles: for readers inside
// platform/os (icons, cursors, bitmaps, menus). False when missing.
bool resourceBytes(HINSTANCE instance, LPCSTR name, LPCSTR type, const uint8_t*& data, uint32_t& size);

// ---------------------------------------------------------------------------
// Handles
// ---------------------------------------------------------------------------

// Handle tables. Every kind shares one 16-bit value space; a value is given
// out again only after all others have been used once, so a stale handle
// stays invalid for as long as possible, and values that the API gives a
// meaning of their own (HWND_BROADCAST, ...) are never given out. Lookups are
// O(1) and refuse 0, free, foreign and wrong-kind values by answering nullptr
// or false.
//
// allocHandle answers 0 when the value space is full. The object pointer is
// the caller's; the kernel never dereferences or frees it.
HANDLE allocHandle(HandleKind kind, void* object);
void* handleObject(HANDLE handle, HandleKind kind);
template <class T> T* handleObjectAs(HANDLE handle, HandleKind kind) {
    return static_cast<T*>(handleObject(handle, kind));
}
bool setHandleObject(HANDLE handle, HandleKind kind, void* object);
bool freeHandle(HANDLE handle, HandleKind kind);
// HandleKind::None for a value that names nothing live.
HandleKind handleKind(HANDLE handle);
bool isHandle(HANDLE handle, HandleKind kind);

// Handles that the platform itself keeps (stock objects, the desktop,
// resources freed with their module) are marked so and left out of the
// leak report.
void setSystemHandle(HANDLE handle, bool keptBySystem = true);
bool isSystemHandle(HANDLE handle);

uint32_t liveHandleCount(HandleKind kind, bool includeSystem = false);
struct HandleCount {
    const char* table; // handleKindName()
    uint32_t count;    // live handles of the program, the system's left out
};
// One line per table (every kind but None), in the enum's order.
std::vector<HandleCount> liveHandleCounts();

// ---------------------------------------------------------------------------
// Memory, errors and test hooks
// ---------------------------------------------------------------------------

// The largest global memory block: 1 GiB. The 16-bit programs never need
// more, and a request beyond it (say a corrupt bitmap header's size) fails
// cleanly with 0 instead of exhausting the machine.
constexpr DWORD maxGlobalBlockSize = 0x40000000;

void setLastDosError(WORD error);
// The DOS error for a host errno value (ENOSPC gives dos::HandleDiskFull).
WORD dosErrorFromErrno(int error);

// The next n GlobalAlloc/GlobalReAlloc calls fail (0 clears).
void failNextAllocations(int n);
// The next n profile-file writes fail half way through writing the new file,
// as a full disk would (0 clears).
void failNextProfileWrites(int n);

} // namespace kernel
