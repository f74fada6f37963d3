// The blocks of BeginDeferWindowPos: the positions gathered for one
// EndDeferWindowPos. The window manager's state (UserState) holds them, so
// that a block a program never ended goes with the state, handle and all.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/window.h"
#include "platform/os/types.h"

#include <memory>
#include <vector>

namespace user {

struct DeferredPositions {
    HDWP handle = 0;
    std::vector<WINDOWPOS> positions;
};

struct DeferredPositionBlocks {
    std::vector<std::unique_ptr<DeferredPositions>> blocks;

    DeferredPositionBlocks() = default;
    ~DeferredPositionBlocks();
    DeferredPositionBlocks(const DeferredPositionBlocks&) = delete;
    DeferredPositionBlocks& operator=(const DeferredPositionBlocks&) = delete;
};

// A new block with its handle; 0 when no handle is left.
HDWP newDeferredPositions();
DeferredPositions* deferredPositionsOf(HDWP handle);
// The block and its handle go.
void freeDeferredPositions(HDWP handle);

} // namespace user
