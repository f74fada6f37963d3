// The lock that one writer of a profile file holds while it reads the file,
// edits it and replaces it, so that two processes writing one file (WIN.INI
// is every program's) never lose each other's writes.
//
// The file itself can't carry the lock: every write replaces it by a rename,
// and a lock on the old file would not stop a writer that opened the new one.
// So the lock is flock() on a file beside it, ".NAME.INI.lock", made once and
// kept: removing it would let a late writer lock a new file while an early
// one still holds the old.
#pragma once

#include "platform/os/private.h"

#include <optional>
#include <string>

namespace kernel {

class ProfileLock {
public:
    // Waits for the other writers of target to finish; nullopt when the
    // lock file can't be made or is not a regular file.
    static std::optional<ProfileLock> acquire(const std::string& target);
    static std::string lockFileOf(const std::string& target);

    ProfileLock(ProfileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    ProfileLock& operator=(ProfileLock&&) = delete;
    ProfileLock(const ProfileLock&) = delete;
    ~ProfileLock(); // releases the lock

private:
    explicit ProfileLock(int fd) : fd_(fd) {}

    int fd_ = -1;
};

} // namespace kernel
