// The platform's main: how a program of the platform starts on this machine.
//
// runProgram reads the platform's options (see PlatformOptions.h), picks the
// host, starts the kernel, the graphics layer and the window manager, runs
// the framework's AfxWinMain with the rest of the command line, and tears
// everything down again in reverse. Its answer is the process's exit status:
//
//   the program's own exit code   normally
//   2                             a bad option value, a script that cannot be
//                                 read or has a malformed line, or a script
//                                 name that matches no window
//   3                             the script ended while the program still ran
//   4                             --check-leaks found handles the program left
//   5                             memory ran out in the platform (not enough
//                                 for the screen, say): "not enough memory"
//
// Everything is set up afresh by each call, so tests may run a program many
// times in one process.
#pragma once

#include "platform/os/types.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Host;
}

namespace kernel {
struct ResourceModuleData;
}

namespace sixteen {

// The status of a run that ran out of memory outside the program's own
// handling (the framework reports its own shortages to the user).
constexpr int kNotEnoughMemoryStatus = 5;

// What a program executable brings: its resources and its window main.
struct ProgramEntry {
    const kernel::ResourceModuleData* program = nullptr;
    const kernel::ResourceModuleData* framework = nullptr;
    int (*winMain)(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, INT showCommand) = nullptr;
};

// The program linked into this executable: resources::program,
// resources::framework and the framework's AfxWinMain.
ProgramEntry linkedProgram();

struct RunOptions {
    // The script's text, used instead of reading --script's file (then
    // scriptName names it in messages). Implies the headless host unless
    // the arguments say --host=sdl.
    std::optional<std::string> scriptText;
    std::string scriptName = "script";
    // Dumps go to out; messages (bad options, script errors, "program still
    // running", the leak report) go to err. Null means stdout and stderr.
    std::ostream* out = nullptr;
    std::ostream* err = nullptr;
    // Relative shot and dump files of the script are written here when set.
    std::string outputDirectory;
    // Receives the path of every screenshot the script wrote.
    std::vector<std::string>* shots = nullptr;
    // Called once the platform has started, just before the program's main
    // (tests take handles there to see the program meet full tables).
    std::function<void()> beforeProgram;
    // Called once the program has ended, before the platform is torn down,
    // with the host it ran on (tests read beeps and the clipboard there).
    std::function<void(host::Host&)> inspectHost;
};

// The executable's main: argv[0] is the program's path.
int runProgram(int argc, char** argv);

// In-process: arguments[0] is the program's path (the module file name),
// the rest as on a command line.
int runProgram(const ProgramEntry& entry, const std::vector<std::string>& arguments, const RunOptions& options = {});
// The same for the linked program.
int runProgram(const std::vector<std::string>& arguments, const RunOptions& options = {});

} // namespace sixteen
