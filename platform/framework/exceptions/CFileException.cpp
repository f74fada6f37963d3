/*
 * Translates two families of error numbers, the kernel's DOS numbers and the C library's errno,
 * into one set of causes, and throws file exceptions from the heap. Both translations are switches
 * without state. Several numbers fold into one cause, so a cause cannot be turned back into its
 * number; ThrowOsError therefore passes the number along with the cause.
 */
#include "platform/framework/exceptions/CFileException.h"

#include "platform/os/windows.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CFileException, CException)

void AfxThrowFileException(int cause, LONG lOsError) { throw new CFileException(cause, lOsError); }

int CFileException::OsErrorToException(LONG lOsError) {
    switch (lOsError) {
    case 0:
        return CFileException::none;
    case kernel::dos::FileNotFound:
        return CFileException::fileNotFound;
    case kernel::dos::PathNotFound:
    case kernel::dos::InvalidDrive:
        return CFileException::badPath;
    case kernel::dos::TooManyOpenFiles:
        return CFileException::tooManyOpenFiles;
    case kernel::dos::AccessDenied:
    // The enum has no cause for a name already taken, so it counts as a refusal; ErrnoToException
    // treats EEXIST the same way.
    case kernel::dos::FileExists:
        return CFileException::accessDenied;
    case kernel::dos::InvalidHandle:
        return CFileException::invalidFile;
    case kernel::dos::NegativeSeek:
        return CFileException::badSeek;
    case kernel::dos::WriteFault:
    case kernel::dos::ReadFault:
    case kernel::dos::GeneralFailure:
        return CFileException::hardIO;
    case kernel::dos::SharingViolation:
        return CFileException::sharingViolation;
    case kernel::dos::LockViolation:
        return CFileException::lockViolation;
    case kernel::dos::HandleDiskFull:
    case kernel::dos::DiskFull:
        return CFileException::diskFull;
    default:
        return CFileException::generic;
    }
}

int CFileException::ErrnoToException(int nErrno) {
    switch (nErrno) {
    case 0:
        return CFileException::none;
    case ENOENT:
        return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case ENXIO:
    case ENODEV:
        return CFileException::badPath;
    case EMFILE:
    case ENFILE:
        return CFileException::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
        return CFileException::accessDenied;
    case EBADF:
        return CFileException::invalidFile;
    case EIO:
        return CFileException::hardIO;
    case EBUSY:
    case ETXTBSY:
        return CFileException::sharingViolation;
    case EAGAIN:
    case EDEADLK:
        return CFileException::lockViolation;
    // A used-up quota and a file at its size limit stop a write as a full disk does, so they share
    // its cause.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return CFileException::diskFull;
    default:
        return CFileException::generic;
    }
}

void CFileException::ThrowOsError(LONG lOsError) {
    // Zero returns normally, so a caller may pass on an error number without testing it first.
    if (lOsError != 0)
        AfxThrowFileException(OsErrorToException(lOsError), lOsError);
}
