/*
 * Wraps one handle of the kernel's file table and turns the kernel's error results into
 * exceptions. Reads, writes and seeks pass through readPiece, writePiece and seekOrThrow, which
 * test for HFILE_ERROR and throw the recorded DOS error. A successful Open stores the handle and
 * marks it for closing by the destructor, while a handle given to the constructor is not marked.
 * Close and Abort reset both fields.
 */
#include "platform/framework/file/CFile.h"

#include "platform/framework/exceptions/CFileException.h"
#include "platform/os/windows.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

// Huge transfers reach the kernel in pieces of this size: each count fits the
// kernel's LONG, and the calls cost nothing beside the copying.
constexpr DWORD kHugePiece = 0x100000;

// Keeps the access and share bits and drops the create and type flags: 0x9012 becomes 0x0012, and
// Open then adds OF_CREATE separately.
constexpr UINT kAccessAndShareFlags = 0x0073;

// Every failing file function of the kernel records its DOS error.
[[noreturn]] void throwLastDosError() {
    // A recorded error of 0 becomes generic with the number -1, so a failure is not thrown with
    // the cause none.
    WORD error = kernel::lastDosError();
    AfxThrowFileException(error ? CFileException::OsErrorToException(error) : CFileException::generic,
                          error ? (LONG)error : -1L);
}

LONG readPiece(HFILE file, void* buffer, LONG count) {
    LONG got = ::_hread(file, buffer, count);
    if (got == HFILE_ERROR)
        throwLastDosError();
    return got;
}

void writePiece(HFILE file, const void* buffer, LONG count) {
    LONG put = ::_hwrite(file, buffer, count);
    if (put == HFILE_ERROR)
        throwLastDosError();
    // A short count is not HFILE_ERROR, so the error number is supplied here instead of being
    // asked of the kernel.
    if (put < count)
        AfxThrowFileException(CFileException::diskFull, kernel::dos::HandleDiskFull);
}

LONG seekOrThrow(HFILE file, LONG offset, INT origin) {
    LONG position = ::_llseek(file, offset, origin);
    if (position == HFILE_ERROR)
        throwLastDosError();
    return position;
}

} // namespace

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(int hFile) : m_hFile((UINT)hFile), m_bCloseOnDelete(FALSE) {}

// Delegating to CFile() sets both fields before Open tests the handle. The local error object only
// carries the result; what is thrown is a new one on the heap, since handlers free it.
CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) : CFile() {
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError);
}

CFile::~CFile() {
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        Abort();
}

BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    // The old file is let go before the new one is tried, so after a failed Open the object holds
    // no file.
    if (m_hFile != hFileNull)
        Abort();
    UINT style = nOpenFlags & kAccessAndShareFlags;
    if (nOpenFlags & modeCreate)
        style |= OF_CREATE;
    OFSTRUCT info;
    HFILE file = ::OpenFile(lpszFileName, &info, style);
    if (file == HFILE_ERROR) {
        if (pError) {
            pError->m_lOsError = (LONG)info.nErrCode;
            pError->m_cause = CFileException::OsErrorToException(pError->m_lOsError);
        }
        return FALSE;
    }
    m_hFile = (UINT)file;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
    // Returns before the handle is used, so a count of 0 succeeds even without a file.
    if (nCount == 0)
        return 0;
    return (UINT)readPiece(handle(), lpBuf, nCount);
}

void CFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0)
        return;
    writePiece(handle(), lpBuf, nCount);
}

DWORD CFile::ReadHuge(void* lpBuffer, DWORD dwCount) {
    auto* bytes = static_cast<BYTE*>(lpBuffer);
    DWORD done = 0;
    while (done < dwCount) {
        // A count of 2500000 is read as two pieces of 1048576 and one of 402848. A short piece
        // marks the end of the file and stops the loop.
        LONG piece = (LONG)std::min(dwCount - done, kHugePiece);
        LONG got = readPiece(handle(), bytes + done, piece);
        done += (DWORD)got;
        if (got < piece)
            break;
    }
    return done;
}

void CFile::WriteHuge(const void* lpBuffer, DWORD dwCount) {
    const auto* bytes = static_cast<const BYTE*>(lpBuffer);
    for (DWORD done = 0; done < dwCount;) {
        LONG piece = (LONG)std::min(dwCount - done, kHugePiece);
        writePiece(handle(), bytes + done, piece);
        // writePiece throws on a short write, so the whole piece can be counted.
        done += (DWORD)piece;
    }
}

LONG CFile::Seek(LONG lOff, UINT nFrom) { return seekOrThrow(handle(), lOff, (INT)nFrom); }

DWORD CFile::GetPosition() const { return (DWORD)seekOrThrow(handle(), 0, FILE_CURRENT); }

// Measures by moving to the end, so the position is saved first and restored last; without that
// the next Read would start at the end.
DWORD CFile::GetLength() const {
    LONG position = seekOrThrow(handle(), 0, FILE_CURRENT);
    LONG length = seekOrThrow(handle(), 0, FILE_END);
    seekOrThrow(handle(), position, FILE_BEGIN);
    return (DWORD)length;
}

void CFile::Flush() {}

void CFile::Close() {
    if (m_hFile == hFileNull)
        return;
    HFILE file = handle();
    // The handle is forgotten before the kernel call, so when that fails the destructor does not
    // close the same handle again.
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (::_lclose(file) == HFILE_ERROR)
        throwLastDosError();
}

void CFile::Abort() {
    if (m_hFile != hFileNull)
        ::_lclose(handle());
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}
