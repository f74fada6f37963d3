/*
 * Exercises reading and writing of INI profiles against real files in a temporary directory. The
 * fixture starts the kernel with that directory as the Windows directory, so a bare name such as
 * TEST.INI lands there, and shuts the kernel down after the test. A typical test puts exact bytes
 * on disk, calls the profile functions, then compares a value or the whole file byte for byte.
 * Later tests turn to what surrounds a write: the lock file that stays, the temporary file that
 * must not, several processes at once, files that cannot be read or replaced, and permissions.
 */
#include "platform/os/kernel/internal.h"
#include "tests/os/kernel/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A set makes comparisons independent of directory order. Names with a leading dot are included,
// which is how the tests see lock files and leftover temporary files.
std::set<std::string> namesIn(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

// The started kernel is shared state, so a test that needs another Windows directory calls startup
// again and leaves the shutdown to TearDown.
class kernelProfile : public ::testing::Test {
protected:
    void SetUp() override {
        kernel::StartupInfo info;
        info.windowsDirectory = windir.path();
        kernel::startup(info);
    }
    void TearDown() override { kernel::shutdown(); }

    // The fallback "none" lets a test tell a missing key from one that is present but empty, which
    // gives "". Values are cut at 255 characters by the buffer.
    std::string get(LPCSTR section, LPCSTR key, LPCSTR fallback = "none", LPCSTR file = "TEST.INI") {
        char buffer[256];
        GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, file);
        return buffer;
    }
    // A NUL-separated list with its names joined by '|'.
    std::string list(LPCSTR section, INT size = 256, INT* length = nullptr) {
        char buffer[256];
        // The filler proves that the NULs checked below were written by the call and were not
        // there before.
        std::memset(buffer, 'x', sizeof buffer);
        // A null key asks for the key names of the section; with a null section as well, for the
        // section names.
        INT got = GetPrivateProfileString(section, nullptr, "unused", buffer, size, "TEST.INI");
        if (length)
            *length = got;
        std::string joined;
        // The returned length counts the NUL after each name but not the last one that closes the
        // list, so a whole list of A and B gives "A|B|".
        for (INT i = 0; i < got; ++i)
            joined += buffer[i] ? buffer[i] : '|';
        EXPECT_EQ(buffer[got], '\0');
        // A whole list ends "name\0\0"; a cut one ends "nam\0\0" as well.
        if (got > 0) {
            // In a whole list the last counted character is already a NUL. In a cut one it is a
            // letter, so the second NUL must follow at got + 1: with size 10, got is 8 and
            // positions 8 and 9 are the NULs.
            EXPECT_TRUE(buffer[got - 1] == '\0' || buffer[got + 1] == '\0') << "two NULs end the list";
        }
        return joined;
    }

    // Built before SetUp and destroyed after TearDown, so the directory outlives the running
    // kernel. GoogleTest makes a new fixture object for each test, which gives each its own empty
    // directory.
    TempDirectory windir;
};

// Holds one instance of each awkward line: blanks around a key and value, a line without '=',
// quotes, an empty value, a header without its ']' and a second section whose name differs only in
// case. Several tests compare against this text, so a change here changes their expected lists and
// files too.
const char* sample = "; settings of the test\r\n"
                     "[Recent File List]\r\n"
                     "File1=C:\\DOCS\\ONE.DIB\r\n"
                     "  File2 =  two.dib  \r\n"
                     "this line is malformed\r\n"
                     "File3=\"quoted value\"\r\n"
                     "\r\n"
                     "[Settings]\r\n"
                     "; a comment inside\r\n"
                     "PreviewPages=2\r\n"
                     "Negative=-4\r\n"
                     "Digits=12abc\r\n"
                     "Empty=\r\n"
                     "[broken\r\n"
                     "[settings]\r\n"
                     "Second=ignored duplicate section\r\n";

