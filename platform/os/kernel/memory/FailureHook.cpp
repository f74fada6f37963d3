#include "platform/os/kernel/memory/FailureHook.h"
#include "platform/os/kernel/kernel.h"

namespace kernel {

FailureHook& allocationFailures() {
    static FailureHook failures;
    return failures;
}

FailureHook& profileWriteFailures() {
    static FailureHook failures;
    return failures;
}

void failNextAllocations(int n) { allocationFailures().arm(n); }

void failNextProfileWrites(int n) { profileWriteFailures().arm(n); }

} // namespace kernel
