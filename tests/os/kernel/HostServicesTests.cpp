/*
 * Checks that the clock and the beep are passed through to the current host, and in which order
 * the Windows directory is chosen from startup option, environment and home directory.
 */
#include "platform/os/kernel/internal.h"
#include "tests/os/kernel/FakeHost.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(kernelHostServices, ClockAndBeepComeFromTheHost) {
    FakeHost fake;
    host::setCurrent(&fake);
    fake.clock = 123456;
    EXPECT_EQ(GetTickCount(), 123456u);
    fake.clock = 0xFFFFFFF0u;
    EXPECT_EQ(GetCurrentTime(), 0xFFFFFFF0u);
    MessageBeep(0xFFFF);
    MessageBeep(0x30);
    EXPECT_EQ(fake.beeps, (std::vector<unsigned>{0xFFFF, 0x30}));
    // The fake is a local, so the global pointer to it must be cleared before it goes out of
    // scope.
    host::setCurrent(nullptr);
}

TEST(kernelHostServices, WindowsDirectoryComesFromOptionEnvironmentOrConfigHome) {
    // The present flag tells an unset variable from an empty one, so the end can restore either.
    struct Saved {
        const char* name;
        std::string value;
        bool present;
    } saved[] = {{"SIXTEEN_WINDIR", "", false}, {"XDG_CONFIG_HOME", "", false}, {"HOME", "", false}};
    for (Saved& s : saved)
        if (const char* v = std::getenv(s.name))
            s.value = v, s.present = true;

    setenv("SIXTEEN_WINDIR", "/env/windir", 1);
    setenv("XDG_CONFIG_HOME", "/config", 1);
    setenv("HOME", "/home/user", 1);
    // The option wins over all three variables; each unsetenv below then takes away the winner and
    // lets the next source through.
    EXPECT_EQ(kernel::resolveWindowsDirectory("/option"), "/option");
    EXPECT_EQ(kernel::resolveWindowsDirectory(""), "/env/windir");
    unsetenv("SIXTEEN_WINDIR");
    EXPECT_EQ(kernel::resolveWindowsDirectory(""), "/config/sixteen");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(kernel::resolveWindowsDirectory(""), "/home/user/.config/sixteen");

    kernel::StartupInfo info;
    info.windowsDirectory = "/given/windir";
    kernel::startup(info);
    char buffer[64];
    // The path has 13 characters; a buffer of 5 gets the answer 14, which includes the terminator.
    EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), 13);
    EXPECT_STREQ(buffer, "/given/windir");
    EXPECT_EQ(GetWindowsDirectory(buffer, 5), 14) << "too small: the size it needs";
    kernel::shutdown();

    for (const Saved& s : saved)
        s.present ? setenv(s.name, s.value.c_str(), 1) : unsetenv(s.name);
}

} // namespace