// The file is created as test.ini but read as TEST.INI, so the file name is matched without case
// just like the section and key. "Second" stands under the duplicate [settings], and its answer
// "none" shows that a lookup stops at the first section of that name.
TEST_F(kernelProfile, ReadsValuesWithoutCaseAndSkipsMalformedLines) {
    windir.write("test.ini", sample);
    struct Case {
        LPCSTR section;
        LPCSTR key;
        std::string expected;
    } cases[] = {
        {"Recent File List", "File1", "C:\\DOCS\\ONE.DIB"},
        {"RECENT FILE LIST", "file2", "two.dib"},
        {"recent file list", "File3", "quoted value"},
        {"Recent File List", "this line is malformed", "none"},
        {"Settings", "PreviewPages", "2"},
        {"Settings", "Empty", ""},
        {"Settings", "Missing", "none"},
        {"Settings", "Second", "none"},
        {"Nowhere", "File1", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get(c.section, c.key), c.expected) << c.section << "/" << c.key;
    // A null fallback counts as an empty string.
    EXPECT_EQ(get("Settings", "Missing", nullptr), "");

    // The fallback applies only when the key is missing: the empty value gives 0, not 5. A
    // negative number reads as 0, digits are taken up to the first other character (12abc gives
    // 12), and the fallback -1 comes back as the unsigned 16-bit 0xFFFF.
    struct IntCase {
        LPCSTR key;
        INT fallback;
        UINT expected;
    } ints[] = {
        {"PreviewPages", 0, 2}, {"Negative", 9, 0}, {"Digits", 0, 12}, {"Empty", 5, 0}, {"Missing", -1, 0xFFFF}};
    for (const IntCase& c : ints)
        EXPECT_EQ(GetPrivateProfileInt("Settings", c.key, c.fallback, "TEST.INI"), c.expected) << c.key;
}

TEST_F(kernelProfile, EnumeratesSectionsAndKeysAndCutsLongLists) {
    windir.write("TEST.INI", sample);
    // The duplicate [settings] is not listed a second time, and "[broken" is no section.
    EXPECT_EQ(list(nullptr), "Recent File List|Settings|");
    EXPECT_EQ(list("settings"), "PreviewPages|Negative|Digits|Empty|");
    INT length = -1;
    // A missing section gives an empty list, not the fallback text.
    EXPECT_EQ(list("Missing", 256, &length), "");
    EXPECT_EQ(length, 0);
    // Room for 8 characters: "Recent" is cut and the list still ends in two NULs.
    EXPECT_EQ(list(nullptr, 10, &length), "Recent F");
    EXPECT_EQ(length, 8);
}

// The four writes build on one another, and the single comparison at the end checks their combined
// result, including the lines none of them touched.
TEST_F(kernelProfile, WritesKeepCommentsOrderAndSpelling) {
    windir.write("Test.Ini", sample);
    // The key is found without case and keeps the file's spelling, so the line becomes
    // PreviewPages=3.
    ASSERT_TRUE(WritePrivateProfileString("SETTINGS", "previewpages", "3", "TEST.INI"));
    // The key goes after the last line of the first [Settings]. "[broken" is an ordinary line
    // inside that section, so NewKey lands below it and above the duplicate header.
    ASSERT_TRUE(WritePrivateProfileString("Settings", "NewKey", "new", "TEST.INI"));
    // The blank line that separates two sections stays last, so File4 is put above it.
    ASSERT_TRUE(WritePrivateProfileString("Recent File List", "File4", "four.dib", "TEST.INI"));
    // The value ends at its line break. Otherwise the rest would become a line of its own and be
    // read back as a section header.
    ASSERT_TRUE(WritePrivateProfileString("New Section", "Key", "value\r\n[Injected]", "TEST.INI"));
    EXPECT_FALSE(std::filesystem::exists(windir.file("TEST.INI"))) << "the existing file is found without case";
    EXPECT_EQ(windir.read("Test.Ini"), "; settings of the test\r\n"
                                       "[Recent File List]\r\n"
                                       "File1=C:\\DOCS\\ONE.DIB\r\n"
                                       "  File2 =  two.dib  \r\n"
                                       "this line is malformed\r\n"
                                       "File3=\"quoted value\"\r\n"
                                       "File4=four.dib\r\n"
                                       "\r\n"
                                       "[Settings]\r\n"
                                       "; a comment inside\r\n"
                                       "PreviewPages=3\r\n"
                                       "Negative=-4\r\n"
                                       "Digits=12abc\r\n"
                                       "Empty=\r\n"
                                       "[broken\r\n"
                                       "NewKey=new\r\n"
                                       "[settings]\r\n"
                                       "Second=ignored duplicate section\r\n"
                                       "\r\n"
                                       "[New Section]\r\n"
                                       "Key=value\r\n");
    // These names could not be read back as written: ']' would end the header early, '=' would
    // split the key, and a key starting with '[' would look like a header.
    EXPECT_FALSE(WritePrivateProfileString("Bad]", "Key", "v", "TEST.INI"));
    EXPECT_FALSE(WritePrivateProfileString("Section", "a=b", "v", "TEST.INI"));
    EXPECT_FALSE(WritePrivateProfileString("Section", "[x", "v", "TEST.INI"));
    // A key without a section is refused, while all three arguments null is a valid call.
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "Key", "v", "TEST.INI"));
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, "TEST.INI")) << "a flush";
}

