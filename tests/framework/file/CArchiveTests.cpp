/*
 * Checks CArchive as a buffer between typed values and a CFile, in both directions. Values stored
 * with << are compared with the raw bytes in the file and then loaded back with >>, using several
 * buffer sizes. Further tests follow the file position and length to see when the buffer is read,
 * written or given back, and what Close, Flush, Abort and destruction each do with it. The archive
 * borrows its file, so in each test the CFile is declared before the archive and outlives it.
 */
#include "tests/framework/file/FileFixture.h"

#include <unistd.h>
#include <vector>

namespace {

using CArchiveTest = FileFixture;

// Targets for one load of each stored type, in the same order as the bytes below. They start at
// zero, so a value that was not loaded shows up.
struct Values {
    BYTE by = 0;
    WORD w = 0;
    SHORT n = 0;
    LONG l = 0;
    DWORD dw = 0;
    float f = 0;
    double d = 0;
};

// The values as they lie in the file, little-endian.
const std::vector<BYTE> kStoredBytes = {
    0xA5,                                           // BYTE
    0x34, 0x12,                                     // WORD 0x1234
    0xFE, 0xFF,                                     // SHORT -2
    0x60, 0x79, 0xFE, 0xFF,                         // LONG -100000
    0x78, 0x56, 0x34, 0x12,                         // DWORD 0x12345678
    0x00, 0x00, 0xC0, 0x3F,                         // float 1.5
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0, // double -2.5
};

TEST_F(CArchiveTest, ValuesAndBlocksComeBackAsStored) {
    std::vector<BYTE> block(40000);
    // The second term shifts the pattern every 256 bytes: byte 0 is 0, byte 256 is 1. A block
    // displaced by 256 bytes would therefore not compare equal.
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = (BYTE)(i * 7 + i / 256);
    // Buffers smaller than a value, between the values, and the default.
    for (int bufferSize : {1, 3, 7, 512}) {
        SCOPED_TRACE(bufferSize);
        {
            // The inner scope ends the exclusive hold on the file before it is read back below.
            CFile file(path("doc").c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive);
            CArchive ar(&file, CArchive::store, bufferSize);
            EXPECT_TRUE(ar.IsStoring());
            EXPECT_EQ(ar.GetFile(), &file);
            ar << (BYTE)0xA5 << (WORD)0x1234 << (SHORT)-2 << (LONG)-100000 << (DWORD)0x12345678 << 1.5f << -2.5;
            ar.Write(block.data(), (UINT)block.size());
            ar << (BYTE)0x5A;
            ar.Close();
        }
        std::string stored = dir.read("doc");
        // The values take 25 bytes, the block 40000 and the closing BYTE one, 40026 in all. An
        // exact size rules out padding between values.
        ASSERT_EQ(stored.size(), kStoredBytes.size() + block.size() + 1);
        EXPECT_EQ(std::vector<BYTE>(stored.begin(), stored.begin() + kStoredBytes.size()), kStoredBytes);
        EXPECT_EQ(std::vector<BYTE>(stored.begin() + kStoredBytes.size(), stored.end() - 1), block);

        CFile file(path("doc").c_str(), CFile::modeRead | CFile::shareDenyWrite);
        CArchive ar(&file, CArchive::load, bufferSize);
        EXPECT_TRUE(ar.IsLoading());
        Values v;
        ar >> v.by >> v.w >> v.n >> v.l >> v.dw >> v.f >> v.d;
        EXPECT_EQ(v.by, 0xA5);
        EXPECT_EQ(v.w, 0x1234);
        EXPECT_EQ(v.n, -2);
        EXPECT_EQ(v.l, -100000);
        EXPECT_EQ(v.dw, 0x12345678u);
        EXPECT_EQ(v.f, 1.5f);
        EXPECT_EQ(v.d, -2.5);
        // The load has to use the types and order of the store, because the file holds no marks
        // between values.
        std::vector<BYTE> back(block.size());
        EXPECT_EQ(ar.Read(back.data(), (UINT)back.size()), back.size());
        EXPECT_EQ(back, block);
        BYTE last = 0;
        ar >> last;
        EXPECT_EQ(last, 0x5A);
        // Read reports the end by a count of 0, whereas >> throws there.
        EXPECT_EQ(ar.Read(back.data(), 10), 0u) << "nothing left";
    }
}

TEST_F(CArchiveTest, AValueCutShortIsTheEndOfTheFile) {
    dir.write("short", "abc");
    CFile file(path("short").c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    WORD w;
    // The WORD takes two of the three bytes, leaving one where the DWORD needs four.
    ar >> w;
    DWORD dw = 7;
    EXPECT_EQ(fileExceptionOf([&] { ar >> dw; }).first, CFileException::endOfFile);
    EXPECT_EQ(dw, 7u) << "a value cut short is not stored";
}

TEST_F(CArchiveTest, TheFileIsWhereTheArchiveIsAfterClose) {
    dir.write("long", std::string(1000, 'x'));
    CFile reading(path("long").c_str(), CFile::modeRead);
    {
        // The file is longer than the three bytes asked for, so reading ahead shows in its
        // position. Close has to seek back over the unused rest, so that whoever uses the file
        // next starts at byte 3.
        CArchive ar(&reading, CArchive::load);
        BYTE by[3];
        ar.Read(by, 3);
        EXPECT_GT(reading.GetPosition(), 3u) << "the archive reads ahead";
        ar.Close();
        EXPECT_EQ(reading.GetPosition(), 3u) << "and gives back what it did not use";
        EXPECT_EQ(ar.GetFile(), nullptr);
    }
    EXPECT_EQ(reading.GetPosition(), 3u) << "a closed archive leaves the file alone when it goes";

    CFile writing(path("new").c_str(), CFile::modeCreate | CFile::modeReadWrite);
    {
        CArchive ar(&writing, CArchive::store);
        ar << (DWORD)1;
        EXPECT_EQ(writing.GetLength(), 0u) << "the value waits in the buffer";
        ar.Flush();
        EXPECT_EQ(writing.GetLength(), 4u);
        ar << (DWORD)2;
    }
    EXPECT_EQ(writing.GetLength(), 8u) << "an archive that goes without Close still writes its buffer";
    EXPECT_NE(writing.m_hFile, CFile::hFileNull) << "the archive never closes the file";
}

TEST_F(CArchiveTest, UsesThatTheArchiveRefuses) {
    dir.write("doc", "abcd");
    CFile file(path("doc").c_str(), CFile::modeReadWrite);
    // Says whether a call threw CNotSupportedException. The exception is thrown by pointer, so the
    // catcher deletes it; an exception of another type passes through and fails the test.
    auto refused = [](auto call) {
        try {
            call();
        } catch (CNotSupportedException* e) {
            e->Delete();
            return true;
        }
        return false;
    };
    CArchive loading(&file, CArchive::load);
    EXPECT_TRUE(refused([&] { loading << (BYTE)1; })) << "writing to a loading archive";
    CArchive storing(&file, CArchive::store);
    EXPECT_TRUE(refused([&] {
        BYTE by;
        storing >> by;
    })) << "reading from a storing archive";
    storing.Close();
    EXPECT_TRUE(refused([&] { storing << (BYTE)1; })) << "writing to a closed archive";
    // Abort detaches the archive without writing, and later uses are refused as after Close.
    loading.Abort();
    EXPECT_TRUE(refused([&] { loading.Flush(); })) << "flushing an aborted archive";
    EXPECT_EQ(dir.read("doc"), "abcd");
}

TEST_F(CArchiveTest, WriteErrorsReachTheCallerOfClose) {
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    CFile full("/dev/full", CFile::modeWrite);
    {
        // Writes to /dev/full fail with a full disk. The four bytes fit in the buffer, so the
        // error does not come at << but when Close writes them out.
        CArchive ar(&full, CArchive::store);
        ar << (DWORD)1;
        EXPECT_EQ(fileExceptionOf([&] { ar.Close(); }).first, CFileException::diskFull);
        // Drops the bytes that could not be written, so the destructor does not try them again.
        ar.Abort();
    }
    {
        CArchive ar(&full, CArchive::store);
        ar << (DWORD)1;
        // Destroyed with its write still to fail: the error is dropped, not thrown out of the destructor.
    }
}

} // namespace
