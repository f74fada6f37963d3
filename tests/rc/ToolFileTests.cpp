// The tool's files: what it reads must be a regular file.
#include "RcTestSupport.h"

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace rctest;

namespace {

struct ToolRun {
    int status = -1;
    std::string errors;
};

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Runs the tool under a timeout, so that an input that blocks fails the test instead of hanging it.
ToolRun runTool(const ScriptDir& dir, const std::string& arguments) {
    const auto errors = dir.path() / "errors.txt";
    const std::string command =
        "timeout 20 " + std::string(SIXTEEN_RC_TOOL) + " --symbol program " + arguments + " 2>" + quoted(errors);
    ToolRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(errors).rdbuf();
    run.errors = text.str();
    std::filesystem::remove(errors);
    return run;
}

TEST(ToolFiles, InputsThatAreNotReadableRegularFilesAreRefused) {
    ScriptDir dir;
    dir.write("plain.rc", "1 RCDATA BEGIN 1 END\n");
    std::filesystem::create_directory(dir.path() / "folder.rc");
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.rc").c_str(), 0600), 0);
    const auto locked = dir.write("locked.rc", "1 RCDATA BEGIN 1 END\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const bool rootReadsAnything = ::access(locked.c_str(), R_OK) == 0;

    const std::pair<std::filesystem::path, const char*> cases[] = {
        {dir.path() / "missing.rc", "No such file or directory"},
        {dir.path() / "folder.rc", "it is a directory"},
        {dir.path() / "pipe.rc", "it is not a regular file"}, // no writer: opening it would wait forever
        {"/dev/null", "it is not a regular file"},
        {dir.path() / "plain.rc" / "x.rc", "Not a directory"},
        {locked, rootReadsAnything ? nullptr : "Permission denied"},
    };
    const auto out = dir.path() / "out.cpp";
    for (const auto& [input, reason] : cases) {
        if (!reason)
            continue;
        SCOPED_TRACE(input.string());
        const ToolRun run = runTool(dir, "-o " + quoted(out) + " " + quoted(input));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, input.string() + ": error: cannot read the script: " + reason + "\n");
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// A bound of the preprocessor reaches the build as any other error: status 1, no crash.
TEST(ToolFiles, AScriptPastABoundFailsWithStatusOne) {
    ScriptDir dir;
    const auto script = dir.write("bang.rc", "#if " + std::string(100000, '!') + "0\n#endif\n");
    const auto out = dir.path() / "out.cpp";
    const ToolRun run = runTool(dir, "-o " + quoted(out) + " " + quoted(script));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, script.string() + ":1: error: #if expression is nested too deeply\n");
}

} // namespace
