// Replaces a file so that a reader sees either the old contents or the whole
// new ones, never half: the bytes go to a temporary beside the target,
// created with O_CREAT|O_EXCL (so a link planted at a predictable name is
// never followed), are flushed to the disk, and the temporary is renamed over
// the target. A target that exists and is not a regular file (a device, a
// FIFO, a directory, a symbolic link unless the caller writes through links)
// is refused and left as it is.
//
//   std::string error;
//   if (!host::writeFileAtomically("out.txt", text, error))
//       report(error);
//
// Or, for a writer that streams (libpng writes to a FILE*):
//
//   auto file = host::AtomicFile::open(path, error);
//   if (file && encode(file->stream()) && file->commit(error)) ...
//
// The new file keeps the mode of the file it replaces; a new name gets
// 0666 less the user's umask.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace host {

struct AtomicFileOptions {
    // Write through a symbolic link to the file it names (the profile files
    // of the platform, which users may keep elsewhere); otherwise a link at
    // the target is refused.
    bool throughSymlinks = false;
};

class AtomicFile {
public:
    // nullopt, with error set to a message naming the path, when the target
    // is refused or the temporary can't be made.
    static std::optional<AtomicFile> open(const std::string& path, std::string& error, AtomicFileOptions options = {});

    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&&) = delete;
    AtomicFile(const AtomicFile&) = delete;
    ~AtomicFile(); // an uncommitted temporary is removed

    bool write(std::string_view bytes);
    // The temporary as a stdio stream; the AtomicFile still owns it.
    FILE* stream();
    // Flushes, syncs and renames over the target. False, with error set, and
    // the target untouched when any step fails.
    bool commit(std::string& error);

    const std::string& target() const { return target_; }
    const std::string& temporary() const { return temporary_; }

    // The temporaries of target have this prefix (then six random
    // characters), so that the leftovers of a killed writer can be found.
    static std::string temporaryPrefix(const std::string& target);

private:
    AtomicFile(std::string target, std::string temporary, int fd, unsigned mode);
    void discard();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    FILE* stream_ = nullptr;
    unsigned mode_ = 0;
    bool failed_ = false;
};

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         AtomicFileOptions options = {});

} // namespace host
