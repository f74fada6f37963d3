// A buffered stream of values to or from a CFile: a document's Serialize
// reads from a loading archive and writes to a storing one.
//
// Numbers are stored little-endian in their platform widths, whatever the
// host: BYTE 1 byte; WORD, UINT, INT, SHORT and BOOL 2; LONG, DWORD and float
// 4; double 8. A value cut short by the end of the file throws a
// CFileException with the cause endOfFile; the file's own errors pass
// through as its CFileException. Reading from a storing archive, writing to
// a loading one, or using a closed one throws CNotSupportedException.
#pragma once

#include "platform/os/types.h"

#include <memory>

class CFile;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1 };

    // The archive works on the file as it is open and positioned; it never
    // closes the file. A buffer size below 1 takes the default.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 512);
    // Closes the archive if it is still open, ignoring errors: a caller that
    // wants to hear of them calls Close.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_nMode == load; }
    BOOL IsStoring() const { return m_nMode == store; }
    CFile* GetFile() const { return m_pFile; }

    // The number of bytes read, less than asked at the end of the file.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);

    // Brings the file to where the archive is: a storing archive writes its
    // buffer; a loading one gives back the bytes it read ahead by moving the
    // file's position back.
    void Flush();
    // Flushes and lets go of the file.
    void Close();
    // Lets go of the file without flushing; never throws.
    void Abort();

    CArchive& operator<<(BYTE by);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(SHORT n);
    CArchive& operator<<(LONG l);
    CArchive& operator<<(DWORD dw);
    CArchive& operator<<(float f);
    CArchive& operator<<(double d);

    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(SHORT& n);
    CArchive& operator>>(LONG& l);
    CArchive& operator>>(DWORD& dw);
    CArchive& operator>>(float& f);
    CArchive& operator>>(double& d);

private:
    void requireOpen(UINT nMode) const;
    void writeLittleEndian(uint64_t value, UINT nBytes);
    uint64_t readLittleEndian(UINT nBytes);
    void writeBuffer();

    CFile* m_pFile;
    UINT m_nMode;
    UINT m_nBufSize;
    std::unique_ptr<BYTE[]> m_buffer;
    // Loading: the bytes read ahead lie from m_nBufPos to m_nBufEnd.
    // Storing: the bytes not yet written lie from 0 to m_nBufPos.
    UINT m_nBufPos = 0;
    UINT m_nBufEnd = 0;
};
