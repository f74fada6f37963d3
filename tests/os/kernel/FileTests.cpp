/*
 * Drives the kernel's 16-bit file calls against real files in a temporary directory and checks
 * both the results and the DOS error left behind. The fixture starts the kernel before a test and
 * shuts it down after, so a test begins with no open files. Many failing calls are wrapped in
 * small lambdas that return true or false, so one table can cover calls with different return
 * types. Several checks go past the API and look at the file on disk.
 */
#include "platform/os/kernel/internal.h"
#include "tests/os/kernel/TempDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace dos = kernel::dos;

namespace {

class kernelFiles : public ::testing::Test {
protected:
    void SetUp() override { kernel::startup({}); }
    void TearDown() override { kernel::shutdown(); }

    std::string path(const std::string& name) { return dir.file(name); }

    // The DOS error of a failed call, or 0 when it succeeded.
    template <class Call> WORD errorOf(Call call) {
        // The error is cleared first, so a call that fails without setting one shows up as 0 and
        // not as the error of an earlier call.
        kernel::setLastDosError(0);
        return call() ? 0 : kernel::lastDosError();
    }

    // Members are destroyed after TearDown has run, so the kernel closes its files before this
    // directory object goes away.
    TempDirectory dir;
};

TEST_F(kernelFiles, WriteSeekReadAndTruncate) {
    HFILE file = _lcreat(path("data.bin").c_str(), 0);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "hello world", 11), 11);
    // Seeks return the new absolute position: the end is 11, and five back from there is 6, the
    // start of "world".
    EXPECT_EQ(_llseek(file, 0, FILE_END), 11);
    EXPECT_EQ(_llseek(file, -5, FILE_CURRENT), 6);
    char buffer[16] = {};
    EXPECT_EQ(_lread(file, buffer, sizeof buffer), 5) << "a read stops at the end of the file";
    EXPECT_STREQ(buffer, "world");
    // The zero-length write below cuts at the current position, so this seek to 5 decides the new
    // length: 11 bytes become 5.
    EXPECT_EQ(_llseek(file, 5, FILE_BEGIN), 5);
    EXPECT_EQ(_lwrite(file, "", 0), 0) << "a write of nothing cuts the file here";
    EXPECT_EQ(_llseek(file, 0, FILE_END), 5);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(std::filesystem::file_size(path("data.bin")), 5u);

    file = _lopen(path("DATA.BIN").c_str(), OF_READ);
    ASSERT_NE(file, HFILE_ERROR) << "an existing file is found without case";
    EXPECT_EQ(_hread(file, buffer, 100), 5);
    EXPECT_EQ(_hwrite(file, "x", 1), HFILE_ERROR);
    EXPECT_EQ(kernel::lastDosError(), dos::AccessDenied);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(_lclose(file), HFILE_ERROR);
    EXPECT_EQ(kernel::lastDosError(), dos::InvalidHandle);
}

