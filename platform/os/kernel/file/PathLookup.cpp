#include "platform/os/kernel/file/PathLookup.h"
#include "platform/host/text/CodePage1252.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

namespace kernel {

static bool exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string existingPathNoCase(const std::string& path) {
    if (path.empty() || exists(path))
        return path;
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return path;
    DIR* dir = ::opendir(directoryOf(path).c_str());
    if (!dir)
        return path;
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        if (host::cp1252::equalsNoCase(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    if (found.empty())
        return path;
    return slash == std::string::npos ? found : path.substr(0, slash + 1) + found;
}

bool makeDirectories(const std::string& directory) {
    if (directory.empty())
        return false;
    struct stat info;
    if (::stat(directory.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    std::string parent = directoryOf(directory);
    if (parent != directory && parent != "." && parent != "/" && !makeDirectories(parent))
        return false;
    return ::mkdir(directory.c_str(), 0777) == 0 || errno == EEXIST;
}

} // namespace kernel
