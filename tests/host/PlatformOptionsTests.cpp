/*
 * Checks how the command line is split between the platform and the program it runs.
 * parsePlatformOptions takes options from the front into a PlatformOptions, and what follows goes
 * to programArguments, which commandLine() joins into one string. Bad values make it return false
 * with a message that is compared word for word.
 */
#include "platform/main/PlatformOptions.h"

#include <gtest/gtest.h>

namespace sixteen {
namespace {

using Host = PlatformOptions::HostChoice;
using Args = std::vector<std::string>;

TEST(PlatformOptions, TakesTheLeadingOptionsAndLeavesTheRestToTheProgram) {
    PlatformOptions o;
    std::string error;
    // --verbose is not a platform option, so parsing stops there, and the later --screen=1x1
    // belongs to the program: the width stays 640. The x8 suffix is what sets paletteScreen.
    ASSERT_TRUE(parsePlatformOptions({"--host=headless", "--screen=640x480x8", "--scale=3", "--windir=/tmp/w",
                                      "--script=s.txt", "--check-leaks", "--verbose", "file.dib", "--screen=1x1", "x"},
                                     o, error))
        << error;
    EXPECT_EQ(o.host, Host::Headless);
    EXPECT_EQ(o.screenWidth, 640);
    EXPECT_EQ(o.screenHeight, 480);
    EXPECT_TRUE(o.paletteScreen);
    EXPECT_EQ(o.scale, 3);
    EXPECT_EQ(o.windir, "/tmp/w");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_TRUE(o.checkLeaks);
    EXPECT_EQ(o.programArguments, (Args{"--verbose", "file.dib", "--screen=1x1", "x"}));
    // The arguments are joined by single spaces.
    EXPECT_EQ(o.commandLine(), "--verbose file.dib --screen=1x1 x");

    PlatformOptions d;
    // With no arguments the call succeeds and the defaults stand.
    ASSERT_TRUE(parsePlatformOptions({}, d, error));
    EXPECT_EQ(d.host, Host::Automatic);
    EXPECT_EQ(d.screenWidth, 800);
    EXPECT_EQ(d.screenHeight, 600);
    EXPECT_FALSE(d.paletteScreen);
    EXPECT_EQ(d.commandLine(), "");

    PlatformOptions s;
    // The -- ends the platform's options and is itself dropped, so the --host=headless after it
    // reaches the program and the host stays Sdl.
    ASSERT_TRUE(parsePlatformOptions({"--host=sdl", "--", "--host=headless", "-e"}, s, error));
    EXPECT_EQ(s.host, Host::Sdl);
    EXPECT_EQ(s.commandLine(), "--host=headless -e");
}

TEST(PlatformOptions, RefusesBadValuesWithAClearMessage) {
    // A bare --host is reported like an empty value. Trailing characters as in 2x are refused, and
    // 99999999999, too large for a 32-bit int, must be reported as out of range and not wrap round
    // to some accepted side.
    const struct {
        const char* argument;
        const char* message;
    } cases[] = {
        {"--host=x11", "--host: expected headless or sdl, got 'x11'"},
        {"--host", "--host: expected headless or sdl, got ''"},
        {"--screen=800", "--screen: expected WxH or WxHx8 with sides from 64 to 4096, got '800'"},
        {"--screen=800x600x16", "--screen: expected WxH or WxHx8 with sides from 64 to 4096, got '800x600x16'"},
        {"--screen=10x600", "--screen: expected WxH or WxHx8 with sides from 64 to 4096, got '10x600'"},
        {"--screen=800x-6", "--screen: expected WxH or WxHx8 with sides from 64 to 4096, got '800x-6'"},
        {"--screen=99999999999x600", "--screen: expected WxH or WxHx8 with sides from 64 to 4096, got "
                                     "'99999999999x600'"},
        {"--scale=0", "--scale: expected a whole number from 1 to 16, got '0'"},
        {"--scale=2x", "--scale: expected a whole number from 1 to 16, got '2x'"},
        {"--windir=", "--windir: expected a directory"},
        {"--script=", "--script: expected a file"},
        {"--check-leaks=yes", "--check-leaks takes no value"},
    };
    for (const auto& c : cases) {
        // Options and error are new for each row, so no message can carry over from the row
        // before.
        PlatformOptions o;
        std::string error;
        EXPECT_FALSE(parsePlatformOptions({c.argument}, o, error)) << c.argument;
        EXPECT_EQ(error, c.message);
    }
}

} // namespace
} // namespace sixteen
