// A restart of the kernel begins from nothing: whatever the last run left
// (handles, blocks, open files, armed failures, the last DOS error) is gone.
#include "platform/os/kernel/internal.h"
#include "tests/os/kernel/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

TEST(kernelStartup, RestartForgetsEverythingTheLastRunLeft) {
    TempDirectory windir;
    windir.write("left.txt", "x");
    kernel::StartupInfo info;
    info.windowsDirectory = windir.path();
    kernel::startup(info);
    HGLOBAL block = GlobalAlloc(GHND, 16);
    HFILE file = _lopen(windir.file("left.txt").c_str(), OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lopen(windir.file("missing").c_str(), OF_READ), HFILE_ERROR);
    kernel::failNextAllocations(5);
    kernel::failNextProfileWrites(5);

    kernel::startup(info);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::GlobalMemory, true), 0u);
    EXPECT_EQ(kernel::lastDosError(), 0);
    EXPECT_EQ(_lopen(windir.file("left.txt").c_str(), OF_READ), file) << "the file table starts empty";
    EXPECT_NE(GlobalAlloc(GHND, 16), 0) << "no failure stays armed";
    EXPECT_TRUE(WritePrivateProfileString("S", "K", "v", "TEST.INI"));
    kernel::shutdown();
}

} // namespace
