#include "platform/os/kernel/profile/ProfileLock.h"
#include "platform/os/kernel/file/PathLookup.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kernel {

std::string ProfileLock::lockFileOf(const std::string& target) {
    size_t slash = target.rfind('/');
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string directory = directoryOf(target);
    return (directory == "/" ? "" : directory) + "/." + name + ".lock";
}

std::optional<ProfileLock> ProfileLock::acquire(const std::string& target) {
    // Not through a link planted at the lock's name, and never blocking on
    // a FIFO put there.
    int fd =
        ::open(lockFileOf(target).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // A writer holds the lock for one read and one write of a small file,
    // so the wait is short; a writer that dies releases it with its files.
    int locked;
    do
        locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return ProfileLock(fd);
}

ProfileLock::~ProfileLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace kernel
