// The platform's main when memory runs out while the platform starts: the
// run ends with "not enough memory" and its own status, every layer that
// started is shut down again, and the next run finds the platform whole.
//
// This executable replaces the global operator new so that a test can make
// allocations fail; nothing else links it.
#include "platform/main/ProgramMain.h"
#include "platform/os/kernel/internal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <sstream>

namespace {

// Which allocations fail: the one with this number (counting from 1 since
// arming), and every one of at least this many bytes. Zero turns a rule off.
struct AllocationFailures {
    long countdown = 0;
    size_t largest = 0;
    long made = 0; // allocations since arming
};
AllocationFailures failures;

bool failsNow(size_t size) {
    ++failures.made;
    if (failures.countdown > 0 && --failures.countdown == 0)
        return true;
    return failures.largest > 0 && size >= failures.largest;
}

void* allocate(size_t size) {
    // As the standard operator new does: a failure calls the new handler,
    // which may free memory (and the call tries again) or throw.
    for (bool fail = failsNow(size);; fail = false) {
        void* block = fail ? nullptr : std::malloc(size ? size : 1);
        if (block)
            return block;
        std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

} // namespace

void* operator new(size_t size) { return allocate(size); }
void* operator new[](size_t size) { return allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace sixteen {
namespace {

namespace fs = std::filesystem;

const kernel::ResourceModuleData noResources{"STANDIN", nullptr, 0};

int returnsSeven(HINSTANCE, HINSTANCE, LPSTR, INT) { return 7; }

class MemoryShortage : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/sixteen-memory-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        failures = {};
        fs::remove_all(dir_);
    }

    // Runs the stand-in with the failures armed for the run alone.
    int run(std::vector<std::string> arguments, AllocationFailures armed = {}) {
        ProgramEntry entry{&noResources, nullptr, returnsSeven};
        arguments.insert(arguments.begin(), {"/opt/standin", "--host=headless", "--check-leaks", "--windir=" + dir_});
        RunOptions options;
        err_.str("");
        options.err = &err_;
        failures = armed;
        const int status = runProgram(entry, arguments, options);
        made_ = failures.made;
        failures = {};
        return status;
    }

    std::string dir_;
    std::ostringstream err_;
    long made_ = 0;
};

TEST_F(MemoryShortage, AScreenTooLargeForMemoryEndsTheRunWithItsOwnStatus) {
    AllocationFailures large;
    large.largest = 32u << 20;
    EXPECT_EQ(run({"--screen=4096x4096"}, large), kNotEnoughMemoryStatus);
    EXPECT_EQ(err_.str(), "standin: not enough memory\n");
    EXPECT_EQ(run({"--screen=4096x4096"}), 7) << err_.str();
}

// Every allocation of a run fails in turn, once: wherever it falls while
// the platform starts, the run ends with the memory status, and the next
// run starts on a whole platform with nothing left over.
TEST_F(MemoryShortage, AFailureAnywhereInTheStartIsReportedAndUndone) {
    ASSERT_EQ(run({}), 7);
    const long allocations = made_;
    ASSERT_GT(allocations, 0);
    int reported = 0;
    for (long n = 1; n <= allocations; ++n) {
        AllocationFailures once;
        once.countdown = n;
        const int status = run({}, once);
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(allocations));
        if (status == kNotEnoughMemoryStatus) {
            ++reported;
            EXPECT_NE(err_.str().find("not enough memory\n"), std::string::npos) << err_.str();
        } else {
            // The platform got by without that block, or the failure came
            // after the program had ended (in the leak report's text).
            EXPECT_EQ(status, 7) << err_.str();
        }
        ASSERT_EQ(run({}), 7) << err_.str();
    }
    EXPECT_GT(reported, 0);
}

} // namespace
} // namespace sixteen
