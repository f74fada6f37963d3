// How a script ends the program from inside the host.
//
// The script runner works inside the host's waitEvent(), deep in the
// program's message loop. When the script is over (or a line of it fails),
// the only sound way out of that loop is to unwind the stack: the runner
// throws ScriptExit, and the platform's main catches it, tears the platform
// down and ends with its status.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace host {

class ScriptExit : public std::exception {
public:
    // The statuses the design fixes for a script's end.
    static constexpr int Malformed = 2;    // a line is malformed or names no window
    static constexpr int StillRunning = 3; // the script ended before the program

    ScriptExit(int status, std::string message) : status_(status), message_(std::move(message)) {}

    int status() const { return status_; }
    // The text for the user, without a trailing newline.
    const std::string& message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    int status_;
    std::string message_;
};

} // namespace host
