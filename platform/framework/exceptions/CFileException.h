// Thrown by the framework's file operations; the cause in the platform's terms.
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

    // The cause for a DOS error number of the kernel's file functions.
    static int OsErrorToException(LONG lOsError);
    static void ThrowOsError(LONG lOsError);

    int m_cause;
    LONG m_lOsError;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1);
