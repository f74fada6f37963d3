// Runs the program linked into the test, in-process, as a script drives it.
//
// A scenario test is made with sixteen_program_test (cmake/Program.cmake),
// which links its program's library whole and sixteen_test_support, then:
//
//   auto run = sixteen::testing::runScript("dialogapp", R"(
//       shot start.png
//       dump
//       key Enter
//   )");
//   EXPECT_EQ(run.status, 0);
//   EXPECT_NE(run.out.find("\"OK\""), std::string::npos);
//
// Each run starts the whole platform afresh on the headless host with
// --check-leaks, in a fresh temporary Windows directory (so profile files of
// one run never reach the next), and writes the script's relative shot and
// dump files into that directory. The answer carries the exit status (the
// program's exit code; 2 for a malformed script line or a name matching no
// window; 3 when the script ended with the program still running; 4 when the
// program left handles alive), what the script's dumps printed, the
// messages (the leak report among them), the shots' paths, and the beeps and
// clipboard text the host recorded.
#pragma once

#include "tests/support/WindowDump.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sixteen::testing {

struct ProgramRun {
    int status = 0;
    std::string out; // standard output: the dumps
    std::string err; // standard error: messages and the leak report
    std::vector<std::string> shots;
    std::vector<unsigned> beeps;
    std::optional<std::string> clipboard;
    std::string windowsDirectory; // kept until the next run, so tests may read the profile files there
};

struct ScriptOptions {
    // More arguments: platform options (--screen=640x480x8) and then the
    // program's command line.
    std::vector<std::string> arguments;
    // Files put into the Windows directory before the run: {name, contents}.
    std::vector<std::pair<std::string, std::string>> windowsFiles;
    // Runs once the platform has started, just before the program does.
    std::function<void()> beforeProgram;
};

// programName becomes the module file name's base (the application name).
ProgramRun runScript(const std::string& programName, const std::string& script, const ScriptOptions& options = {});

// The window dump a script wrote with `dump NAME` into the run's Windows
// directory; a test failure, and an empty dump, when there is none.
WindowDump dumpWritten(const ProgramRun& run, const std::string& name);

// The run ended by the program itself, with status 0 and no leaks, not by
// the end of its script.
void expectCleanEnd(const ProgramRun& run);

} // namespace sixteen::testing
