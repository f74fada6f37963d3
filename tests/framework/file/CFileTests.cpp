/*
 * Checks CFile against real files in a temporary directory: opening and its failures, share modes,
 * reading, writing and seeking, large transfers, and who closes a handle. Failures are compared
 * both as the cause in CFileException and as the DOS error number beside it. Open reports a
 * failure through its result and an optional exception object, while the opening constructor and
 * the other operations throw. Many tests use an exclusive open as a probe, since it succeeds only
 * when no earlier handle to the file is left.
 */
#include "tests/framework/file/FileFixture.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <unistd.h>
#include <vector>

namespace dos = kernel::dos;

namespace {

using CFileTest = FileFixture;

TEST_F(CFileTest, FailedOpensReportTheirCause) {
    dir.write("present", "keep me");
    dir.write("locked", "read only");
    std::filesystem::permissions(path("locked"), std::filesystem::perms::owner_read);
    std::filesystem::create_directory(path("folder"));
    CFile holder;
    // Held until the test ends, so that the sharing cases below meet a file that is in use.
    ASSERT_TRUE(holder.Open(path("present").c_str(), CFile::modeRead | CFile::shareExclusive));

    // One failing open: the flags to use, and the cause and DOS error expected from it. A missing
    // file and a missing folder are told apart, and a folder opened as a file counts as denied
    // access.
    struct Case {
        const char* what;
        std::string name;
        UINT flags;
        int cause;
        LONG osError;
    } cases[] = {
        {"missing file", path("missing"), CFile::modeRead, CFileException::fileNotFound, dos::FileNotFound},
        {"missing folder", path("nowhere/file"), CFile::modeRead, CFileException::badPath, dos::PathNotFound},
        {"create in a missing folder", path("nowhere/file"), CFile::modeCreate | CFile::modeReadWrite,
         CFileException::badPath, dos::PathNotFound},
        {"a folder", path("folder"), CFile::modeRead, CFileException::accessDenied, dos::AccessDenied},
        {"a read-only file for writing", path("locked"), CFile::modeWrite, CFileException::accessDenied,
         dos::AccessDenied},
        {"a read-only file created again", path("locked"), CFile::modeCreate | CFile::modeReadWrite,
         CFileException::accessDenied, dos::AccessDenied},
        {"a file held exclusively", path("present"), CFile::modeRead | CFile::shareDenyNone,
         CFileException::sharingViolation, dos::SharingViolation},
        {"a file held exclusively created again", path("present"),
         CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, CFileException::sharingViolation,
         dos::SharingViolation},
        {"an empty name", "", CFile::modeRead, CFileException::fileNotFound, dos::FileNotFound},
    };
    for (const Case& c : cases) {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.name.c_str(), c.flags, &error)) << c.what;
        EXPECT_EQ(error.m_cause, c.cause) << c.what;
        EXPECT_EQ(error.m_lOsError, c.osError) << c.what;
        // A failed Open must leave no handle, or the destructor would close something the object
        // does not own.
        EXPECT_EQ(file.m_hFile, CFile::hFileNull) << c.what;
        EXPECT_EQ(fileExceptionOf([&] { CFile thrown(c.name.c_str(), c.flags); }), std::make_pair(c.cause, c.osError))
            << "the opening constructor throws what Open reports: " << c.what;
    }
    // modeCreate empties an existing file, so the share and permission checks have to come before
    // the truncation.
    EXPECT_EQ(dir.read("present"), "keep me") << "a refused create truncates nothing";
    EXPECT_EQ(dir.read("locked"), "read only");
}

