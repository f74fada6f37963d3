// The run-time records and throw functions of the framework's exception classes.
#include "platform/framework/exceptions/CFileException.h"
#include "platform/framework/exceptions/CMemoryException.h"
#include "platform/framework/exceptions/CNotSupportedException.h"
#include "platform/framework/exceptions/CResourceException.h"
#include "platform/framework/exceptions/CUserException.h"
#include "platform/os/windows.h"

IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)

void AfxThrowMemoryException() {
    static CMemoryException memoryException(FALSE);
    throw &memoryException;
}

void AfxThrowNotSupportedException() { throw new CNotSupportedException; }

void AfxThrowResourceException() { throw new CResourceException; }

void AfxThrowUserException() { throw new CUserException; }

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

void CFileException::ThrowOsError(LONG lOsError) {
    if (lOsError != 0)
        AfxThrowFileException(OsErrorToException(lOsError), lOsError);
}
