/*
 * Writes a file's new contents to a temporary in the target's own directory and puts it in place
 * with one rename. Opening settles the real target and the final mode before any temporary exists;
 * bytes then go through the descriptor or a stdio stream laid over it. A failed write is
 * remembered, so that a later commit refuses to rename. Until the commit succeeds the object owns
 * the temporary, and destroying it closes and unlinks that file.
 */
#include "platform/host/file/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

std::string withReason(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + std::strerror(error);
}

// "out.txt" gives ".", "/x" gives "/" and "/a/b" gives "/a".
std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

unsigned userCreationMode() {
    // The mask can only be read by setting another, so it is put back at once. With a mask of 022
    // the result is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~unsigned(mask);
}

// Resolves the path the bytes will replace and the mode they will get;
// false, with error set, for a target that must not be replaced.
bool resolveTarget(const std::string& path, const AtomicFileOptions& options, std::string& target, unsigned& mode,
                   std::string& error) {
    target = path;
    struct stat info;
    // lstat sees the link itself, where stat would follow it and hide it from the check below.
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            error = withReason("cannot write", path, errno);
            return false;
        }
        mode = userCreationMode();
        return true;
    }
    if (S_ISLNK(info.st_mode)) {
        if (!options.throughSymlinks) {
            error = "cannot write " + path + ": it is a symbolic link";
            return false;
        }
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real) {
            // A dangling link: the file it names does not exist yet.
            error = withReason("cannot write", path, errno);
            return false;
        }
        // The rename must replace the file the link names; renaming over path would replace the
        // link itself.
        target = real;
        std::free(real);
        if (::lstat(target.c_str(), &info) != 0) {
            error = withReason("cannot write", path, errno);
            return false;
        }
    }
    if (!S_ISREG(info.st_mode)) {
        error = "cannot write " + path + ": it is not a regular file";
        return false;
    }
    // Keeps the permission, setuid, setgid and sticky bits and drops the file type.
    mode = info.st_mode & 07777;
    return true;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; a call
        // interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

// "out.txt" gives "./.out.txt.tmp-" and "/x" gives "/.x.tmp-".
std::string AtomicFile::temporaryPrefix(const std::string& target) {
    const auto slash = target.rfind('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string dir = directoryOf(target);
    return (dir == "/" ? "/" : dir + "/") + "." + base + ".tmp-";
}

std::optional<AtomicFile> AtomicFile::open(const std::string& path, std::string& error, AtomicFileOptions options) {
    std::string target;
    unsigned mode = 0;
    if (path.empty()) {
        error = "cannot write a file without a name";
        return std::nullopt;
    }
    if (!resolveTarget(path, options, target, mode, error))
        return std::nullopt;
    // It lies beside the target because rename can't cross file systems. mkostemp overwrites the
    // six X in place, so the string then holds the real name.
    std::string temporary = temporaryPrefix(target) + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = withReason("cannot create a file beside", path, errno);
        return std::nullopt;
    }
    return AtomicFile(std::move(target), std::move(temporary), fd, mode);
}

AtomicFile::AtomicFile(std::string target, std::string temporary, int fd, unsigned mode)
    : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd), mode_(mode) {}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)), fd_(other.fd_),
      stream_(other.stream_), mode_(other.mode_), failed_(other.failed_) {
    // The source gives up descriptor, stream and name, so its destructor neither closes nor
    // unlinks what now belongs here.
    other.fd_ = -1;
    other.stream_ = nullptr;
    other.temporary_.clear();
}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::discard() {
    // fclose also closes the descriptor under the stream, so only one of the two is called.
    if (stream_)
        std::fclose(stream_);
    else if (fd_ >= 0)
        ::close(fd_);
    stream_ = nullptr;
    fd_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool AtomicFile::write(std::string_view bytes) {
    if (fd_ < 0)
        return false;
    // Once a stream exists, bytes go through it to stay in order with those it still buffers.
    if (stream_) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size())
            failed_ = true;
    } else if (!writeAll(fd_, bytes.data(), bytes.size())) {
        failed_ = true;
    }
    return !failed_;
}

FILE* AtomicFile::stream() {
    if (!stream_ && fd_ >= 0) {
        stream_ = ::fdopen(fd_, "wb");
        if (!stream_)
            failed_ = true;
    }
    return stream_;
}

bool AtomicFile::commit(std::string& error) {
    if (fd_ < 0) {
        error = "cannot write " + target_ + ": nothing to commit";
        return false;
    }
    bool ok = !failed_;
    // Stands when an earlier write failed, whose errno was not kept.
    int reason = EIO;
    // The buffer must reach the descriptor first, as fsync knows nothing of stdio's buffers.
    if (ok && stream_ && std::fflush(stream_) != 0) {
        ok = false;
        reason = errno;
    }
    // mkostemp made the file with mode 0600, so the target's mode is set before the rename shows
    // it.
    if (ok && (::fchmod(fd_, mode_t(mode_)) != 0 || ::fsync(fd_) != 0)) {
        ok = false;
        reason = errno;
    }
    const int closed = stream_ ? std::fclose(stream_) : ::close(fd_);
    // Cleared even if closing failed, so that discard() below only unlinks.
    stream_ = nullptr;
    fd_ = -1;
    if (ok && closed != 0) {
        ok = false;
        reason = errno;
    }
    if (ok && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        ok = false;
        reason = errno;
    }
    if (!ok) {
        error = withReason("cannot write", target_, reason);
        discard();
        return false;
    }
    // The name no longer belongs to this object; an empty one keeps the destructor from unlinking
    // it.
    temporary_.clear();
    return true;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         AtomicFileOptions options) {
    auto file = AtomicFile::open(path, error, options);
    return file && file->write(bytes) && file->commit(error);
}

} // namespace host
