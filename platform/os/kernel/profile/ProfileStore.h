// Where profile files live and how they are read and replaced.
#pragma once

#include "platform/os/kernel/profile/ProfileFile.h"

#include <optional>
#include <string>

namespace kernel {

class ProfileStore {
public:
    // A bare name is a file of the Windows directory, found without case; a
    // name with a directory part is used as it is.
    static std::string pathOf(const std::string& fileName);

    // The file's contents; an empty file when it does not exist. Nothing when
    // it exists but cannot be read, so that a write never replaces a file it
    // could not read.
    static std::optional<ProfileFile> read(const std::string& path);

    // Writes the text beside the file and renames it over the old one.
    static bool write(const std::string& path, const std::string& text);

    // Profile files beyond this size are refused rather than read whole.
    static constexpr size_t maxFileSize = 16 * 1024 * 1024;
};

} // namespace kernel
