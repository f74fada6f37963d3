/*
 * Moves bytes between a caller and a CFile through one buffer, and packs numbers into that stream
 * with the lowest byte first. The shift operators go through writeLittleEndian and
 * readLittleEndian, which rest on Write and Read, where the mode is checked. Bytes still in a
 * storing buffer reach the file through Flush or Close, while Abort drops them. Close and Abort
 * clear the file pointer, and from then on Read, Write and Flush throw.
 */
#include "platform/framework/file/CArchive.h"

#include "platform/framework/exceptions/CFileException.h"
#include "platform/framework/exceptions/CNotSupportedException.h"
#include "platform/framework/file/CFile.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kDefaultBufferSize = 512;
constexpr int kLargestBufferSize = 0xFFFF; // the most one Read of the file takes

// Brings the requested size into the range 1 to 65535: 0 gives 512, and 70000 gives 65535.
UINT bufferSize(int nBufSize) {
    if (nBufSize < 1)
        return kDefaultBufferSize;
    return (UINT)std::min(nBufSize, kLargestBufferSize);
}

} // namespace

// The buffer is allocated from m_nBufSize, so the class must keep declaring the size before the
// buffer: members are initialised in the order of declaration. A mode other than load becomes
// store.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile), m_nMode(nMode == load ? load : store), m_nBufSize(bufferSize(nBufSize)),
      m_buffer(new BYTE[m_nBufSize]) {}

// Close may write to the file, so the CFile must outlive the archive unless the archive was closed
// or aborted before. An exception leaving a destructor would end the program, hence the catch;
// without the CATCH macro the object has to be freed by hand.
CArchive::~CArchive() {
    try {
        if (m_pFile)
            Close();
    } catch (CException* e) {
        e->Delete();
    }
    m_pFile = nullptr;
}

void CArchive::requireOpen(UINT nMode) const {
    if (!m_pFile || m_nMode != nMode)
        AfxThrowNotSupportedException();
}

// Empties the buffer first, then chooses by what is still wanted. With a 512-byte buffer holding
// 100 unread bytes, a request for 700 copies those 100 and reads the other 600 directly; a request
// for 150 copies 100, refills the buffer and copies 50.
UINT CArchive::Read(void* lpBuf, UINT nMax) {
    requireOpen(load);
    auto* to = static_cast<BYTE*>(lpBuf);
    UINT done = 0;
    while (done < nMax) {
        if (m_nBufPos == m_nBufEnd) {
            UINT rest = nMax - done;
            // What fills the whole buffer goes straight to the caller.
            if (rest >= m_nBufSize) {
                UINT got = m_pFile->Read(to + done, rest);
                // Only a read of no bytes ends the loop; a shorter one than asked is followed by
                // another.
                if (got == 0)
                    break;
                done += got;
                continue;
            }
            m_nBufPos = 0;
            m_nBufEnd = m_pFile->Read(m_buffer.get(), m_nBufSize);
            // Both positions are 0 here, so the buffer stays consistently empty after the end of
            // the file.
            if (m_nBufEnd == 0)
                break;
        }
        UINT count = std::min<UINT>(m_nBufEnd - m_nBufPos, nMax - done);
        std::memcpy(to + done, m_buffer.get() + m_nBufPos, count);
        m_nBufPos += count;
        done += count;
    }
    return done;
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
    requireOpen(store);
    const auto* from = static_cast<const BYTE*>(lpBuf);
    while (nMax > 0) {
        // The direct path needs an empty buffer, or these bytes would overtake the waiting ones.
        // With 100 of 512 bytes waiting, a write of 1000 first fills the buffer with 412 and
        // writes it out, then passes the remaining 588 directly.
        if (m_nBufPos == 0 && nMax >= m_nBufSize) {
            m_pFile->Write(from, nMax);
            return;
        }
        UINT count = std::min<UINT>(m_nBufSize - m_nBufPos, nMax);
        std::memcpy(m_buffer.get() + m_nBufPos, from, count);
        m_nBufPos += count;
        from += count;
        nMax -= count;
        if (m_nBufPos == m_nBufSize)
            writeBuffer();
    }
}

