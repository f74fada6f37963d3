// The private folder a resource-compiler fuzz target writes its inputs to, on
// a memory file system where there is one, made once per process and removed
// when it ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace rcfuzz {

const std::filesystem::path& folder();

inline void removeFolder() { std::filesystem::remove_all(folder()); }

inline const std::filesystem::path& folder() {
    // Never destroyed, so that the removal at exit can still name it.
    static const std::filesystem::path* made = [] {
        std::string pattern =
            access("/dev/shm", W_OK) == 0 ? "/dev/shm/sixteen-fuzz-rc-XXXXXX" : "/tmp/sixteen-fuzz-rc-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        auto* path = new std::filesystem::path(pattern);
        std::atexit(removeFolder);
        return path;
    }();
    return *made;
}

inline std::filesystem::path put(const std::string& name, std::string_view content) {
    const std::filesystem::path path = folder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(content.data(), std::streamsize(content.size()));
    return path;
}

inline void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

} // namespace rcfuzz
