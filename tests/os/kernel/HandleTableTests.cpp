/*
 * Tests the table that turns 16-bit handles into object pointers, mostly on a fresh HandleTable
 * and in the last test through the kernel's shared state. A handle carries a kind, and lookup and
 * release must both refuse a handle whose kind does not match. A freed value comes back only after
 * the unused ones, so a stale handle stays invalid as long as possible. Some tests exhaust the
 * whole value space, and another compares the table with a plain map.
 */
#include "platform/os/kernel/handles/HandleTable.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/windows.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <unordered_map>
#include <vector>

using kernel::HandleKind;
using kernel::HandleTable;

namespace {

// Only the addresses matter: the table hands back the pointer it was given, and the contents are
// not read.
int objects[4];

TEST(kernelHandleTable, LookupRefusesZeroStaleForeignAndWrongKind) {
    HandleTable table;
    HANDLE pen = table.allocate(HandleKind::Pen, &objects[0]);
    HANDLE brush = table.allocate(HandleKind::Brush, &objects[1]);
    ASSERT_NE(pen, 0);
    ASSERT_NE(brush, 0);
    EXPECT_EQ(table.object(pen, HandleKind::Pen), &objects[0]);
    EXPECT_EQ(table.object(0, HandleKind::Pen), nullptr);
    EXPECT_EQ(table.object(pen, HandleKind::Brush), nullptr) << "wrong kind";
    EXPECT_EQ(table.object(0xFFFF, HandleKind::Pen), nullptr) << "never given out";
    EXPECT_FALSE(table.release(pen, HandleKind::Brush)) << "freeing as the wrong kind";
    EXPECT_TRUE(table.release(pen, HandleKind::Pen));
    EXPECT_EQ(table.object(pen, HandleKind::Pen), nullptr) << "stale";
    EXPECT_EQ(table.kindOf(pen), HandleKind::None);
    EXPECT_FALSE(table.release(pen, HandleKind::Pen)) << "double free";
    EXPECT_EQ(table.kindOf(brush), HandleKind::Brush);
    // None and Count bound the enumeration and are no kinds of their own, so allocating either
    // gives 0.
    EXPECT_EQ(table.allocate(HandleKind::None, nullptr), 0);
    EXPECT_EQ(table.allocate(HandleKind::Count, nullptr), 0);
}

TEST(kernelHandleTable, FreedValueReturnsOnlyAfterTheWholeSpace) {
    HandleTable table;
    HANDLE first = table.allocate(HandleKind::Window, nullptr);
    table.release(first, HandleKind::Window);
    std::set<HANDLE> seen;
    // One value short of the space: first is free all the while and must still not come back as
    // long as a never-used value remains.
    for (uint32_t i = 0; i < HandleTable::valueCount - 1; ++i) {
        HANDLE h = table.allocate(HandleKind::Window, nullptr);
        ASSERT_NE(h, first) << "reused after " << i << " allocations";
        ASSERT_TRUE(seen.insert(h).second);
    }
    // Every other value is live now: the freed one comes back, then the space is full.
    EXPECT_EQ(table.allocate(HandleKind::Window, nullptr), first);
    EXPECT_EQ(table.allocate(HandleKind::Window, nullptr), 0);
    EXPECT_EQ(table.liveCount(HandleKind::Window, true), HandleTable::valueCount);
}

// The values that the API gives a meaning of their own where a handle goes.
// A handle equal to one of them would be taken for it: a window given 0xFFFF
// would have its SetWindowText broadcast.
std::set<HANDLE> sentinelValues() {
    std::set<HANDLE> values = {
        HWND_TOP,       HWND_BOTTOM,         HWND_TOPMOST,       HWND_NOTOPMOST,       HWND_DESKTOP,
        HWND_BROADCAST, (HANDLE)HFILE_ERROR, (HANDLE)NULLREGION, (HANDLE)SIMPLEREGION, (HANDLE)COMPLEXREGION};
    for (int color = COLOR_SCROLLBAR; color <= COLOR_ENDCOLORS; ++color)
        values.insert(static_cast<HANDLE>(color + 1)); // a class background
    for (int error = 0; error < 32; ++error)
        values.insert(static_cast<HANDLE>(error)); // an instance handle that is an error number
    return values;
}

// Through every value twice, fresh and then freed, with every kind.
TEST(kernelHandleTable, NeverGivesOutAValueThePlatformUsesAsASentinel) {
    const std::set<HANDLE> sentinels = sentinelValues();
    HandleTable table;
    const int kinds = static_cast<int>(HandleKind::Count) - 1;
    // The second round sees only values that were freed before, so a filter applied just to fresh
    // values would be caught.
    for (int round = 0; round < 2; ++round) {
        std::vector<std::pair<HANDLE, HandleKind>> given;
        for (;;) {
            // Cycles through 1 to kinds, which leaves out None at 0 and Count at the end.
            auto kind = static_cast<HandleKind>(1 + given.size() % kinds);
            HANDLE h = table.allocate(kind, nullptr);
            if (h == 0)
                break;
            ASSERT_EQ(sentinels.count(h), 0u) << "round " << round << " gave out " << std::hex << h;
            given.emplace_back(h, kind);
        }
        EXPECT_EQ(given.size(), HandleTable::valueCount) << "the whole space was used";
        for (const auto& [h, kind] : given)
            ASSERT_TRUE(table.release(h, kind));
    }
}

TEST(kernelHandleTable, SystemHandlesAreLeftOutOfCounts) {
    HandleTable table;
    HANDLE stock = table.allocate(HandleKind::Brush, nullptr);
    table.allocate(HandleKind::Brush, nullptr);
    table.setSystem(stock, true);
    // Marking twice must count once: of two live brushes one is still left, not zero.
    table.setSystem(stock, true);
    EXPECT_TRUE(table.isSystem(stock));
    EXPECT_EQ(table.liveCount(HandleKind::Brush, false), 1u);
    EXPECT_EQ(table.liveCount(HandleKind::Brush, true), 2u);
    // Releasing a system handle has to lower the system count along with the total, or the count
    // without system handles would drop to 0 here.
    table.release(stock, HandleKind::Brush);
    EXPECT_EQ(table.liveCount(HandleKind::Brush, false), 1u);
    EXPECT_EQ(table.liveCount(HandleKind::Brush, true), 1u);
    HANDLE next = table.allocate(HandleKind::Brush, nullptr);
    EXPECT_FALSE(table.isSystem(next)) << "the mark goes with the handle, not the slot";
}

// Random allocations and frees of every kind against a plain map, long
// enough to wrap around the value space several times.
TEST(kernelHandleTable, MatchesReferenceModelUnderRandomUse) {
    HandleTable table;
    std::unordered_map<HANDLE, std::pair<HandleKind, void*>> reference;
    std::vector<HANDLE> live;
    // A fixed seed makes a failure repeatable.
    std::mt19937 random(1234);
    const int kinds = static_cast<int>(HandleKind::Count) - 1;
    for (int step = 0; step < 400000; ++step) {
        auto kind = static_cast<HandleKind>(1 + random() % kinds);
        // Below 2000 live handles it always allocates, from there up to 20000 it tosses a coin,
        // and at 20000 it frees, so the table stays well filled without running out.
        if (live.size() < 2000 || (live.size() < 20000 && random() % 2 == 0)) {
            void* object = &objects[random() % 4];
            HANDLE h = table.allocate(kind, object);
            ASSERT_NE(h, 0);
            ASSERT_EQ(reference.count(h), 0u) << "live value given out twice";
            reference[h] = {kind, object};
            live.push_back(h);
        } else {
            size_t pick = random() % live.size();
            HANDLE h = live[pick];
            HandleKind own = reference[h].first;
            // The next kind in the cycle, never the handle's own: with 10 kinds, 3 would give 4
            // and 10 would give 1.
            HandleKind wrong = static_cast<HandleKind>(1 + (static_cast<int>(own) % kinds));
            ASSERT_FALSE(table.release(h, wrong));
            ASSERT_TRUE(table.release(h, own));
            reference.erase(h);
            live[pick] = live.back();
            live.pop_back();
        }
        // Any 16-bit value may come up, so zero, free and stale ones are looked up as well as live
        // ones. Only a live handle with its own kind finds its object.
        HANDLE probe = static_cast<HANDLE>(random());
        auto found = reference.find(probe);
        HandleKind probeKind = static_cast<HandleKind>(1 + random() % kinds);
        void* expected = found != reference.end() && found->second.first == probeKind ? found->second.second : nullptr;
        ASSERT_EQ(table.object(probe, probeKind), expected);
    }
    for (int k = 1; k <= kinds; ++k) {
        uint32_t expected = 0;
        for (const auto& [h, entry] : reference)
            expected += entry.first == static_cast<HandleKind>(k);
        EXPECT_EQ(table.liveCount(static_cast<HandleKind>(k), true), expected);
    }
}

TEST(kernelHandleTable, LeakReportNamesEveryTableAndSkipsSystemHandles) {
    // The kernel's tables are shared by the whole process, so handles left by other tests are
    // cleared first.
    kernel::shutdown();
    HANDLE menu = kernel::allocHandle(HandleKind::Menu, nullptr);
    HANDLE desktop = kernel::allocHandle(HandleKind::Window, nullptr);
    kernel::setSystemHandle(desktop);
    auto counts = kernel::liveHandleCounts();
    ASSERT_EQ(counts.size(), static_cast<size_t>(HandleKind::Count) - 1);
    for (const auto& line : counts) {
        // The desktop is marked as a system handle, so the window line shows 0 although a window
        // is live; only the menu is counted.
        uint32_t expected = std::string(line.table) == "menus" ? 1 : 0;
        EXPECT_EQ(line.count, expected) << line.table;
    }
    EXPECT_TRUE(kernel::freeHandle(menu, HandleKind::Menu));
    kernel::shutdown();
    EXPECT_FALSE(kernel::isHandle(desktop, HandleKind::Window)) << "shutdown frees every table";
}

} // namespace
