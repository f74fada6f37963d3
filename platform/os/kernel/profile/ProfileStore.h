// Where profile files live and how they are read and replaced.
#pragma once

#include "platform/os/private.h"

#include "platform/os/kernel/profile/ProfileFile.h"

#include <functional>
#include <optional>
#include <string>

namespace kernel {

class ProfileStore {
public:
    // A bare name is a file of the Windows directory, found without case; a
    // name with a directory part is used as it is.
    static std::string pathOf(const std::string& fileName);

    // The file's contents; an empty file when it does not exist. Nothing when
    // it exists but cannot be read or is not a regular file (a FIFO or a
    // device is never opened for reading, so it can't stall the program),
    // so that a write never replaces a file it could not read.
    static std::optional<ProfileFile> read(const std::string& path);

    // Reads the file, lets edit change it (edit answers whether it did) and
    // replaces the file with the result, all under the file's ProfileLock,
    // so that a write that answers true is never undone by another
    // process's. The file is replaced whole or not at all (a temporary
    // beside it, renamed over it), through a symbolic link to the file it
    // names; the leftovers of writers killed midway are removed first. False
    // when the file can't be read, locked or written, and when it is
    // read-only: no write permission for this user, or no write permission
    // at all (the platform's read-only attribute, honoured even for root).
    static bool update(const std::string& path, const std::function<bool(ProfileFile&)>& edit);

    // Profile files beyond this size are refused rather than read whole.
    static constexpr size_t maxFileSize = 16 * 1024 * 1024;
};

} // namespace kernel
