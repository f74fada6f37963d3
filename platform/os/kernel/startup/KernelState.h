// Everything the kernel keeps between calls, in one object that startup()
// makes and shutdown() destroys: destroying it frees every handle, block,
// module and open file, so nothing needs resetting by hand and a new member
// is freed by its own destructor.
#pragma once

#include "platform/os/private.h"

#include "platform/os/kernel/file/FileTable.h"
#include "platform/os/kernel/handles/HandleTable.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/kernel/memory/FailureHook.h"
#include "platform/os/kernel/memory/GlobalHeap.h"
#include "platform/os/kernel/resource/ModuleRegistry.h"

#include <string>

namespace kernel {

struct KernelState {
    explicit KernelState(const StartupInfo& info);
    KernelState(const KernelState&) = delete;
    KernelState& operator=(const KernelState&) = delete;

    // In the order they depend on each other; members are destroyed in
    // reverse, so the open files close, the modules give their loaded
    // resources back to the heap, the heap frees its blocks, and the handle
    // table they all keep their handles in goes last.
    HandleTable handles;
    GlobalHeap heap{handles};
    ModuleRegistry modules{handles, heap};
    FileTable files;

    WORD lastDosError = 0;
    FailureHook allocationFailures;
    FailureHook profileWriteFailures;

    std::string windowsDirectory; // holds the profile files; resolved from the environment when not given
    HINSTANCE program = 0;
    HINSTANCE framework = 0;
};

// The started kernel's state. A layer's tests that never start the kernel
// get a default one on first use, which shutdown() destroys like any other.
KernelState& kernelState();

inline const std::string& windowsDirectory() { return kernelState().windowsDirectory; }

} // namespace kernel
