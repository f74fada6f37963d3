#include "platform/os/kernel/profile/ProfileStore.h"
#include "platform/host/file/AtomicFile.h"
#include "platform/os/kernel/file/PathLookup.h"
#include "platform/os/kernel/profile/ProfileLock.h"
#include "platform/os/kernel/startup/KernelState.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kernel {

namespace {

// The file that a write replaces: the one a symbolic link names, as the
// atomic write resolves it, so that the lock and the leftovers are looked for
// beside the file and not beside the link.
std::string replacedFile(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string resolved = real;
    std::free(real);
    return resolved;
}

bool isReadOnly(const std::string& target) {
    struct stat info;
    if (::stat(target.c_str(), &info) != 0)
        return false; // a new file
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0;
}

// The random part that mkstemp gives a temporary's name.
bool isTemporarySuffix(std::string_view suffix) {
    if (suffix.size() != 6)
        return false;
    for (char c : suffix)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// Removes the temporaries that writers of target killed midway left behind.
// Called with the lock held: no other writer of ours is live, so every
// temporary of target is a leftover. Only files of our own naming, our own
// user's, and regular are touched.
void removeLeftovers(const std::string& target) {
    std::string prefix = host::AtomicFile::temporaryPrefix(target);
    size_t slash = prefix.rfind('/');
    std::string directory = prefix.substr(0, slash == 0 ? 1 : slash);
    std::string namePrefix = prefix.substr(slash + 1);
    DIR* dir = ::opendir(directory.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (!name.starts_with(namePrefix) || !isTemporarySuffix(name.substr(namePrefix.size())))
            continue;
        struct stat info;
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid())
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

bool replace(const std::string& path, const std::string& text) {
    std::string error;
    auto file = host::AtomicFile::open(path, error, {.throughSymlinks = true});
    if (!file)
        return false;
    if (kernelState().profileWriteFailures.consume()) {
        // As a full disk would: half the new text, then a failed write. The
        // temporary goes with the AtomicFile.
        file->write(std::string_view(text).substr(0, text.size() / 2));
        return false;
    }
    return file->write(text) && file->commit(error);
}

} // namespace

std::string ProfileStore::pathOf(const std::string& fileName) {
    if (fileName.find('/') != std::string::npos)
        return existingPathNoCase(fileName);
    return existingPathNoCase(windowsDirectory() + "/" + fileName);
}

std::optional<ProfileFile> ProfileStore::read(const std::string& path) {
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return ProfileFile{};
        return std::nullopt;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<uint64_t>(info.st_size) > maxFileSize) {
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    char chunk[8192];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || text.size() + static_cast<size_t>(got) > maxFileSize) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        text.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    return ProfileFile::parse(text);
}

bool ProfileStore::update(const std::string& path, const std::function<bool(ProfileFile&)>& edit) {
    const std::string target = replacedFile(path);
    auto lock = ProfileLock::acquire(target);
    if (!lock)
        return false;
    removeLeftovers(target);
    auto file = read(path);
    if (!file)
        return false;
    if (!edit(*file))
        return true;
    if (isReadOnly(target))
        return false;
    return replace(path, file->text());
}

} // namespace kernel