void CArchive::writeBuffer() {
    // The buffer counts as written even when the write fails: its error is
    // thrown once, and the archive is then only fit for Abort.
    UINT count = m_nBufPos;
    m_nBufPos = 0;
    if (count > 0)
        m_pFile->Write(m_buffer.get(), count);
}

void CArchive::Flush() {
    if (!m_pFile)
        AfxThrowNotSupportedException();
    if (IsStoring()) {
        writeBuffer();
        m_pFile->Flush();
        return;
    }
    // If 512 bytes were read ahead and 100 of them used, the file moves back by 412. The buffer is
    // emptied as well, so the next Read fetches those bytes again from the file.
    UINT unread = m_nBufEnd - m_nBufPos;
    m_nBufPos = m_nBufEnd = 0;
    if (unread > 0)
        m_pFile->Seek(-(LONG)unread, CFile::current);
}

void CArchive::Close() {
    // If Flush throws, the file pointer stays set and the destructor calls Close again; the buffer
    // is empty by then, so its bytes are not written twice.
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort() {
    m_pFile = nullptr;
    m_nBufPos = m_nBufEnd = 0;
}

// nBytes must not exceed 8, the size of the local array. The value 0x1234 in 2 bytes is stored as
// 34 12.
void CArchive::writeLittleEndian(uint64_t value, UINT nBytes) {
    BYTE bytes[8];
    for (UINT i = 0; i < nBytes; ++i)
        bytes[i] = (BYTE)(value >> (8 * i));
    Write(bytes, nBytes);
}

uint64_t CArchive::readLittleEndian(UINT nBytes) {
    BYTE bytes[8];
    // Throwing before a value is returned leaves the variable of the calling operator unchanged,
    // though the bytes that were there are consumed.
    if (Read(bytes, nBytes) != nBytes)
        AfxThrowFileException(CFileException::endOfFile);
    uint64_t value = 0;
    for (UINT i = 0; i < nBytes; ++i)
        value |= (uint64_t)bytes[i] << (8 * i);
    return value;
}

CArchive& CArchive::operator<<(BYTE by) {
    writeLittleEndian(by, 1);
    return *this;
}

CArchive& CArchive::operator<<(WORD w) {
    writeLittleEndian(w, 2);
    return *this;
}

CArchive& CArchive::operator<<(SHORT n) {
    // The cast keeps the bit pattern: -2 becomes 0xFFFE and is stored as FE FF. The reading
    // operator casts back through WORD to regain the sign.
    writeLittleEndian((WORD)n, 2);
    return *this;
}

CArchive& CArchive::operator<<(LONG l) {
    writeLittleEndian((DWORD)l, 4);
    return *this;
}

CArchive& CArchive::operator<<(DWORD dw) {
    writeLittleEndian(dw, 4);
    return *this;
}

CArchive& CArchive::operator<<(float f) {
    uint32_t bits;
    // Copying the bits avoids both a numeric conversion and a pointer cast that would break the
    // aliasing rules.
    std::memcpy(&bits, &f, sizeof bits);
    writeLittleEndian(bits, 4);
    return *this;
}

CArchive& CArchive::operator<<(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    writeLittleEndian(bits, 8);
    return *this;
}

CArchive& CArchive::operator>>(BYTE& by) {
    by = (BYTE)readLittleEndian(1);
    return *this;
}

CArchive& CArchive::operator>>(WORD& w) {
    w = (WORD)readLittleEndian(2);
    return *this;
}

CArchive& CArchive::operator>>(SHORT& n) {
    n = (SHORT)(WORD)readLittleEndian(2);
    return *this;
}

CArchive& CArchive::operator>>(LONG& l) {
    l = (LONG)(DWORD)readLittleEndian(4);
    return *this;
}

CArchive& CArchive::operator>>(DWORD& dw) {
    dw = (DWORD)readLittleEndian(4);
    return *this;
}

CArchive& CArchive::operator>>(float& f) {
    uint32_t bits = (uint32_t)readLittleEndian(4);
    std::memcpy(&f, &bits, sizeof f);
    return *this;
}

CArchive& CArchive::operator>>(double& d) {
    uint64_t bits = readLittleEndian(8);
    std::memcpy(&d, &bits, sizeof d);
    return *this;
}
