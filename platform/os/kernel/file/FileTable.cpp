/*
 * Maps DOS-style handles to host descriptors and refuses an open that clashes with one already
 * recorded. open() checks the modes, picks a slot, examines the path with stat, opens the host
 * file and only then records its access, share mode and identity. A file is identified by device
 * and inode, so two paths to the same file still meet in conflicts(). A negative fd marks a free
 * slot, and slot reuse, lookup and the destructor all rely on that.
 */
#include "platform/os/kernel/file/FileTable.h"
#include "platform/os/kernel/file/PathLookup.h"
#include "platform/os/kernel/internal.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kernel {

namespace {

constexpr int readBit = 1;
constexpr int writeBit = 2;

// Turns an access mode into a mask that can be ANDed with deniedBits(). A value other than OF_READ
// and OF_WRITE counts as both reading and writing, the strictest reading.
int accessBits(int access) {
    switch (access) {
    case OF_READ:
        return readBit;
    case OF_WRITE:
        return writeBit;
    default:
        return readBit | writeBit;
    }
}

// What an open in this share mode forbids the other opens to do. The
// compatibility mode is taken as sharing everything.
int deniedBits(int share) {
    switch (share) {
    case OF_SHARE_EXCLUSIVE:
        return readBit | writeBit;
    case OF_SHARE_DENY_WRITE:
        return writeBit;
    case OF_SHARE_DENY_READ:
        return readBit;
    default:
        return 0;
    }
}

int hostFlags(int access) {
    switch (access) {
    case OF_READ:
        return O_RDONLY;
    case OF_WRITE:
        return O_WRONLY;
    default:
        return O_RDWR;
    }
}

} // namespace

// Tests both directions: what the earlier open denies the new one, and what the new one would deny
// the earlier. With a file open as OF_READ and OF_SHARE_DENY_WRITE, a new OF_WRITE open gives 2 &
// 2 and is refused, while a new OF_READ open that denies nothing gives 1 & 2 and 1 & 0, both zero,
// and passes.
bool FileTable::conflicts(dev_t device, ino_t inode, int access, int share) const {
    for (const OpenFile& file : files_) {
        if (file.fd < 0 || file.device != device || file.inode != inode)
            continue;
        if ((accessBits(access) & deniedBits(file.share)) || (accessBits(file.access) & deniedBits(share)))
            return true;
    }
    return false;
}

// Gaps left by closed files are reused lowest first. With no gap the answer is files_.size(), one
// past the end, which tells open() to append; -1 means that all maxOpen slots are taken.
int FileTable::freeSlot() const {
    for (size_t i = 0; i < files_.size(); ++i)
        if (files_[i].fd < 0)
            return static_cast<int>(i);
    return files_.size() < static_cast<size_t>(maxOpen) ? static_cast<int>(files_.size()) : -1;
}

HFILE FileTable::open(const std::string& path, int access, int share, bool create) {
    if (access > OF_READWRITE || (share != 0 && share != OF_SHARE_EXCLUSIVE && share != OF_SHARE_DENY_WRITE &&
                                  share != OF_SHARE_DENY_READ && share != OF_SHARE_DENY_NONE)) {
        setLastDosError(dos::InvalidAccess);
        return HFILE_ERROR;
    }
    int slot = freeSlot();
    if (slot < 0) {
        setLastDosError(dos::TooManyOpenFiles);
        return HFILE_ERROR;
    }
    // The sharing check comes before the open, so that creating a file that
    // another open denies never truncates it.
    struct stat info;
    // A failed stat is no error here: the file may be about to be created, and otherwise the open
    // below fails and supplies the error.
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            setLastDosError(dos::AccessDenied);
            return HFILE_ERROR;
        }
        // A file that nobody may write is read-only, as a file with the
        // platform's read-only attribute is, also for a user whom the host
        // lets write every file.
        if ((create || access != OF_READ) && S_ISREG(info.st_mode) && !(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) {
            setLastDosError(dos::AccessDenied);
            return HFILE_ERROR;
        }
        if (conflicts(info.st_dev, info.st_ino, access, share)) {
            setLastDosError(dos::SharingViolation);
            return HFILE_ERROR;
        }
    }
    int flags = hostFlags(access) | O_CLOEXEC;
    if (create)
        flags = O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC;
    int fd;
    // A signal can interrupt the open before it completes, so EINTR means try again rather than
    // fail.
    do
        fd = ::open(path.c_str(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // errno is saved first because the access() call below may overwrite it.
        int error = errno;
        // DOS tells a missing file from a missing directory.
        if (error == ENOENT && ::access(directoryOf(path).c_str(), F_OK) != 0)
            setLastDosError(dos::PathNotFound);
        else
            setLastDosError(dosErrorFromErrno(error));
        return HFILE_ERROR;
    }
    // The identity is taken from the descriptor, since the earlier stat found nothing for a newly
    // created file and the path may name another file by now.
    if (::fstat(fd, &info) != 0) {
        setLastDosError(dosErrorFromErrno(errno));
        ::close(fd);
        return HFILE_ERROR;
    }
    // Creating opens the descriptor O_RDWR whatever access was asked for, so later sharing checks
    // must see it as OF_READWRITE.
    OpenFile file{fd, create ? OF_READWRITE : access, share, info.st_dev, info.st_ino};
    if (static_cast<size_t>(slot) == files_.size())
        files_.push_back(file);
    else
        files_[static_cast<size_t>(slot)] = file;
    return static_cast<HFILE>(slot + firstHandle);
}

// The pointer leads into files_, so a later open() that grows the vector can invalidate it. Do not
// keep it across opens.
FileTable::OpenFile* FileTable::find(HFILE handle) {
    // Handles 0 to 4 give a negative slot and are refused; handle 5 is slot 0.
    int slot = handle - firstHandle;
    if (slot < 0 || static_cast<size_t>(slot) >= files_.size() || files_[static_cast<size_t>(slot)].fd < 0)
        return nullptr;
    return &files_[static_cast<size_t>(slot)];
}

bool FileTable::close(HFILE handle) {
    OpenFile* file = find(handle);
    if (!file)
        return false;
    ::close(file->fd);
    *file = OpenFile{};
    return true;
}

FileTable::~FileTable() {
    for (OpenFile& file : files_)
        if (file.fd >= 0)
            ::close(file.fd);
}

} // namespace kernel