TEST_F(CFileTest, TheFileTableRunsFull) {
    dir.write("f", "x");
    // The table takes 255 files and refuses the next, even though it is the same file opened for
    // reading each time.
    std::vector<CFile> files(255);
    for (CFile& file : files)
        ASSERT_TRUE(file.Open(path("f").c_str(), CFile::modeRead));
    CFile oneMore;
    CFileException error;
    EXPECT_FALSE(oneMore.Open(path("f").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::tooManyOpenFiles);
    // Destroys the last CFile, which frees one place in the table for the open that was just
    // refused.
    files.pop_back();
    EXPECT_TRUE(oneMore.Open(path("f").c_str(), CFile::modeRead)) << "the destructor gave its handle back";
}

// Pairs of opens of one file while the first is still held. Two readers go together; an exclusive
// create goes with neither a reader before it nor one after it.
TEST_F(CFileTest, ShareModesOfTheDocumentsOpens) {
    const UINT openForReading = CFile::modeRead | CFile::shareDenyWrite;
    const UINT createForSaving = CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive;
    const UINT openBinary = CFile::modeRead | CFile::typeBinary;
    struct Case {
        UINT first;
        UINT second;
        bool allowed;
    } cases[] = {
        {openForReading, openForReading, true},   {openForReading, openBinary, true},
        {openForReading, createForSaving, false}, {openForReading, CFile::modeWrite, false},
        {createForSaving, openForReading, false}, {createForSaving, openBinary, false},
        {openBinary, createForSaving, false},     {openBinary, CFile::modeReadWrite | CFile::shareDenyNone, true},
    };
    for (const Case& c : cases) {
        // Written anew each round, because a create in the round before has emptied the file.
        dir.write("doc", "contents");
        CFile first;
        ASSERT_TRUE(first.Open(path("doc").c_str(), c.first));
        CFile second;
        CFileException error;
        EXPECT_EQ(second.Open(path("doc").c_str(), c.second, &error), c.allowed ? TRUE : FALSE)
            << std::hex << c.first << " then " << c.second;
        if (!c.allowed) {
            EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
            // When the first open was the create, it emptied the file itself. In the other refused
            // cases the second open must have left the contents alone.
            EXPECT_EQ(dir.read("doc"), c.first == createForSaving ? "" : "contents");
        }
    }
}

TEST_F(CFileTest, WriteSeekAndRead) {
    CFile file;
    ASSERT_TRUE(file.Open(path("data").c_str(), CFile::modeCreate | CFile::modeReadWrite));
    file.Write("hello world", 11);
    EXPECT_EQ(file.GetPosition(), 11u);
    // Five back from 11 is 6, the start of "world".
    EXPECT_EQ(file.Seek(-5, CFile::current), 6);
    // In DOS a write of zero bytes cuts the file at the current position, which here would leave 6
    // bytes. Write must not pass that effect on.
    file.Write("", 0);
    EXPECT_EQ(file.GetLength(), 11u) << "writing nothing cuts nothing";
    EXPECT_EQ(file.GetPosition(), 6u) << "measuring the length keeps the position";
    char text[16] = {};
    EXPECT_EQ(file.Read(text, sizeof text), 5u) << "a read stops at the end";
    EXPECT_STREQ(text, "world");
    EXPECT_EQ(file.Read(text, sizeof text), 0u);
    EXPECT_EQ(fileExceptionOf([&] { file.Seek(-1, CFile::begin); }),
              std::make_pair((int)CFileException::badSeek, (LONG)dos::NegativeSeek));
    EXPECT_EQ(file.GetPosition(), 11u) << "a refused seek leaves the position";
    file.SeekToBegin();
    EXPECT_EQ(file.Read(text, 5), 5u);
    EXPECT_EQ(file.SeekToEnd(), 11u);
    file.Close();

    // A closed object can be opened again. With read access alone, the write has to throw and
    // leave the file as it was.
    ASSERT_TRUE(file.Open(path("data").c_str(), CFile::modeRead));
    EXPECT_EQ(fileExceptionOf([&] { file.Write("x", 1); }),
              std::make_pair((int)CFileException::accessDenied, (LONG)dos::AccessDenied));
    EXPECT_EQ(dir.read("data"), "hello world");
}

TEST_F(CFileTest, HugeTransfersReachEveryByte) {
    // Over a 16-bit count and over several of the pieces the kernel gets.
    std::vector<BYTE> data(2 * 1024 * 1024 + 12345);
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(11);
    for (BYTE& byte : data)
        byte = (BYTE)random();
    CFile file;
    ASSERT_TRUE(file.Open(path("huge").c_str(), CFile::modeCreate | CFile::modeReadWrite));
    // The size is 32 * 65536 + 12345, so a count cut to 16 bits would write just 12345 bytes.
    file.WriteHuge(data.data(), (DWORD)data.size());
    EXPECT_EQ(file.GetLength(), data.size());

    // A hundred bytes more than the file holds, so the result has to be the count read and not the
    // count asked for.
    std::vector<BYTE> back(data.size() + 100);
    file.SeekToBegin();
    EXPECT_EQ(file.ReadHuge(back.data(), (DWORD)back.size()), data.size()) << "the count actually read";
    back.resize(data.size());
    EXPECT_EQ(back, data);
    EXPECT_EQ(file.ReadHuge(back.data(), 10), 0u);

    file.SeekToBegin();
    // 0xFFFF is also the value by which a 16-bit read reports an error, so a full read of that
    // length must not be mistaken for one.
    EXPECT_EQ(file.Read(back.data(), 0xFFFF), 0xFFFFu) << "a read of 65535 bytes is no error";
    EXPECT_TRUE(std::equal(back.begin(), back.begin() + 0xFFFF, data.begin()));
}

// The device accepts the open and refuses the bytes, so the failure comes from the write itself.
// Write and WriteHuge have to report it alike.
TEST_F(CFileTest, AShortWriteIsAFullDisk) {
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    CFile full;
    ASSERT_TRUE(full.Open("/dev/full", CFile::modeWrite));
    std::vector<BYTE> data(100000, 7);
    EXPECT_EQ(fileExceptionOf([&] { full.Write(data.data(), 10); }).first, CFileException::diskFull);
    EXPECT_EQ(fileExceptionOf([&] { full.WriteHuge(data.data(), (DWORD)data.size()); }).first,
              CFileException::diskFull);
}

TEST_F(CFileTest, HandlesAreClosedOnceAndOnlyByTheirOwner) {
    dir.write("doc", "abc");
    // With exclusive opens, a handle that was left open makes the next open fail, which is how the
    // lines below notice it.
    const UINT exclusive = CFile::modeRead | CFile::shareExclusive;
    { CFile file(path("doc").c_str(), exclusive); }
    CFile file;
    ASSERT_TRUE(file.Open(path("doc").c_str(), exclusive)) << "the destructor closed the file";
    // The old handle has to be closed before the new open is tried; otherwise the object's own
    // exclusive hold would refuse it.
    ASSERT_TRUE(file.Open(path("doc").c_str(), exclusive)) << "opening again closes the file held before";

    {
        // Built from a handle, the object uses the file without owning it. Both share one
        // position: it reads the first of three bytes, and the owner then reads the other two.
        CFile attached((int)file.m_hFile);
        char c;
        EXPECT_EQ(attached.Read(&c, 1), 1u);
    }
    char rest[2];
    EXPECT_EQ(file.Read(rest, 2), 2u) << "an attached file stays open when its object goes";
    file.Close();
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
    // Close and Abort do nothing on an object without a file, while Read throws.
    file.Close();
    file.Abort();
    EXPECT_EQ(fileExceptionOf([&] { file.Read(rest, 1); }),
              std::make_pair((int)CFileException::invalidFile, (LONG)dos::InvalidHandle));

    ASSERT_TRUE(file.Open(path("doc").c_str(), exclusive));
    HFILE handle = (HFILE)file.m_hFile;
    ASSERT_EQ(::_lclose(handle), 0) << "closed behind the object's back";
    EXPECT_EQ(fileExceptionOf([&] { file.Close(); }).first, CFileException::invalidFile);
    // Were the dead handle kept, the destructor would try to close it again, by which time its
    // number could belong to another file.
    EXPECT_EQ(file.m_hFile, CFile::hFileNull) << "a failed close lets go of the handle too";
}

TEST(CFileExceptionTest, CausesOfHostErrors) {
    TempDirectory dir;
    std::ofstream(dir.file("plain")) << "x";
    // Takes the error from a real open on the host instead of a constant, and gives 0 when the
    // open succeeds. Zero must map to the cause none.
    auto errnoOfOpen = [](const std::string& name, int flags) {
        int fd = ::open(name.c_str(), flags);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0 ? 0 : errno;
    };
    struct Case {
        const char* what;
        int error;
        int cause;
    } cases[] = {
        {"missing file", errnoOfOpen(dir.file("missing"), O_RDONLY), CFileException::fileNotFound},
        {"a file as a folder", errnoOfOpen(dir.file("plain/x"), O_RDONLY), CFileException::badPath},
        {"a folder for writing", errnoOfOpen(dir.path(), O_WRONLY), CFileException::accessDenied},
        {"a file that opens", errnoOfOpen(dir.file("plain"), O_RDONLY), CFileException::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileException::ErrnoToException(c.error), c.cause) << c.what;
}

} // namespace
