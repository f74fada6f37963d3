// The platform's file functions over the kernel's file table.
#include "platform/os/kernel/file/PathLookup.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/kernel/startup/KernelState.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using kernel::setLastDosError;
namespace dos = kernel::dos;

namespace {

kernel::FileTable& fileTable() { return kernel::kernelState().files; }

constexpr int accessMask = 0x000F;
constexpr int shareMask = 0x0070;

// Callers test for a negative result and return HFILE_ERROR at once, as the DOS error is already
// set here.
int fdOf(HFILE file) {
    auto* open = fileTable().find(file);
    if (!open) {
        setLastDosError(dos::InvalidHandle);
        return -1;
    }
    return open->fd;
}

// Reads until count bytes or the end of the file; -1 on an error.
long readFully(int fd, void* buffer, size_t count) {
    // One read may return fewer bytes than asked, so the loop goes on from done. A call broken off
    // by a signal is repeated.
    size_t done = 0;
    while (done < count) {
        ssize_t got = ::read(fd, static_cast<char*>(buffer) + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            setLastDosError(kernel::dosErrorFromErrno(errno));
            // Bytes already read are not lost to a later error: the caller gets their count, with
            // the DOS error set beside it.
            return done > 0 ? static_cast<long>(done) : -1;
        }
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<long>(done);
}

// Writes all bytes; on a full disk, as DOS does, the count written so far.
long writeFully(int fd, const void* buffer, size_t count) {
    size_t done = 0;
    while (done < count) {
        ssize_t put = ::write(fd, static_cast<const char*>(buffer) + done, count - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            setLastDosError(put < 0 ? kernel::dosErrorFromErrno(errno) : dos::HandleDiskFull);
            // A full disk yields a count even when it is 0, so the caller sees a short write.
            // Other errors give -1 unless some bytes were already written.
            return done > 0 || (put < 0 && (errno == ENOSPC || errno == EDQUOT)) ? static_cast<long>(done) : -1;
        }
        done += static_cast<size_t>(put);
    }
    return static_cast<long>(done);
}

// A write of no bytes cuts the file at the current position, as DOS does.
long truncateHere(int fd) {
    // Seeking by 0 from the current position only reads it. If it lies beyond the end, ftruncate
    // lengthens the file to it.
    off_t position = ::lseek(fd, 0, SEEK_CUR);
    if (position < 0 || ::ftruncate(fd, position) != 0) {
        setLastDosError(kernel::dosErrorFromErrno(errno));
        return -1;
    }
    return 0;
}

bool validPath(LPCSTR path) {
    if (path && *path)
        return true;
    setLastDosError(dos::FileNotFound);
    return false;
}

// Only puts the working directory in front; "." and ".." stay in the path. If the directory cannot
// be read, the path comes back as it was.
std::string absolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/')
        return path;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd))
        return path;
    return std::string(cwd) + "/" + path;
}

// Clears nErrCode, so it has to run before failOpen, which stores the error there.
void fillOpenInfo(LPOFSTRUCT info, const std::string& path) {
    info->cBytes = static_cast<BYTE>(sizeof(OFSTRUCT));
    info->fFixedDisk = 1;
    info->nErrCode = 0;
    std::memset(info->reserved, 0, sizeof info->reserved);
    // A longer path is cut to leave room for the terminator.
    size_t count = path.size() < OFS_MAXPATHNAME - 1 ? path.size() : OFS_MAXPATHNAME - 1;
    std::memcpy(info->szPathName, path.data(), count);
    info->szPathName[count] = '\0';
}

// Copies the last DOS error, so that must be set first, here or by the file table.
HFILE failOpen(LPOFSTRUCT info) {
    info->nErrCode = kernel::lastDosError();
    return HFILE_ERROR;
}

} // namespace

HFILE _lopen(LPCSTR path, INT readWriteAndShare) {
    if (!validPath(path))
        return HFILE_ERROR;
    return fileTable().open(kernel::existingPathNoCase(path), readWriteAndShare & accessMask,
                            readWriteAndShare & shareMask, false);
}

HFILE _lcreat(LPCSTR path, INT attribute) {
    if (!validPath(path))
        return HFILE_ERROR;
    HFILE file = fileTable().open(kernel::existingPathNoCase(path), OF_READWRITE, OF_SHARE_COMPAT, true);
    // The handle keeps its write access; the attribute holds for later opens.
    if (file != HFILE_ERROR && (attribute & 1))
        ::fchmod(fileTable().find(file)->fd, 0444);
    return file;
}

// A negative count becomes HFILE_ERROR in the unsigned result, so callers must compare with that
// value and not test for less than 0.
UINT _lread(HFILE file, LPVOID buffer, UINT bytes) {
    LONG got = _hread(file, buffer, bytes);
    return got < 0 ? static_cast<UINT>(HFILE_ERROR) : static_cast<UINT>(got);
}

UINT _lwrite(HFILE file, LPCVOID buffer, UINT bytes) {
    LONG put = _hwrite(file, buffer, bytes);
    return put < 0 ? static_cast<UINT>(HFILE_ERROR) : static_cast<UINT>(put);
}