TEST_F(kernelFiles, ErrorsAreDosNumbers) {
    dir.write("present", "abc");
    std::filesystem::create_directory(path("folder"));
    // This handle stays open through the table, because the two seek cases use it and the check
    // after the loop reads its position.
    HFILE open = _lopen(path("present").c_str(), OF_READ);
    struct Case {
        const char* what;
        WORD expected;
        std::function<bool()> call;
    } cases[] = {
        {"missing file", dos::FileNotFound, [&] { return _lopen(path("missing").c_str(), OF_READ) != HFILE_ERROR; }},
        {"missing directory", dos::PathNotFound,
         [&] { return _lopen(path("nowhere/missing").c_str(), OF_READ) != HFILE_ERROR; }},
        {"create in missing directory", dos::PathNotFound,
         [&] { return _lcreat(path("nowhere/new").c_str(), 0) != HFILE_ERROR; }},
        {"directory", dos::AccessDenied, [&] { return _lopen(path("folder").c_str(), OF_READ) != HFILE_ERROR; }},
        {"empty name", dos::FileNotFound, [&] { return _lopen("", OF_READ) != HFILE_ERROR; }},
        {"bad access", dos::InvalidAccess, [&] { return _lopen(path("present").c_str(), 3) != HFILE_ERROR; }},
        {"bad handle read", dos::InvalidHandle,
         [&] {
             // Handle 4 lies below the first one given to files, so it is no open file. _lread
             // returns a UINT, hence the cast of HFILE_ERROR before comparing.
             char c;
             return _lread(4, &c, 1) != (UINT)HFILE_ERROR;
         }},
        {"seek before start", dos::NegativeSeek, [&] { return _llseek(open, -1, FILE_BEGIN) != HFILE_ERROR; }},
        {"bad origin", dos::InvalidFunction, [&] { return _llseek(open, 0, 7) != HFILE_ERROR; }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.call), c.expected) << c.what;
    EXPECT_EQ(_llseek(open, 0, FILE_CURRENT), 0) << "a refused seek leaves the position";
    _lclose(open);

    // Several errno values may share one DOS number: EACCES and EROFS both become 5, ENOSPC and
    // EDQUOT both 39.
    struct ErrnoCase {
        int error;
        WORD expected;
    } errnos[] = {{ENOENT, 2},  {ENOTDIR, 3}, {EMFILE, 4},  {EACCES, 5},  {EROFS, 5},
                  {EBADF, 6},   {ENOMEM, 8},  {ENXIO, 15},  {EXDEV, 17},  {EBUSY, 32},
                  {ENOSPC, 39}, {EDQUOT, 39}, {EEXIST, 80}, {EINVAL, 87}, {EIO, 31}};
    for (const ErrnoCase& c : errnos)
        EXPECT_EQ(kernel::dosErrorFromErrno(c.error), c.expected) << c.error;
}

TEST_F(kernelFiles, ReadOnlyFilesRefuseWriting) {
    HFILE file = _lcreat(path("locked").c_str(), 1);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "still writable", 14), 14) << "the creating handle keeps its access";
    _lclose(file);
    auto perms = std::filesystem::status(path("locked")).permissions();
    // Masking off the three read bits must leave nothing: 0444 gives 0, while 0644 would leave the
    // owner's write bit, 0200.
    EXPECT_EQ(perms & std::filesystem::perms::all & ~std::filesystem::perms::owner_read &
                  ~std::filesystem::perms::group_read & ~std::filesystem::perms::others_read,
              std::filesystem::perms::none)
        << "attribute 1 leaves only read permission";
    EXPECT_EQ(errorOf([&] { return _lopen(path("locked").c_str(), OF_WRITE) != HFILE_ERROR; }), dos::AccessDenied);
    EXPECT_EQ(errorOf([&] { return _lcreat(path("locked").c_str(), 0) != HFILE_ERROR; }), dos::AccessDenied);
}

TEST_F(kernelFiles, ShareModesBetweenOpens) {
    dir.write("shared", "content");
    // Sharing is checked both ways: the first open's mode must allow the second's access, and the
    // second's mode the access already held. In the fourth case the first open denies nothing, yet
    // the second fails because it denies the writing that the first already has.
    struct Case {
        int first;
        int second;
        bool allowed;
    } cases[] = {
        {OF_READ | OF_SHARE_EXCLUSIVE, OF_READ | OF_SHARE_DENY_NONE, false},
        {OF_READ | OF_SHARE_DENY_WRITE, OF_READ | OF_SHARE_DENY_WRITE, true},
        {OF_READ | OF_SHARE_DENY_WRITE, OF_WRITE | OF_SHARE_DENY_NONE, false},
        {OF_WRITE | OF_SHARE_DENY_NONE, OF_READ | OF_SHARE_DENY_WRITE, false},
        {OF_READ | OF_SHARE_DENY_READ, OF_READ | OF_SHARE_DENY_NONE, false},
        {OF_READ | OF_SHARE_DENY_READ, OF_WRITE | OF_SHARE_DENY_NONE, true},
        {OF_READWRITE | OF_SHARE_DENY_NONE, OF_READWRITE | OF_SHARE_DENY_NONE, true},
        {OF_READ | OF_SHARE_COMPAT, OF_READWRITE | OF_SHARE_COMPAT, true},
    };
    for (const Case& c : cases) {
        HFILE first = _lopen(path("shared").c_str(), c.first);
        ASSERT_NE(first, HFILE_ERROR);
        kernel::setLastDosError(0);
        HFILE second = _lopen(path("shared").c_str(), c.second);
        EXPECT_EQ(second != HFILE_ERROR, c.allowed) << std::hex << c.first << " then " << c.second;
        if (second != HFILE_ERROR)
            _lclose(second);
        else
            EXPECT_EQ(kernel::lastDosError(), dos::SharingViolation);
        // Closing here keeps one case's share mode from deciding the next.
        _lclose(first);
    }
    HFILE exclusive = _lopen(path("shared").c_str(), OF_READ | OF_SHARE_EXCLUSIVE);
    // The share check has to come before the truncation, or the contents would be lost although
    // the call fails.
    EXPECT_EQ(_lcreat(path("shared").c_str(), 0), HFILE_ERROR);
    _lclose(exclusive);
    EXPECT_EQ(dir.read("shared"), "content") << "a refused create truncates nothing";
}

