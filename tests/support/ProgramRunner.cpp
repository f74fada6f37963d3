/*
 * Turns a script and its options into one in-process program run and gathers what it left behind.
 * runScript() prepares the directory, files and arguments, hands runProgram() pointers to local
 * streams and to the result, then copies the streams out. All runs in a process share one
 * directory holder, so a result's files last only until the next runScript(); dumpWritten() must
 * read them before that.
 */
#include "tests/support/ProgramRunner.h"

#include "platform/host/headless/HeadlessHost.h"
#include "platform/main/ProgramMain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sixteen::testing {

namespace {

namespace fs = std::filesystem;

// One directory per process, emptied before each run and removed at exit.
class RunDirectory {
public:
    ~RunDirectory() {
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove_all(path_, ignored);
        }
    }

    // Deletes the previous run's directory before making the next, so a path returned earlier no
    // longer exists. Throws when no directory can be made.
    const std::string& fresh() {
        std::error_code ignored;
        if (!path_.empty())
            fs::remove_all(path_, ignored);
        std::string pattern = (fs::temp_directory_path() / "sixteen-run-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary Windows directory");
        path_ = pattern;
        return path_;
    }

private:
    std::string path_;
};

// A function-local static is built on first use and destroyed at normal process exit, which
// removes the last directory.
RunDirectory& runDirectory() {
    static RunDirectory directory;
    return directory;
}

} // namespace

ProgramRun runScript(const std::string& programName, const std::string& script, const ScriptOptions& options) {
    ProgramRun run;
    run.windowsDirectory = runDirectory().fresh();
    for (const auto& [name, contents] : options.windowsFiles) {
        // The stream closes at the end of each pass, so the contents are written out before the
        // program starts.
        std::ofstream file(fs::path(run.windowsDirectory) / name, std::ios::binary);
        file << contents;
    }

    std::vector<std::string> arguments{(fs::path(run.windowsDirectory) / programName).string(), "--host=headless",
                                       "--check-leaks", "--windir=" + run.windowsDirectory};
    // The caller's arguments come last, so a program command line ends up behind the platform
    // options.
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());

    std::ostringstream out, err;
    RunOptions runOptions;
    runOptions.scriptText = script;
    runOptions.scriptName = "script";
    runOptions.out = &out;
    runOptions.err = &err;
    runOptions.outputDirectory = run.windowsDirectory;
    runOptions.shots = &run.shots;
    runOptions.beforeProgram = options.beforeProgram;
    // Beeps and clipboard are copied from the host into the result; with another kind of host they
    // keep their defaults.
    runOptions.inspectHost = [&run](host::Host& host) {
        if (auto* headless = dynamic_cast<host::HeadlessHost*>(&host)) {
            run.beeps = headless->beeps();
            run.clipboard = headless->clipboard();
        }
    };
    run.status = runProgram(arguments, runOptions);
    run.out = out.str();
    run.err = err.str();
    return run;
}

WindowDump dumpWritten(const ProgramRun& run, const std::string& name) {
    std::ifstream file(run.windowsDirectory + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    auto dump = WindowDump::parse(text.str());
    // A missing file reads as empty text, which parses to a dump with no windows, so both
    // conditions are needed: one for malformed text, one for nothing found. EXPECT doesn't stop
    // the test, hence the empty dump returned below.
    EXPECT_TRUE(dump && !dump->windows().empty()) << "no window dump " << name << ":\n" << text.str();
    return dump ? *dump : WindowDump();
}

void expectCleanEnd(const ProgramRun& run) {
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("program still running"), std::string::npos) << run.err;
}

} // namespace sixteen::testing
