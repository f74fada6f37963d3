// The platform's main in-process, with small stand-in programs: options,
// scripts, the end rule and the leak report.
#include "platform/main/ProgramMain.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/windows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace sixteen {
namespace {

namespace fs = std::filesystem;

// Drives runProgram in-process with small WinMain functions and checks the status it returns, what
// it prints and what it leaves on disk. The fixture's run() puts the program path, a headless host
// and a fresh temporary Windows directory ahead of a test's own arguments, and captures both
// output streams. The programs report back through two globals, winMainCalls and
// receivedCommandLine, so a test can tell whether the program was entered and with what. Refused
// options and scripts give 2, a program that outlives its script 3, leaked handles 4; otherwise
// the program's own code comes through.
const kernel::ResourceModuleData noResources{"STANDIN", nullptr, 0};

std::string receivedCommandLine;
int winMainCalls = 0;

int returnsSeven(HINSTANCE, HINSTANCE, LPSTR commandLine, INT) {
    ++winMainCalls;
    receivedCommandLine = commandLine;
    return 7;
}

int leaksABlock(HINSTANCE, HINSTANCE, LPSTR, INT) {
    ++winMainCalls;
    // The handle is dropped, so one block is still allocated when the function returns; the leak
    // report counts it as 1.
    GlobalAlloc(GMEM_MOVEABLE, 16);
    return 0;
}

int waitsForever(HINSTANCE, HINSTANCE, LPSTR, INT) {
    ++winMainCalls;
    MSG msg;
    // GetMessage returns zero for WM_QUIT, which nothing here posts, so the end of the script has
    // to stop this loop.
    while (GetMessage(&msg, 0, 0, 0))
        DispatchMessage(&msg);
    return msg.wParam;
}

class RunProgram : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/sixteen-main-XXXXXX";
        // mkdtemp writes the final name over the X's, so pattern has to be a writable array.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        winMainCalls = 0;
    }
    void TearDown() override { fs::remove_all(dir_); }

    int run(int (*winMain)(HINSTANCE, HINSTANCE, LPSTR, INT), std::vector<std::string> arguments,
            std::optional<std::string> script = std::nullopt) {
        ProgramEntry entry{&noResources, nullptr, winMain};
        arguments.insert(arguments.begin(), {"/opt/standin", "--host=headless", "--windir=" + dir_});
        RunOptions options;
        // No script and an empty script differ: an empty one ends at once and stops a waiting
        // program with status 3.
        options.scriptText = std::move(script);
        options.scriptName = "s.txt";
        // Cleared for each run, so a test with several runs reads the output of the latest alone.
        out_.str("");
        err_.str("");
        options.out = &out_;
        options.err = &err_;
        return runProgram(entry, arguments, options);
    }

    std::string dir_;
    std::ostringstream out_, err_;
};

TEST_F(RunProgram, PassesTheRestOfTheCommandLineAndReturnsTheProgramsCode) {
    EXPECT_EQ(run(returnsSeven, {"--scale=2", "--unknown", "a.dib", "b"}), 7);
    // --scale is consumed by the platform; the unrecognised option and the plain arguments go on
    // in their order, joined by single spaces.
    EXPECT_EQ(receivedCommandLine, "--unknown a.dib b");
    EXPECT_EQ(run(returnsSeven, {}), 7);
    EXPECT_EQ(receivedCommandLine, "");
    EXPECT_EQ(winMainCalls, 2);
}

TEST_F(RunProgram, RefusesBadOptionsAndScriptsBeforeTheProgramRuns) {
    EXPECT_EQ(run(returnsSeven, {"--screen=huge"}), 2);
    EXPECT_NE(err_.str().find("standin: --screen: expected WxH"), std::string::npos) << err_.str();
    EXPECT_EQ(run(returnsSeven, {"--script=" + dir_ + "/missing.txt"}), 2);
    EXPECT_NE(err_.str().find("cannot read the script"), std::string::npos) << err_.str();
    EXPECT_EQ(run(returnsSeven, {}, "wait 10\nfly away\n"), 2);
    EXPECT_EQ(err_.str(), "s.txt:2: unknown command 'fly'\n");
    EXPECT_EQ(winMainCalls, 0);
}

TEST_F(RunProgram, EndsAProgramStillRunningAtTheScriptsEndWithStatusThree) {
    for (const char* script : {"", "wait 100\n", "wait 5\nquit\nclick 1 1\n"}) {
        SCOPED_TRACE(script);
        EXPECT_EQ(run(waitsForever, {"--check-leaks"}, std::string(script)), 3);
        EXPECT_EQ(err_.str(), "program still running\n");
    }
    // The platform is whole again after a run that unwound.
    EXPECT_EQ(run(returnsSeven, {"--check-leaks"}), 7);
}

TEST_F(RunProgram, ReportsHandlesTheProgramLeftAlive) {
    EXPECT_EQ(run(leaksABlock, {"--check-leaks"}), 4);
    EXPECT_NE(err_.str().find("global memory blocks: 1\n"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("standin: left 1 handle alive"), std::string::npos) << err_.str();
    // Without --check-leaks the same leak leaves the program's own status, 0.
    EXPECT_EQ(run(leaksABlock, {}), 0);
    EXPECT_EQ(run(returnsSeven, {"--check-leaks"}), 7);
    EXPECT_NE(err_.str().find("windows: 0\n"), std::string::npos) << err_.str();
}

TEST_F(RunProgram, CreatesTheWindowsDirectory) {
    ProgramEntry entry{&noResources, nullptr, returnsSeven};
    const std::string windir = dir_ + "/a/b";
    RunOptions options;
    std::ostringstream sink;
    options.err = &sink;
    EXPECT_EQ(runProgram(entry, {"/opt/standin", "--host=headless", "--windir=" + windir}, options), 7);
    EXPECT_TRUE(fs::is_directory(windir));
    EXPECT_EQ(runProgram(entry, {"/opt/standin", "--host=headless", "--windir=/proc/no/such"}, options), 2);
}

} // namespace
} // namespace sixteen
