// The tool's files: what it reads must be a regular file, and what it writes
// replaces only a regular file, through a temporary no planted link can redirect.
#include "RcTestSupport.h"

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace rctest;

namespace {

// Runs the tool as a child process in a fresh script folder and judges it from outside by its exit
// status, its exact error text and the files left behind. Each test sets the folder up first, with
// scripts, links, pipes or folders, then calls runTool, then compares contents and names. The
// refusals expect status 1 and one complete message, with no output made; the successful run
// expects both outputs as real files beside untouched links.
struct ToolRun {
    int status = -1;
    std::string errors;
};

// The single quotes keep the shell from splitting or expanding the path, so the path itself must
// hold no single quote.
std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Runs the tool under a timeout, so that an input that blocks fails the test instead of hanging it.
ToolRun runTool(const ScriptDir& dir, const std::string& arguments) {
    // The capture file lies in the folder under test, so while it exists it would show up in
    // namesIn.
    const auto errors = dir.path() / "errors.txt";
    const std::string command =
        "timeout 20 " + std::string(SIXTEEN_RC_TOOL) + " --symbol program " + arguments + " 2>" + quoted(errors);
    ToolRun run;
    const int status = std::system(command.c_str());
    // A run cut off by timeout exits with 124, and a shell that did not exit normally gives -1, so
    // neither passes for the 0 or 1 the tests expect.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(errors).rdbuf();
    run.errors = text.str();
    // Removed before returning, because callers compare the folder's whole list of names after the
    // run.
    std::filesystem::remove(errors);
    return run;
}

// A file that cannot be opened reads as an empty string, just as an empty file does, so compare
// against text that is not empty.
std::string contentOf(const std::filesystem::path& p) {
    std::stringstream text;
    text << std::ifstream(p).rdbuf();
    return text.str();
}

// The names in the folder, so that a temporary left behind shows.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order; sorting lets two lists be compared directly.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ToolFiles, InputsThatAreNotReadableRegularFilesAreRefused) {
    ScriptDir dir;
    dir.write("plain.rc", "1 RCDATA BEGIN 1 END\n");
    std::filesystem::create_directory(dir.path() / "folder.rc");
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.rc").c_str(), 0600), 0);
    const auto locked = dir.write("locked.rc", "1 RCDATA BEGIN 1 END\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    // Root can read a file whose permissions are all cleared, so the test asks the system instead
    // of assuming the refusal.
    const bool rootReadsAnything = ::access(locked.c_str(), R_OK) == 0;

    // Each input is paired with the reason the message must end with; a null reason marks a case
    // this user cannot provoke.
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
        // The whole error text is compared, so a second message or a different prefix fails as
        // well.
        EXPECT_EQ(run.errors, input.string() + ": error: cannot read the script: " + reason + "\n");
        // The output path is shared by the cases, so a file left by one would also fail those
        // after it.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// A bound of the preprocessor reaches the build as any other error: status 1, no crash.
TEST(ToolFiles, AScriptPastABoundFailsWithStatusOne) {
    ScriptDir dir;
    // Each of the 100000 operators applies to the rest of the expression, so the nesting grows
    // with their number; the directive is on the script's first line, hence the 1 in the message.
    const auto script = dir.write("bang.rc", "#if " + std::string(100000, '!') + "0\n#endif\n");
    const auto out = dir.path() / "out.cpp";
    const ToolRun run = runTool(dir, "-o " + quoted(out) + " " + quoted(script));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, script.string() + ":1: error: #if expression is nested too deeply\n");
}

TEST(ToolFiles, LinksPlantedAtTemporaryNamesAreNotFollowed) {
    ScriptDir dir;
    const auto script = dir.write("good.rc", "1 RCDATA BEGIN 1 END\n");
    const auto victim = dir.write("victim.txt", "keep me");
    const auto out = dir.path() / "out.cpp";
    const auto dep = dir.path() / "out.d";
    // The names a writer of "<target>.tmp" would use, each a link to the victim.
    std::filesystem::create_symlink(victim, dir.path() / "out.cpp.tmp");
    // Both links lead to the same victim, so writing through either one changes the text checked
    // below.
    std::filesystem::create_symlink(victim, dir.path() / "out.d.tmp");

    const ToolRun run = runTool(dir, "-o " + quoted(out) + " --depfile " + quoted(dep) + " " + quoted(script));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(contentOf(victim), "keep me");
    // symlink_status looks at the name itself, so an output that had become a link to a regular
    // file would still fail.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(out)));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dep)));
    EXPECT_NE(contentOf(out).find("ResourceModuleData program"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // dependency file begins with the output's path and a colon.
    EXPECT_EQ(contentOf(dep).rfind(out.string() + ":", 0), 0u);
    // The two .tmp names are the planted links, still in place; any further temporary would
    // lengthen the list.
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"good.rc", "out.cpp", "out.cpp.tmp", "out.d", "out.d.tmp", "victim.txt"}));
}

TEST(ToolFiles, TargetsThatAreNotRegularFilesAreLeftAsTheyAre) {
    enum class Kind { Link, Fifo, Folder };
    const std::pair<Kind, const char*> kinds[] = {
        {Kind::Link, "it is a symbolic link"},
        {Kind::Fifo, "it is not a regular file"},
        {Kind::Folder, "it is not a regular file"},
    };
    // Three kinds of target for each of the two outputs make six runs, each in its own folder so
    // that no obstacle carries over.
    for (const bool isDepfile : {false, true}) {
        for (const auto& [kind, reason] : kinds) {
            ScriptDir dir;
            const auto script = dir.write("good.rc", "1 RCDATA BEGIN 1 END\n");
            const auto victim = dir.write("victim.txt", "keep me");
            const auto out = dir.path() / "out.cpp";
            const auto dep = dir.path() / "out.d";
            const auto target = isDepfile ? dep : out;
            SCOPED_TRACE(target.string() + ", " + reason);
            if (kind == Kind::Link)
                std::filesystem::create_symlink(victim, target);
            else if (kind == Kind::Fifo)
                ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
            else
                std::filesystem::create_directory(target);
            // Taken after the obstacle is made, so the list already holds the target: good.rc,
            // out.cpp and victim.txt when the output is the link.
            const auto before = namesIn(dir.path());

            const ToolRun run = runTool(dir, "-o " + quoted(out) + " --depfile " + quoted(dep) + " " + quoted(script));
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.errors, "sixteen_rc: error: cannot write " + target.string() + ": " + reason + "\n");
            // Nothing written: neither target, nor the other one, nor a temporary.
            EXPECT_EQ(namesIn(dir.path()), before);
            EXPECT_EQ(contentOf(victim), "keep me");
            // Read without following links; otherwise the link case would report the victim's
            // type, a regular file.
            const auto status = std::filesystem::symlink_status(target).type();
            EXPECT_EQ(status, kind == Kind::Link   ? std::filesystem::file_type::symlink
                              : kind == Kind::Fifo ? std::filesystem::file_type::fifo
                                                   : std::filesystem::file_type::directory);
        }
    }
}

} // namespace
