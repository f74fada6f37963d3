/*
 * Checks the 16-bit global memory calls: allocation, locking, resizing, discarding and the lookup
 * from a pointer back to its handle. A handle must survive a resize, while the address behind it
 * may change. The lock count and the fixed or moveable flag together decide whether a resize may
 * move the block. The fixture restarts the kernel around each test, so blocks left allocated do
 * not reach the next one.
 */
#include "platform/os/kernel/internal.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class kernelGlobalMemory : public ::testing::Test {
protected:
    void SetUp() override { kernel::startup({}); }
    void TearDown() override { kernel::shutdown(); }
};

bool allZero(const void* p, DWORD size) {
    auto* bytes = static_cast<const uint8_t*>(p);
    for (DWORD i = 0; i < size; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

TEST_F(kernelGlobalMemory, AllocatesZeroedBlocksOfEveryFlagCombination) {
    for (UINT flags : {GMEM_FIXED, GMEM_MOVEABLE, GMEM_ZEROINIT, GHND, GMEM_MOVEABLE | GMEM_DISCARDABLE}) {
        HGLOBAL h = GlobalAlloc(flags, 1000);
        ASSERT_NE(h, 0) << flags;
        EXPECT_EQ(GlobalSize(h), 1000u);
        void* p = GlobalLock(h);
        ASSERT_NE(p, nullptr);
        // Blocks come back zeroed even for GMEM_FIXED and GMEM_MOVEABLE, which do not ask for it.
        EXPECT_TRUE(allZero(p, 1000));
        EXPECT_EQ(GlobalFlags(h) & GMEM_DISCARDABLE, flags & GMEM_DISCARDABLE);
        GlobalUnlock(h);
        EXPECT_EQ(GlobalFree(h), 0);
    }
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::GlobalMemory), 0u);
}

TEST_F(kernelGlobalMemory, LockCountsAndFreeingALockedBlock) {
    HGLOBAL h = GlobalAlloc(GHND, 16);
    void* first = GlobalLock(h);
    EXPECT_EQ(GlobalLock(h), first);
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 2);
    // The result tells whether the block is still locked: going from 2 to 1 gives true, from 1 to
    // 0 false, and at 0 the count stays there.
    EXPECT_TRUE(GlobalUnlock(h)) << "still locked once";
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_FALSE(GlobalUnlock(h)) << "unlocking an unlocked block";
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 0);
    GlobalLock(h);
    EXPECT_EQ(GlobalFree(h), 0) << "the platform frees locked blocks too";
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(GlobalFree(h), h) << "a stale handle is refused";
    EXPECT_EQ(GlobalFree(0), 0) << "0 is no block and nothing to free";
}

TEST_F(kernelGlobalMemory, HandleFromAnyPointerIntoTheBlock) {
    HGLOBAL a = GlobalAlloc(GHND, 100);
    HGLOBAL b = GlobalAlloc(GHND, 100);
    auto* pa = static_cast<uint8_t*>(GlobalLock(a));
    auto* pb = static_cast<uint8_t*>(GlobalLock(b));
    // The handle is in the low word of the result. Offset 99 is the last byte of the 100-byte
    // block.
    EXPECT_EQ(LOWORD(GlobalHandle(pa)), a);
    EXPECT_EQ(LOWORD(GlobalHandle(pa + 99)), a);
    EXPECT_EQ(LOWORD(GlobalHandle(pb + 50)), b);
    int local = 0;
    EXPECT_EQ(GlobalHandle(&local), 0u);
    GlobalFree(a);
    EXPECT_EQ(GlobalHandle(pb), static_cast<DWORD>(MAKELONG(b, b)));
}

TEST_F(kernelGlobalMemory, ReallocationKeepsContentsAndZeroesGrowth) {
    HGLOBAL h = GlobalAlloc(GHND, 8);
    std::memcpy(GlobalLock(h), "abcdefgh", 8);
    GlobalUnlock(h);
    ASSERT_EQ(GlobalReAlloc(h, 4, GMEM_MOVEABLE), h);
    // The block went from 8 to 4 bytes and now grows to 1 MiB, so "efgh" must read as zeros even
    // if the same memory is used again.
    ASSERT_EQ(GlobalReAlloc(h, 1 << 20, GMEM_MOVEABLE | GMEM_ZEROINIT), h);
    EXPECT_EQ(GlobalSize(h), 1u << 20);
    auto* p = static_cast<uint8_t*>(GlobalLock(h));
    EXPECT_EQ(std::memcmp(p, "abcd", 4), 0);
    EXPECT_TRUE(allZero(p + 4, (1 << 20) - 4)) << "bytes cut off by shrinking must not come back";
    EXPECT_EQ(LOWORD(GlobalHandle(p + 1000)), h);
    // Locked, the block may not move unless the caller allows it.
    EXPECT_EQ(GlobalReAlloc(h, 1 << 21, 0), 0);
    EXPECT_EQ(GlobalSize(h), 1u << 20);
    // The lock from above is still held; GMEM_MOVEABLE in this call is what lets the block grow.
    EXPECT_EQ(GlobalReAlloc(h, 1 << 21, GMEM_MOVEABLE), h);
    EXPECT_EQ(GlobalReAlloc(0, 10, GMEM_MOVEABLE), 0);
}

