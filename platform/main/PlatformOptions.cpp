/*
 * Splits the command line into the platform's settings and the program's own arguments.
 * parsePlatformOptions walks the arguments from the front and hands each one that looks like an
 * option to takeOption, which stores its value, or reports a bad one through the error string, or
 * declines it. Declined options and the rest of the line are collected in programArguments, from
 * which commandLine builds the program's single string.
 */
#include "platform/main/PlatformOptions.h"

#include <charconv>
#include <string_view>

namespace sixteen {

namespace {

// The whole text must be one decimal number within low..high: "800px" fails because parsing stops
// before the end, and a number too large for int fails through the result code. An out-of-range
// number has already been written to value when the answer is false.
bool readNumber(std::string_view text, int low, int high, int& value) {
    const char* end = text.data() + text.size();
    auto [last, result] = std::from_chars(text.data(), end, value);
    return !text.empty() && result == std::errc() && last == end && value >= low && value <= high;
}

// Reads "1024x768x8" by cutting at the first x, which leaves "768x8", then at the next, which
// leaves the height 768 and the depth 8. Without a second x the screen is not a palette one.
bool readScreen(std::string_view text, PlatformOptions& options) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    std::string_view height = text.substr(x + 1);
    bool palette = false;
    if (const size_t depth = height.find('x'); depth != std::string_view::npos) {
        if (height.substr(depth + 1) != "8")
            return false;
        palette = true;
        height = height.substr(0, depth);
    }
    int w = 0, h = 0;
    if (!readNumber(text.substr(0, x), PlatformOptions::minScreenSide, PlatformOptions::maxScreenSide, w) ||
        !readNumber(height, PlatformOptions::minScreenSide, PlatformOptions::maxScreenSide, h))
        return false;
    // Stored after both sides have passed, so a bad value leaves the options unchanged.
    options.screenWidth = w;
    options.screenHeight = h;
    options.paletteScreen = palette;
    return true;
}

// One platform option; false when it is not one of the platform's.
bool takeOption(std::string_view argument, PlatformOptions& options, std::string& error) {
    const size_t equals = argument.find('=');
    // Without an equals sign the count is npos, and substr then gives the whole argument as the
    // name.
    const std::string_view name = argument.substr(0, equals);
    const bool hasValue = equals != std::string_view::npos;
    const std::string_view value = hasValue ? argument.substr(equals + 1) : std::string_view();
    const std::string quoted = "'" + std::string(value) + "'";

    if (name == "--check-leaks") {
        if (hasValue)
            error = "--check-leaks takes no value";
        options.checkLeaks = true;
    } else if (name == "--host") {
        if (value == "headless")
            options.host = PlatformOptions::HostChoice::Headless;
        else if (value == "sdl")
            options.host = PlatformOptions::HostChoice::Sdl;
        else
            error = "--host: expected headless or sdl, got " + quoted;
    } else if (name == "--screen") {
        if (!readScreen(value, options))
            error = "--screen: expected WxH or WxHx8 with sides from " +
                    std::to_string(PlatformOptions::minScreenSide) + " to " +
                    std::to_string(PlatformOptions::maxScreenSide) + ", got " + quoted;
    } else if (name == "--scale") {
        if (!readNumber(value, 1, PlatformOptions::maxScale, options.scale))
            error = "--scale: expected a whole number from 1 to " + std::to_string(PlatformOptions::maxScale) +
                    ", got " + quoted;
    } else if (name == "--windir") {
        if (value.empty())
            error = "--windir: expected a directory";
        options.windir = value;
    } else if (name == "--script") {
        if (value.empty())
            error = "--script: expected a file";
        options.script = value;
    } else {
        // With error still empty, this tells the caller that the option is the program's, not that
        // it is wrong.
        return false;
    }
    return true;
}

} // namespace

std::string PlatformOptions::commandLine() const {
    std::string line;
    for (const std::string& argument : programArguments) {
        if (!line.empty())
            line += ' ';
        line += argument;
    }
    return line;
}

bool parsePlatformOptions(const std::vector<std::string>& arguments, PlatformOptions& options, std::string& error) {
    // Must start empty: the loop below takes a non-empty error as the sign of a bad value.
    error.clear();
    size_t i = 0;
    for (; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            // Steps past the separator, so that the copy after the loop leaves it out.
            ++i;
            break;
        }
        if (argument.size() < 3 || argument.compare(0, 2, "--") != 0)
            break;
        // An unknown option does not end the search: "--foo --scale=2 file --host=sdl" sets the
        // scale and leaves "--foo file --host=sdl" to the program.
        if (!takeOption(argument, options, error))
            options.programArguments.push_back(argument);
        if (!error.empty())
            return false;
    }
    options.programArguments.insert(options.programArguments.end(), arguments.begin() + static_cast<long>(i),
                                    arguments.end());
    return true;
}

} // namespace sixteen
