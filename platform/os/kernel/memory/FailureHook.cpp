// The test hooks that make allocations and profile writes fail.
#include "platform/os/kernel/internal.h"
#include "platform/os/kernel/startup/KernelState.h"

namespace kernel {

void failNextAllocations(int n) { kernelState().allocationFailures.arm(n); }

void failNextProfileWrites(int n) { kernelState().profileWriteFailures.arm(n); }

} // namespace kernel
