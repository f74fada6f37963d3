// A test hook that makes the next n operations of one kind fail.
#pragma once

#include "platform/os/private.h"

namespace kernel {

class FailureHook {
public:
    void arm(int count) { remaining_ = count > 0 ? count : 0; }
    // True when this allocation is one of those that must fail.
    bool consume() {
        if (remaining_ == 0)
            return false;
        --remaining_;
        return true;
    }

private:
    int remaining_ = 0;
};

} // namespace kernel
