/*
 * Finds, classifies, lists and creates host paths through POSIX calls, comparing names without
 * case in code page 1252 where asked to. directoryOf() supplies the parent both for the
 * case-insensitive search and for the recursion in makeDirectories(). pathKind() decides which
 * directory entries and mount points are kept as directories. No state is held between calls.
 */
#include "platform/os/kernel/file/PathLookup.h"
#include "platform/host/text/CodePage1252.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kernel {

// lstat does not follow links, so a link whose target is gone still counts as existing.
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

// Only the last component is matched without case; a directory part in the wrong case makes
// opendir fail and the path comes back unchanged. If "data/readme.txt" exists, "data/README.TXT"
// yields "data/readme.txt". When several entries differ only in case, the first that readdir
// returns wins.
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
    // The caller's own directory part is kept, so a bare name stays bare instead of gaining the
    // "." that directoryOf() gave for the search.
    return slash == std::string::npos ? found : path.substr(0, slash + 1) + found;
}

bool makeDirectories(const std::string& directory) {
    if (directory.empty())
        return false;
    struct stat info;
    // Something already there settles the answer: a directory is success, a plain file in the way
    // is failure.
    if (::stat(directory.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    // Parents are made first, because mkdir creates one level only. For "a/b/c" with just "a"
    // present, the recursion stops at "a", then "a/b" and "a/b/c" are made in turn.
    std::string parent = directoryOf(directory);
    if (parent != directory && parent != "." && parent != "/" && !makeDirectories(parent))
        return false;
    // EEXIST counts as success. It arises for "a/b/", whose parent "a/b" the recursion has just
    // made, or when another process creates the directory in between.
    return ::mkdir(directory.c_str(), 0777) == 0 || errno == EEXIST;
}

std::string currentDirectory() {
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string("/");
}

PathKind pathKind(const std::string& path) {
    struct stat info;
    // Any stat failure reads as Missing, including a link without a target or a directory that may
    // not be searched.
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return PathKind::Missing;
    if (S_ISDIR(info.st_mode))
        return PathKind::Directory;
    return S_ISREG(info.st_mode) ? PathKind::File : PathKind::Other;
}

static void sortAsListBox(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Names equal without case fall back to a byte comparison, so "Docs" comes before "docs"
        // regardless of the order in which readdir gave them.
        int order = host::cp1252::compareNoCase(a, b);
        return order != 0 ? order < 0 : a < b;
    });
}

bool subdirectoryNames(const std::string& directory, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(directory.c_str());
    if (!dir)
        return false;
    const std::string prefix = directory == "/" ? "/" : directory + "/";
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.')
            continue;
        // pathKind() follows links, so a link to a directory is listed too.
        if (pathKind(prefix + name) == PathKind::Directory)
            names.push_back(name);
    }
    ::closedir(dir);
    sortAsListBox(names);
    return true;
}

// The mount table's fields are separated by blanks, with blanks inside a
// field written as octal escapes (\040).
static std::string unescapeMountField(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // An escape needs three characters after the backslash; a shorter tail is copied as it
        // stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            int value = 0;
            bool octal = true;
            for (size_t k = 1; k <= 3; ++k) {
                char c = field[i + k];
                octal = octal && c >= '0' && c <= '7';
                // For \040 the value runs 0, 4, 32, which is a blank. With a non-octal character
                // the value is meaningless, but then it is not used.
                value = value * 8 + (c - '0');
            }
            if (octal) {
                out += char(value);
                // Skips the three digits; the loop's own increment passes the backslash.
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

std::vector<std::string> mountedVolumes() {
    // The root is listed even if its file system is not on a device, and the duplicate check below
    // keeps it from appearing twice.
    std::vector<std::string> volumes{"/"};
    // Only file systems on a device are disks; the kernel's own (proc, sysfs,
    // cgroups) and the container's overlays are not the user's.
    if (FILE* table = std::fopen("/proc/self/mounts", "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, table)) {
            char source[1024], target[1024];
            // The widths leave one byte in each 1024-byte array for the terminator.
            if (std::sscanf(line, "%1023s %1023s", source, target) != 2)
                continue;
            const std::string point = unescapeMountField(target);
            if (std::string(source).rfind("/dev/", 0) != 0 || point.empty() || point[0] != '/')
                continue;
            // A directory mounted over more than once is listed once, and a mount onto a single
            // file is dropped.
            if (std::find(volumes.begin(), volumes.end(), point) == volumes.end() &&
                pathKind(point) == PathKind::Directory)
                volumes.push_back(point);
        }
        std::fclose(table);
    }
    // Sorting starts after the first element so that "/" keeps its place.
    std::sort(volumes.begin() + 1, volumes.end());
    return volumes;
}

} // namespace kernel