TEST_F(kernelFiles, OpenFileStyles) {
    OFSTRUCT info;
    HFILE created = OpenFile(path("new.txt").c_str(), &info, OF_CREATE | OF_WRITE | OF_SHARE_EXCLUSIVE);
    ASSERT_NE(created, HFILE_ERROR);
    EXPECT_EQ(info.cBytes, sizeof(OFSTRUCT));
    EXPECT_STREQ(info.szPathName, path("new.txt").c_str());
    _lwrite(created, "abc", 3);
    _lclose(created);

    EXPECT_NE(OpenFile(path("NEW.TXT").c_str(), &info, OF_EXIST), HFILE_ERROR);
    EXPECT_STREQ(info.szPathName, path("new.txt").c_str()) << "the path of the file found";
    // OF_REOPEN takes the path from info, filled by the call before, so the name can be null.
    HFILE reopened = OpenFile(nullptr, &info, OF_REOPEN | OF_READ);
    ASSERT_NE(reopened, HFILE_ERROR);
    char buffer[4] = {};
    EXPECT_EQ(_lread(reopened, buffer, 3), 3);
    _lclose(reopened);

    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(OpenFile("relative.txt", &info, OF_PARSE), 0);
    // szPathName holds 127 characters and a terminator, so a longer path is expected cut: from 140
    // characters the first 127 remain.
    EXPECT_EQ(std::string(info.szPathName), (std::string(cwd) + "/relative.txt").substr(0, 127));
    EXPECT_FALSE(std::filesystem::exists("relative.txt"));

    EXPECT_NE(OpenFile(path("new.txt").c_str(), &info, OF_DELETE), HFILE_ERROR);
    EXPECT_FALSE(std::filesystem::exists(path("new.txt")));
    EXPECT_EQ(OpenFile(path("new.txt").c_str(), &info, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, dos::FileNotFound);
    EXPECT_EQ(OpenFile(path("new.txt").c_str(), nullptr, OF_EXIST), HFILE_ERROR);
}

TEST_F(kernelFiles, TableRunsFullThenRecovers) {
    dir.write("f", "x");
    std::vector<HFILE> files;
    for (;;) {
        HFILE file = _lopen(path("f").c_str(), OF_READ);
        if (file == HFILE_ERROR)
            break;
        files.push_back(file);
        // A bound against looping forever should the table never report itself full.
        ASSERT_LE(files.size(), 300u);
    }
    EXPECT_EQ(kernel::lastDosError(), dos::TooManyOpenFiles);
    EXPECT_EQ(files.size(), 255u);
    EXPECT_EQ(files.front(), 5) << "handles 0 to 4 are DOS's standard devices";
    _lclose(files[10]);
    EXPECT_EQ(_lopen(path("f").c_str(), OF_READ), files[10]);
    // TearDown calls shutdown again after this, so a second call must do no harm.
    kernel::shutdown();
    EXPECT_EQ(_lclose(files[0]), HFILE_ERROR) << "shutdown closes every file";
}

} // namespace
