// Thrown by the framework's file operations, with the cause in the platform's
// terms and the operating system's own error number.
#pragma once

#include "platform/framework/exceptions/CException.h"

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = CFileException::none, LONG lOsError = -1)
        : m_cause(cause), m_lOsError(lOsError) {}

    // The cause for a DOS error number of the kernel's file functions
    // (kernel::dos); none for 0, generic for a number without a cause of its own.
    static int OsErrorToException(LONG lOsError);
    // The cause for an error number of the C library (errno).
    static int ErrnoToException(int nErrno);
    // Throws the exception for a DOS error number; 0 throws nothing.
    static void ThrowOsError(LONG lOsError);

    int m_cause;
    LONG m_lOsError; // -1 when no operating-system error stands behind the cause
};

[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1);
