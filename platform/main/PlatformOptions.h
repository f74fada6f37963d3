// The platform's own command-line options, which come before the program's
// command line and are removed from it.
#pragma once

#include <string>
#include <vector>

namespace sixteen {

struct PlatformOptions {
    enum class HostChoice { Automatic, Headless, Sdl };

    static constexpr int minScreenSide = 64;
    static constexpr int maxScreenSide = 4096;
    static constexpr int maxScale = 16;

    HostChoice host = HostChoice::Automatic;
    int screenWidth = 800;
    int screenHeight = 600;
    bool paletteScreen = false; // --screen=WxHx8
    int scale = 0;              // 0: from the display
    std::string windir;
    std::string script;
    bool checkLeaks = false;
    // What is left for the program, in order.
    std::vector<std::string> programArguments;

    // The program's m_lpCmdLine: its arguments joined by single spaces.
    std::string commandLine() const;
};

// Reads the arguments after the program's name. Platform options are taken
// from the front until the first argument that is not an option (or `--`,
// which is dropped); options the platform does not know are left to the
// program. False on a bad value, with error saying what is wrong.
bool parsePlatformOptions(const std::vector<std::string>& arguments, PlatformOptions& options, std::string& error);

} // namespace sixteen