TEST_F(kernelProfile, NullValueDeletesKeyAndNullKeyDeletesSection) {
    // Section A appears twice, with x in both copies, and the lines end in bare line feeds to show
    // that deletion does not convert them.
    windir.write("TEST.INI", "[A]\nx=1\ny=2\n\n[B]\nz=3\n[a]\nx=again\n");
    ASSERT_TRUE(WritePrivateProfileString("a", "X", nullptr, "TEST.INI"));
    // The x in the second copy does not surface once the first is gone, as lookups do not go on to
    // later copies.
    EXPECT_EQ(get("A", "x"), "none");
    EXPECT_EQ(get("A", "y"), "2");
    // The blank line after the first copy goes with it, so the file then starts directly with [B].
    ASSERT_TRUE(WritePrivateProfileString("a", nullptr, nullptr, "TEST.INI"));
    EXPECT_EQ(windir.read("TEST.INI"), "[B]\nz=3\n") << "every copy of the section goes; line ends are kept";
    // Deleting what is not there counts as success, for a section and for a key.
    EXPECT_TRUE(WritePrivateProfileString("Missing", nullptr, nullptr, "TEST.INI"));
    EXPECT_TRUE(WritePrivateProfileString("B", "missing", nullptr, "TEST.INI"));
}

// Startup is given a directory whose parents do not exist either. Reading from it gives the
// fallback, and the first write creates the whole path.
TEST_F(kernelProfile, NewFileInAFreshWindowsDirectory) {
    TempDirectory other;
    std::string nested = other.file("a/b/windir");
    kernel::StartupInfo info;
    info.windowsDirectory = nested;
    kernel::startup(info);
    EXPECT_EQ(get("S", "K"), "none");
    ASSERT_TRUE(WriteProfileString("Windows", "Beep", "yes"));
    char buffer[16];
    // The answer is the length of "yes" without its terminator. These calls name no file and work
    // on WIN.INI.
    EXPECT_EQ(GetProfileString("windows", "beep", "", buffer, sizeof buffer), 3);
    EXPECT_EQ(GetProfileInt("windows", "missing", 7), 7u);
    EXPECT_TRUE(std::filesystem::exists(nested + "/WIN.INI"));
    // The lock file remains after the write; it is part of the expected result.
    EXPECT_EQ(namesIn(nested), (std::set<std::string>{"WIN.INI", ".WIN.INI.lock"})) << "no temporary file left";
}

// A name that contains a path bypasses the Windows directory, both for finding the file and for
// creating it.
TEST_F(kernelProfile, NameWithAPathIsUsedAsItIs) {
    TempDirectory elsewhere;
    std::string path = elsewhere.file("own.ini");
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "v", path.c_str()));
    EXPECT_EQ(elsewhere.read("own.ini"), "[S]\r\nK=v\r\n");
    EXPECT_FALSE(std::filesystem::exists(windir.file("own.ini")));
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", elsewhere.file("missing/own.ini").c_str()))
        << "only the Windows directory is made when missing";
}

TEST_F(kernelProfile, FailedWriteLeavesTheOldFile) {
    windir.write("TEST.INI", sample);
    // Arms exactly one failure. The same write is repeated below and must succeed, which shows
    // that the failure was used up and left nothing in the way.
    kernel::failNextProfileWrites(1);
    EXPECT_FALSE(WritePrivateProfileString("Settings", "PreviewPages", "9", "TEST.INI"));
    EXPECT_EQ(windir.read("TEST.INI"), sample);
    EXPECT_EQ(namesIn(windir.path()), (std::set<std::string>{"TEST.INI", ".TEST.INI.lock"}))
        << "the half-written file is removed";
    EXPECT_TRUE(WritePrivateProfileString("Settings", "PreviewPages", "9", "TEST.INI"));
    EXPECT_EQ(get("Settings", "PreviewPages"), "9");
}