// Growing past the allocation moves the bytes: a fixed block, or a locked
// one, may move only when the call passes GMEM_MOVEABLE.
TEST_F(kernelGlobalMemory, GrowingMovesOnlyABlockThatMayMove) {
    struct Case {
        UINT allocFlags;
        bool locked;
        UINT reallocFlags;
        bool grows;
    };
    const Case cases[] = {
        {GMEM_FIXED, false, 0, false},   {GMEM_FIXED, true, 0, false},    {GMEM_FIXED, false, GMEM_MOVEABLE, true},
        {GMEM_MOVEABLE, false, 0, true}, {GMEM_MOVEABLE, true, 0, false}, {GMEM_MOVEABLE, true, GMEM_MOVEABLE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alloc " << c.allocFlags << " locked " << c.locked << " realloc "
                                        << c.reallocFlags);
        HGLOBAL h = GlobalAlloc(c.allocFlags, 16);
        ASSERT_NE(h, 0);
        // Locking is how the test learns the address; for the locked cases this lock simply stays
        // in place.
        void* before = GlobalLock(h);
        if (!c.locked)
            GlobalUnlock(h);
        EXPECT_EQ(GlobalReAlloc(h, 1 << 20, c.reallocFlags), c.grows ? h : 0);
        EXPECT_EQ(GlobalSize(h), c.grows ? 1u << 20 : 16u);
        void* after = GlobalLock(h);
        if (!c.grows) {
            EXPECT_EQ(after, before) << "a block that may not move stays where it was";
        }
        // The block is locked in every case by now and flags 0 forbid a move, yet going down to 8
        // bytes has to work.
        EXPECT_EQ(GlobalReAlloc(h, 8, 0), h) << "shrinking never moves";
        EXPECT_EQ(GlobalLock(h), after);
        GlobalFree(h);
    }
}

TEST_F(kernelGlobalMemory, DiscardedAndModifiedBlocks) {
    // A moveable block of size 0 is a valid handle without memory, the same state as a discarded
    // block, so locking it yields null.
    HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    ASSERT_NE(empty, 0);
    EXPECT_EQ(GlobalLock(empty), nullptr);
    EXPECT_TRUE(GlobalFlags(empty) & GMEM_DISCARDED);
    ASSERT_EQ(GlobalReAlloc(empty, 32, GMEM_MOVEABLE), empty);
    // This lock counts and makes the discard below fail. The earlier one on the empty block did
    // not count, as a single unlock is enough to allow the discard.
    EXPECT_NE(GlobalLock(empty), nullptr);
    EXPECT_FALSE(GlobalFlags(empty) & GMEM_DISCARDED);
    EXPECT_EQ(GlobalReAlloc(empty, 0, GMEM_MOVEABLE), 0) << "a locked block cannot be discarded";
    GlobalUnlock(empty);
    EXPECT_EQ(GlobalReAlloc(empty, 0, GMEM_MOVEABLE), empty);
    EXPECT_TRUE(GlobalFlags(empty) & GMEM_DISCARDED);

    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, 0), 0);
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 10);
    // GMEM_MODIFY changes flags only, so the size 0 is ignored; without it the same call would
    // discard the block.
    EXPECT_EQ(GlobalReAlloc(h, 0, GMEM_MODIFY | GMEM_DISCARDABLE), h);
    EXPECT_TRUE(GlobalFlags(h) & GMEM_DISCARDABLE);
    EXPECT_EQ(GlobalSize(h), 10u) << "GMEM_MODIFY leaves the size alone";
    EXPECT_EQ(GlobalReAlloc(h, 0, GMEM_MODIFY), h);
    EXPECT_FALSE(GlobalFlags(h) & GMEM_DISCARDABLE);
}

TEST_F(kernelGlobalMemory, FailureHookAndOversizedRequestsFailCleanly) {
    HGLOBAL kept = GlobalAlloc(GHND, 10);
    // GlobalAlloc uses up the first failure and GlobalReAlloc the second, so the third request
    // succeeds.
    kernel::failNextAllocations(2);
    EXPECT_EQ(GlobalAlloc(GHND, 10), 0);
    EXPECT_EQ(GlobalReAlloc(kept, 20, GMEM_MOVEABLE), 0);
    EXPECT_EQ(GlobalSize(kept), 10u) << "a failed reallocation keeps the block";
    HGLOBAL after = GlobalAlloc(GHND, 10);
    EXPECT_NE(after, 0) << "only the next n fail";

    EXPECT_EQ(GlobalAlloc(GHND, kernel::maxGlobalBlockSize + 1), 0);
    EXPECT_EQ(GlobalAlloc(GHND, 0xFFFFFFFF), 0);
    EXPECT_EQ(GlobalReAlloc(kept, 0xFFFFFFFF, GMEM_MOVEABLE), 0);
    // Only kept and after are live: refused requests must leave no handle behind.
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::GlobalMemory), 2u);
}

} // namespace
