// DOS error numbers: the last one, and those that host errors stand for.
#include "platform/os/kernel/internal.h"
#include "platform/os/kernel/startup/KernelState.h"

#include <cerrno>

namespace kernel {

WORD lastDosError() { return kernelState().lastDosError; }

// The number stays until the next call; success does not clear it by itself.
void setLastDosError(WORD error) { kernelState().lastDosError = error; }

// Several host errors share one DOS number, so the mapping cannot be reversed. Errors without a
// case become GeneralFailure.
WORD dosErrorFromErrno(int error) {
    switch (error) {
    case ENOENT:
        // The host also reports ENOENT when a directory along the path is missing, so that case
        // gives FileNotFound too; PathNotFound is left for a component that is no directory, a
        // name too long or a loop of links.
        return dos::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return dos::PathNotFound;
    case EMFILE:
    case ENFILE:
        return dos::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENOTEMPTY:
        return dos::AccessDenied;
    case EBADF:
        return dos::InvalidHandle;
    case ENOMEM:
        return dos::NotEnoughMemory;
    case ENXIO:
    case ENODEV:
        return dos::InvalidDrive;
    case EXDEV:
        return dos::NotSameDevice;
    case EBUSY:
    case ETXTBSY:
        return dos::SharingViolation;
    case EAGAIN:
        return dos::LockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return dos::HandleDiskFull;
    case EEXIST:
        return dos::FileExists;
    case EINVAL:
        return dos::InvalidParameter;
    case EIO:
        return dos::GeneralFailure;
    default:
        return dos::GeneralFailure;
    }
}

} // namespace kernel
