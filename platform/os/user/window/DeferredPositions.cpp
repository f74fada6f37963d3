#include "platform/os/user/window/DeferredPositions.h"

#include "platform/os/kernel/internal.h"
#include "platform/os/user/startup/UserState.h"

#include <algorithm>

namespace user {

namespace {
std::vector<std::unique_ptr<DeferredPositions>>& blocks() { return userState().deferredPositions.blocks; }
} // namespace

DeferredPositionBlocks::~DeferredPositionBlocks() {
    for (const auto& block : blocks)
        kernel::freeHandle(block->handle, kernel::HandleKind::DeferWindowPos);
}

HDWP newDeferredPositions() {
    auto block = std::make_unique<DeferredPositions>();
    block->handle = kernel::allocHandle(kernel::HandleKind::DeferWindowPos, block.get());
    if (!block->handle)
        return 0;
    blocks().push_back(std::move(block));
    return blocks().back()->handle;
}

DeferredPositions* deferredPositionsOf(HDWP handle) {
    return kernel::handleObjectAs<DeferredPositions>(handle, kernel::HandleKind::DeferWindowPos);
}

void freeDeferredPositions(HDWP handle) {
    DeferredPositions* block = deferredPositionsOf(handle);
    if (!block)
        return;
    kernel::freeHandle(handle, kernel::HandleKind::DeferWindowPos);
    auto& all = blocks();
    all.erase(std::remove_if(all.begin(), all.end(), [block](const auto& b) { return b.get() == block; }), all.end());
}

} // namespace user
