#include "platform/rc/InputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rc {

namespace {

// Why a file of this kind is not read, or "" for a regular file.
const char* refusal(const struct stat& info) {
    if (S_ISREG(info.st_mode))
        return "";
    return S_ISDIR(info.st_mode) ? "it is a directory" : "it is not a regular file";
}

[[noreturn]] void cannotRead(const Location& reportAt, const std::string& what, const std::string& reason) {
    throw CompileError(reportAt, "cannot read " + what + ": " + reason);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::string readInputFile(const std::filesystem::path& file, const Location& reportAt, const std::string& what) {
    // Looked at before it is opened, so that no device is opened at all.
    struct stat info;
    if (::stat(file.c_str(), &info) != 0)
        cannotRead(reportAt, what, std::strerror(errno));
    if (*refusal(info))
        cannotRead(reportAt, what, refusal(info));
    // Non-blocking, and looked at once more, in case a FIFO took the file's place in between.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0)
        cannotRead(reportAt, what, std::strerror(errno));
    if (::fstat(fd.get(), &info) != 0)
        cannotRead(reportAt, what, std::strerror(errno));
    if (*refusal(info))
        cannotRead(reportAt, what, refusal(info));

    // Read to the end rather than to st_size, which a file in /proc or one that grows does not hold to.
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            cannotRead(reportAt, what, std::strerror(errno));
        if (n == 0)
            return content;
        content.append(buffer, static_cast<size_t>(n));
    }
}

} // namespace rc