TEST_F(kernelProfile, UnreadableFileIsNeverReplaced) {
    // A file too large to be a profile is refused whole, not half read and
    // written back.
    std::string huge = "[S]\r\nK=old\r\n" + std::string(17 * 1024 * 1024, ';');
    windir.write("HUGE.INI", huge);
    EXPECT_EQ(get("S", "K", "none", "HUGE.INI"), "none");
    EXPECT_FALSE(WritePrivateProfileString("S", "Other", "new", "HUGE.INI"));
    EXPECT_EQ(std::filesystem::file_size(windir.file("HUGE.INI")), huge.size());

    // Permission bits do not stop root from reading, so the second half would prove nothing. The
    // checks above have already run by then.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    windir.write("TEST.INI", "[S]\r\nK=old\r\n");
    std::filesystem::permissions(windir.file("TEST.INI"), std::filesystem::perms::none);
    EXPECT_FALSE(WritePrivateProfileString("S", "Other", "new", "TEST.INI"));
    // Read permission has to come back before the test itself can compare the contents.
    std::filesystem::permissions(windir.file("TEST.INI"), std::filesystem::perms::owner_read);
    EXPECT_EQ(windir.read("TEST.INI"), "[S]\r\nK=old\r\n");
}

} // namespace

namespace {

// Each case has a line or ending that a rewrite could easily normalise. The line y=2 ends in
// "\r\r\n" and must keep both carriage returns when its value changes. Added lines take the ending
// the file already uses: "\r\n" in the second case, "\n" in the third, where a blank line is also
// put before the new section.
TEST_F(kernelProfile, RewriteKeepsEveryLineItDoesNotChangeByteForByte) {
    const std::string longValue(10000, 'v');
    struct Case {
        const char* what;
        std::string before;
        LPCSTR section, key, value;
        std::string after;
    } cases[] = {
        {"mixed line endings and a long value around the changed line",
         "[A]\nx=1\r\ny=2\r\r\nz=" + longValue + "\n; no ending", "A", "y", "3",
         "[A]\nx=1\r\ny=3\r\r\nz=" + longValue + "\n; no ending"},
        {"a key added after a last line without an ending", "[A]\r\nx=1", "A", "w", "9", "[A]\r\nx=1\r\nw=9\r\n"},
        {"a section added to a file ended by line feeds", "[A]\nx=1", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n"},
        {"a key deleted", "[A]\nx=1\r\ny=2\n", "A", "x", nullptr, "[A]\ny=2\n"},
    };
    for (const Case& c : cases) {
        windir.write("TEST.INI", c.before);
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, "TEST.INI")) << c.what;
        EXPECT_EQ(windir.read("TEST.INI"), c.after) << c.what;
    }
}

// Several processes writing one file at once, as every program writes WIN.INI.
TEST_F(kernelProfile, WritersInSeveralProcessesLoseNothing) {
    // The writers share two sections but no key, so 3 * 40 = 120 different keys must be present at
    // the end. A writer that worked from a stale copy of the file would drop keys of the others.
    constexpr int writers = 3;
    constexpr int writes = 40;
    auto keyOf = [](int writer, int write) { return "W" + std::to_string(writer) + "K" + std::to_string(write); };
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        // The child inherits the kernel already started by SetUp and therefore writes to the same
        // directory.
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The number of failed writes is the exit status. It is at most 40, so it fits the 8
            // bits a parent receives. Leaving through _exit keeps the child from running the
            // fixture's destructors, which belong to the parent.
            int failed = 0;
            for (int i = 0; i < writes; ++i)
                failed += !WritePrivateProfileString(i % 2 ? "Odd" : "Even", keyOf(w, i).c_str(), "v", "TEST.INI");
            ::_exit(failed);
        }
        children.push_back(pid);
    }
    // Every child must have ended before the keys are read back, or a late write would look lost.
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every write answered TRUE";
    }
    for (int w = 0; w < writers; ++w)
        for (int i = 0; i < writes; ++i)
            EXPECT_EQ(get(i % 2 ? "Odd" : "Even", keyOf(w, i).c_str()), "v") << keyOf(w, i) << " was lost";
}