LONG _hread(HFILE file, LPVOID buffer, LONG bytes) {
    int fd = fdOf(file);
    if (fd < 0)
        return HFILE_ERROR;
    // A null buffer is allowed when no bytes are asked for, and the read then returns 0.
    if (bytes < 0 || (!buffer && bytes > 0)) {
        setLastDosError(dos::InvalidParameter);
        return HFILE_ERROR;
    }
    return static_cast<LONG>(readFully(fd, buffer, static_cast<size_t>(bytes)));
}

LONG _hwrite(HFILE file, LPCVOID buffer, LONG bytes) {
    int fd = fdOf(file);
    if (fd < 0)
        return HFILE_ERROR;
    // Tested before the zero-byte case, so a handle opened for reading cannot cut the file either.
    if (fileTable().find(file)->access == OF_READ) {
        setLastDosError(dos::AccessDenied);
        return HFILE_ERROR;
    }
    // Comes before the buffer check because truncating needs no buffer.
    if (bytes == 0)
        return static_cast<LONG>(truncateHere(fd));
    if (bytes < 0 || !buffer) {
        setLastDosError(dos::InvalidParameter);
        return HFILE_ERROR;
    }
    return static_cast<LONG>(writeFully(fd, buffer, static_cast<size_t>(bytes)));
}

// Works out the target from the chosen base in 64 bits, so the sum cannot overflow, and moves the
// file only once it is known to fit. In a file of 100 bytes, offset -10 from FILE_END gives 90.
LONG _llseek(HFILE file, LONG offset, INT origin) {
    int fd = fdOf(file);
    if (fd < 0)
        return HFILE_ERROR;
    int64_t base;
    if (origin == FILE_BEGIN) {
        base = 0;
    } else if (origin == FILE_CURRENT) {
        base = ::lseek(fd, 0, SEEK_CUR);
    } else if (origin == FILE_END) {
        struct stat info;
        base = ::fstat(fd, &info) == 0 ? info.st_size : -1;
    } else {
        setLastDosError(dos::InvalidFunction);
        return HFILE_ERROR;
    }
    // Both the lseek and the fstat failure arrive here as -1, with errno still telling why.
    if (base < 0) {
        setLastDosError(kernel::dosErrorFromErrno(errno));
        return HFILE_ERROR;
    }
    int64_t target = base + offset;
    if (target < 0) {
        setLastDosError(dos::NegativeSeek);
        return HFILE_ERROR;
    }
    // The new position is returned as a LONG, so one above INT32_MAX is refused and the file stays
    // where it was.
    if (target > INT32_MAX) {
        setLastDosError(dos::InvalidParameter);
        return HFILE_ERROR;
    }
    if (::lseek(fd, static_cast<off_t>(target), SEEK_SET) < 0) {
        setLastDosError(kernel::dosErrorFromErrno(errno));
        return HFILE_ERROR;
    }
    return static_cast<LONG>(target);
}

HFILE _lclose(HFILE file) {
    if (!fileTable().close(file)) {
        setLastDosError(dos::InvalidHandle);
        return HFILE_ERROR;
    }
    return 0;
}

// Resolves the name, records it in info, then does what style asks. OF_PARSE is tested before
// OF_DELETE and that before any opening, so with several flags the earlier one wins.
HFILE OpenFile(LPCSTR path, LPOFSTRUCT info, UINT style) {
    if (!info) {
        setLastDosError(dos::InvalidParameter);
        return HFILE_ERROR;
    }
    // OF_REOPEN takes the name from info and ignores path. It is copied out before fillOpenInfo
    // overwrites that buffer, and strnlen bounds it if the terminator is missing.
    std::string name = (style & OF_REOPEN) ? std::string(info->szPathName, strnlen(info->szPathName, OFS_MAXPATHNAME))
                                           : std::string(path ? path : "");
    if (name.empty()) {
        setLastDosError(dos::FileNotFound);
        fillOpenInfo(info, "");
        return failOpen(info);
    }
    std::string full = kernel::existingPathNoCase(absolutePath(name));
    fillOpenInfo(info, full);
    // Returns with info filled in and no file opened.
    if (style & OF_PARSE)
        return 0;
    if (style & OF_DELETE) {
        if (::unlink(full.c_str()) != 0) {
            setLastDosError(kernel::dosErrorFromErrno(errno));
            return failOpen(info);
        }
        return 1;
    }
    int access = style & accessMask;
    int share = style & shareMask;
    HFILE file = (style & OF_CREATE) ? fileTable().open(full, access, share, true)
                                     : fileTable().open(full, access, share, false);
    if (file == HFILE_ERROR)
        return failOpen(info);
    // OF_EXIST only asks whether the file opens. The number returned is that of a handle already
    // closed, good for comparing with HFILE_ERROR but not for reading or writing.
    if (style & OF_EXIST)
        fileTable().close(file);
    return file;
}
