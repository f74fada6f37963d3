// Replacing files: whole or not at all, never through a planted name, never
// over something that is not a regular file.
#include "platform/host/file/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test works in a fresh directory of its own, so entries() counts nothing but what that test
// and the code under test put there.
class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "atomic-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs the string's own
        // writable buffer, and dir can be set only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }
    // A file that cannot be opened reads as an empty string, so a missing target fails the
    // comparison instead of throwing.
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Counts the names directly inside dir; links, FIFOs and folders count as one each, so a
    // leftover temporary shows up as one too many.
    size_t entries() const { return size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator())); }

    fs::path dir;
};

TEST_F(AtomicFileTest, ReplacesAWholeFileAndLeavesNoTemporary) {
    const std::string target = path("out.txt");
    std::string error;
    ASSERT_TRUE(host::writeFileAtomically(target, "first", error)) << error;
    // The target exists by now, so this call covers replacement where the one before covered
    // creation.
    ASSERT_TRUE(host::writeFileAtomically(target, "second", error)) << error;
    EXPECT_EQ(read(target), "second");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, RefusesTargetsThatAreNotRegularFiles) {
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_directory(path("folder"));
    std::ofstream(path("real")) << "kept";
    fs::create_symlink(path("real"), path("link"));
    for (const char* name : {"fifo", "folder", "link"}) {
        std::string error;
        EXPECT_FALSE(host::writeFileAtomically(path(name), "x", error)) << name;
        // The message has to name the refused path, not just give a reason.
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    std::string error;
    // A device node that is already there, since making one in dir would need root.
    EXPECT_FALSE(host::writeFileAtomically("/dev/null", "x", error));
    EXPECT_TRUE(fs::is_fifo(path("fifo")));
    // is_symlink looks at the link itself, so a link replaced by a regular file would fail here.
    EXPECT_TRUE(fs::is_symlink(path("link")));
    EXPECT_EQ(read(path("real")), "kept");
    // The four are fifo, folder, real and link.
    EXPECT_EQ(entries(), 4u); // no temporary left behind
}

TEST_F(AtomicFileTest, WritesThroughALinkWhenAsked) {
    std::ofstream(path("real")) << "old";
    fs::create_symlink(path("real"), path("link"));
    std::string error;
    // The new content must land in the file behind the link; renaming a temporary over the link's
    // own name would turn the link into a regular file and leave real with "old".
    ASSERT_TRUE(host::writeFileAtomically(path("link"), "new", error, {.throughSymlinks = true})) << error;
    EXPECT_TRUE(fs::is_symlink(path("link")));
    EXPECT_EQ(read(path("real")), "new");
}

TEST_F(AtomicFileTest, NeverFollowsALinkPlantedAtTheTemporaryName) {
    // Whatever a planted name is, the temporary is made with O_EXCL under a
    // random name, so the victim stays as it was.
    const std::string target = path("out.txt");
    std::ofstream(path("victim")) << "victim";
    for (const char* tail : {"XXXXXX", "000000", "aaaaaa"})
        fs::create_symlink(path("victim"), host::AtomicFile::temporaryPrefix(target) + tail);
    std::string error;
    ASSERT_TRUE(host::writeFileAtomically(target, "mine", error)) << error;
    EXPECT_EQ(read(path("victim")), "victim");
    EXPECT_EQ(read(target), "mine");
}

TEST_F(AtomicFileTest, KeepsTheModeOfTheFileItReplacesAndTheUmaskForNewOnes) {
    const std::string kept = path("kept");
    std::ofstream(kept) << "x";
    ::chmod(kept.c_str(), 0640);
    std::string error;
    ASSERT_TRUE(host::writeFileAtomically(kept, "y", error));
    // The mode was set by chmod because the one ofstream gives depends on the umask of whoever
    // runs the tests.
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms(0640));

    // A new file should get 0666 & ~027 = 0640, as with ordinary creation. The umask belongs to
    // the whole process, so the old one is put back for later tests.
    const mode_t old = ::umask(027);
    ASSERT_TRUE(host::writeFileAtomically(path("new"), "z", error));
    ::umask(old);
    EXPECT_EQ(fs::status(path("new")).permissions(), fs::perms(0640));
}

TEST_F(AtomicFileTest, AnUncommittedFileLeavesTheTargetAsItWas) {
    const std::string target = path("out.txt");
    std::ofstream(target) << "old";
    {
        std::string error;
        // The file is destroyed at the end of this block without a commit, which must discard the
        // half-written text; the checks come after the block for that reason.
        auto file = host::AtomicFile::open(target, error);
        ASSERT_TRUE(file);
        std::fputs("half", file->stream());
    }
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AMissingFolderIsReported) {
    std::string error;
    EXPECT_FALSE(host::writeFileAtomically(path("no/such/file"), "x", error));
    EXPECT_NE(error.find("no/such/file"), std::string::npos) << error;
}

} // namespace
