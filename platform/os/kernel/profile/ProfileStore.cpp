#include "platform/os/kernel/profile/ProfileStore.h"
#include "platform/os/kernel/file/PathLookup.h"
#include "platform/os/kernel/memory/FailureHook.h"
#include "platform/os/kernel/startup/KernelState.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kernel {

std::string ProfileStore::pathOf(const std::string& fileName) {
    if (fileName.find('/') != std::string::npos)
        return existingPathNoCase(fileName);
    return existingPathNoCase(windowsDirectory() + "/" + fileName);
}

std::optional<ProfileFile> ProfileStore::read(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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

static bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

bool ProfileStore::write(const std::string& path, const std::string& text) {
    // Replace the file a symbolic link points to, not the link.
    std::string target = path;
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    std::string temporary = target + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    mode_t mode = 0644;
    struct stat old;
    if (::stat(target.c_str(), &old) == 0)
        mode = old.st_mode & 07777;
    bool written;
    if (profileWriteFailures().consume()) {
        // As a crash or a full disk would: half the new text, then nothing.
        writeAll(fd, text.data(), text.size() / 2);
        written = false;
    } else {
        written = writeAll(fd, text.data(), text.size()) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    }
    if (::close(fd) != 0)
        written = false;
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace kernel
