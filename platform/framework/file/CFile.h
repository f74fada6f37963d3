// A file of the kernel's file table, opened with the platform's access and
// share modes.
//
// Every failure of the kernel is thrown as a CFileException whose cause
// follows from the DOS error number; only Open reports by its result (and,
// when given one, fills an exception object without throwing it). A file open
// when the object is destroyed is closed, its errors ignored.
#pragma once

#include "platform/framework/core/CObject.h"

class CFileException;

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    // The open flags are the kernel's own (OF_READ, OF_SHARE_DENY_WRITE,
    // OF_CREATE, ...), so they pass to it unchanged. The type flags mean
    // nothing to a plain file: it never translates line ends.
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    static_assert(modeRead + shareDenyWrite == 0x0020 && modeCreate + modeReadWrite + shareExclusive == 0x1012 &&
                      typeBinary == 0x8000,
                  "the platform's values of the combinations the programs open files with");
    enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };
    // m_hFile of an object without a file.
    static constexpr UINT hFileNull = (UINT)HFILE_ERROR;

    // No file yet: Open gives it one.
    CFile();
    // Works on a file the kernel already opened; the destructor leaves it open.
    explicit CFile(int hFile);
    // Opens the file or throws the CFileException that Open would report.
    CFile(LPCSTR lpszFileName, UINT nOpenFlags);
    ~CFile() override;

    // FALSE when the file cannot be opened; pError (when given) then holds
    // the cause and the DOS error number, and nothing is thrown. A file the
    // object held before is closed first.
    virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);

    // The number of bytes read, less than asked at the end of the file.
    virtual UINT Read(void* lpBuf, UINT nCount);
    // Throws diskFull when fewer bytes than asked were written. Writing no
    // bytes does nothing (the kernel's _lwrite of 0 would cut the file).
    virtual void Write(const void* lpBuf, UINT nCount);
    // Counts beyond Read's and Write's 16 bits; the kernel gets them in pieces.
    DWORD ReadHuge(void* lpBuffer, DWORD dwCount);
    void WriteHuge(const void* lpBuffer, DWORD dwCount);

    // The new position from the start of the file; a position before the
    // start throws badSeek and leaves the position as it was.
    virtual LONG Seek(LONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0L, CFile::begin); }
    DWORD SeekToEnd() { return (DWORD)Seek(0L, CFile::end); }
    virtual DWORD GetLength() const;
    virtual DWORD GetPosition() const;

    // The kernel writes through to the host at once: nothing waits in a buffer.
    virtual void Flush();
    // Closes the file; an error of the kernel is thrown after the object has
    // let go of the handle.
    virtual void Close();
    // Closes the file, if any, ignoring errors.
    virtual void Abort();

    UINT m_hFile;

protected:
    BOOL m_bCloseOnDelete;

private:
    HFILE handle() const { return (HFILE)m_hFile; }
};