// Neither reading nor writing may stall on, or replace, something that is
// not a regular file where the profile should be. Each case runs in a child
// that an alarm ends if it hangs.
TEST_F(kernelProfile, ProfileThatIsNotARegularFileIsNeitherWaitedOnNorReplaced) {
    // Opening a FIFO normally blocks until the other end is opened, which is how a careless read
    // or write would hang here.
    ASSERT_EQ(::mkfifo(windir.file("FIFO.INI").c_str(), 0600), 0);
    std::filesystem::create_directory(windir.file("DIR.INI"));
    std::filesystem::create_symlink("/dev/null", windir.file("NULL.INI"));
    for (const char* name : {"FIFO.INI", "DIR.INI", "NULL.INI"}) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::alarm(10);
            // Both calls run before the result is judged, and the child exits with 0 only if the
            // read gave its fallback and the write was refused. SIGALRM ends a hung child by
            // signal, which the parent reports as a hang.
            bool defaulted = get("S", "K", "default", name) == "default";
            bool refused = !WritePrivateProfileString("S", "K", "v", name);
            ::_exit(defaulted && refused ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << name << (WIFSIGNALED(status) ? ": hung" : ": read a value or wrote");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(windir.file("FIFO.INI")));
    EXPECT_TRUE(std::filesystem::is_directory(windir.file("DIR.INI")));
    // NULL.INI is a link, so the device it points to must also have survived.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST_F(kernelProfile, ReadOnlyFileIsReportedAndKept) {
    windir.write("TEST.INI", "[S]\r\nK=old\r\n");
    ::chmod(windir.file("TEST.INI").c_str(), 0444);
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "new", "TEST.INI"));
    EXPECT_FALSE(WritePrivateProfileString("S", "Other", "new", "TEST.INI"));
    EXPECT_FALSE(WritePrivateProfileString("S", nullptr, nullptr, "TEST.INI"));
    // Writing the value that is already there is refused as well, although the contents would stay
    // the same.
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "old", "TEST.INI"));
    // A delete that finds no key has nothing to write, so the read-only mode does not matter.
    EXPECT_TRUE(WritePrivateProfileString("S", "Missing", nullptr, "TEST.INI")) << "nothing to delete";
    EXPECT_EQ(windir.read("TEST.INI"), "[S]\r\nK=old\r\n");
    EXPECT_EQ(std::filesystem::status(windir.file("TEST.INI")).permissions(), std::filesystem::perms::owner_read |
                                                                                  std::filesystem::perms::group_read |
                                                                                  std::filesystem::perms::others_read);
}

// A leftover is a regular file named with a dot, the profile's name, ".tmp-" and exactly six
// letters or digits. Each name in others breaks one part of that: five characters, an extra
// suffix, another profile, no leading dot, or a '-' among the six.
TEST_F(kernelProfile, WriteRemovesOnlyTheLeftoversOfKilledWritersOfThatFile) {
    windir.write("TEST.INI", "[S]\r\nK=old\r\n");
    const char* leftovers[] = {".TEST.INI.tmp-Ab12Cd", ".TEST.INI.tmp-zzzzzz"};
    const char* others[] = {".TEST.INI.tmp-Ab12C", ".TEST.INI.tmp-Ab12Cd.keep", ".OTHER.INI.tmp-Ab12Cd",
                            "TEST.INI.tmp-Ab12Cd", ".TEST.INI.tmp-Ab-2Cd"};
    for (const char* name : leftovers)
        windir.write(name, "half a profile");
    for (const char* name : others)
        windir.write(name, "someone else's");
    // The name fits the pattern, but a directory is not a temporary file and must stay.
    std::filesystem::create_directory(windir.file(".TEST.INI.tmp-Dir123"));
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "new", "TEST.INI"));
    for (const char* name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(windir.file(name))) << name;
    for (const char* name : others)
        EXPECT_EQ(windir.read(name), "someone else's") << name;
    EXPECT_TRUE(std::filesystem::is_directory(windir.file(".TEST.INI.tmp-Dir123")));
    EXPECT_EQ(get("S", "K"), "new");
}

TEST_F(kernelProfile, NewFilesFollowTheUmask) {
    // The mask belongs to the whole process. It is put back before the first ASSERT, because a
    // failed ASSERT returns at once and would leave it set for later tests.
    mode_t old = ::umask(027);
    bool written = WritePrivateProfileString("S", "K", "v", "TEST.INI");
    ::umask(old);
    ASSERT_TRUE(written);
    for (const char* name : {"TEST.INI", ".TEST.INI.lock"}) {
        struct stat info;
        ASSERT_EQ(::stat(windir.file(name).c_str(), &info), 0) << name;
        // 0666 without the bits of 027 is 0640. The mask 07777 removes the file type from st_mode.
        EXPECT_EQ(info.st_mode & 07777, 0640u) << name;
    }
}

} // namespace
