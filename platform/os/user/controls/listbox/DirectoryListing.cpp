/*
 * Lists the names in one directory that match a wildcard pattern and the kinds asked for.
 * directoryListing splits its path into a directory and a pattern, then puts each entry it reads
 * through the name match, a stat and the attribute test. What passes is collected, directories in
 * brackets, and sorted at the end. The caller's vector is emptied first, so it is also empty when
 * the directory cannot be opened.
 */
#include "platform/os/user/controls/listbox/DirectoryListing.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

#include "platform/os/api/kernel.h"
#include "platform/os/api/listbox.h"
#include "platform/os/kernel/file/PathLookup.h"
#include "platform/os/user/controls/listbox/ListBoxState.h"

namespace user {

namespace {

// AnsiUpper takes a single character in place of a pointer when the value's high part is zero.
// Going through uint8_t keeps a character above 0x7F from being sign-extended into something that
// looks like an address.
char upper(char c) { return char(uintptr_t(AnsiUpper(reinterpret_cast<LPSTR>(uintptr_t(uint8_t(c)))))); }

// * matches any run of characters, ? one; without case.
bool wildcardMatch(const char* name, const char* pattern) {
    // The last * seen and the place in the name where its run ends. On a mismatch the run grows by
    // one character and matching resumes after the *: "aab" against "*ab" fails at the second a,
    // then succeeds from there.
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*name) {
        if (*pattern == '*') {
            starPattern = pattern++;
            starName = name;
        } else if (*pattern == '?' || (*pattern && upper(*pattern) == upper(*name))) {
            ++pattern;
            ++name;
        } else if (starPattern) {
            pattern = starPattern + 1;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

// As the platform's file system matched: an extension of ".*" also takes
// names that have none.
bool nameMatches(const std::string& name, const std::string& pattern) {
    if (wildcardMatch(name.c_str(), pattern.c_str()))
        return true;
    // "README" fails "read*.*" for want of a dot, but matches once the pattern is cut to "read*".
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 && name.find('.') == std::string::npos)
        return wildcardMatch(name.c_str(), pattern.substr(0, pattern.size() - 2).c_str());
    return false;
}

enum class Entry { Directory, File, ReadOnlyFile, Other };

// Links are followed; devices, pipes and sockets are no files to open. A
// file its owner may not write is read-only, whoever runs the program.
Entry entryAt(const std::string& path) {
    struct stat info;
    // A link whose target is gone fails here too, and so is not listed.
    if (::stat(path.c_str(), &info) != 0)
        return Entry::Other;
    if (S_ISDIR(info.st_mode))
        return Entry::Directory;
    if (!S_ISREG(info.st_mode))
        return Entry::Other;
    return (info.st_mode & S_IWUSR) ? Entry::File : Entry::ReadOnlyFile;
}

// A file's kinds as DDL_ bits: hidden (a dot first), read-only.
UINT kindsOf(const std::string& name, Entry entry) {
    UINT kinds = 0;
    if (!name.empty() && name[0] == '.')
        kinds |= DDL_HIDDEN;
    if (entry == Entry::ReadOnlyFile)
        kinds |= DDL_READONLY;
    return kinds;
}

bool fileListed(UINT kinds, UINT attributes) {
    // A file needs every one of its kinds asked for: a hidden read-only one takes both flags.
    const UINT asked = attributes & (DDL_READONLY | DDL_HIDDEN);
    if ((kinds & ~asked) != 0)
        return false;
    // DDL_EXCLUSIVE leaves out the plain read-write files.
    return !(attributes & DDL_EXCLUSIVE) || kinds != 0;
}

bool directoryListed(const std::string& name, const std::string& directory, UINT attributes) {
    if (!(attributes & DDL_DIRECTORY) || name == ".")
        return false;
    // The parent is listed without DDL_HIDDEN despite its leading dot, except at the root, which
    // has none to go to.
    if (name == "..")
        return directory != "/";
    return name[0] != '.' || (attributes & DDL_HIDDEN);
}

} // namespace

bool directoryListing(const std::string& pathPattern, UINT attributes, std::vector<std::string>& names) {
    names.clear();
    std::string directory, pattern;
    if (pathPattern.empty()) {
        directory = ".";
        pattern = "*";
    } else if (entryAt(pathPattern) == Entry::Directory) {
        directory = pathPattern;
        pattern = "*";
    } else {
        size_t slash = pathPattern.rfind('/');
        directory = kernel::existingPathNoCase(kernel::directoryOf(pathPattern));
        pattern = slash == std::string::npos ? pathPattern : pathPattern.substr(slash + 1);
        if (pattern.empty())
            pattern = "*";
    }
    DIR* dir = ::opendir(directory.c_str());
    if (!dir)
        return false;
    const std::string prefix = directory == "/" ? "/" : directory + "/";
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!nameMatches(name, pattern))
            continue;
        const std::string path = prefix + name;
        const Entry kind = entryAt(path);
        if (kind == Entry::Directory) {
            if (directoryListed(name, directory, attributes))
                names.push_back("[" + name + "]");
        } else if (kind != Entry::Other && fileListed(kindsOf(name, kind), attributes)) {
            names.push_back(name);
        }
        // The box takes no more than this; the rest would be refused.
        if (names.size() > kMaxListLines)
            break;
    }
    ::closedir(dir);
    // readdir promises no order. Names that differ only in case compare equal in lstrcmpi, so the
    // plain comparison decides between them and the result stays the same from run to run.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int order = lstrcmpi(a.c_str(), b.c_str());
        return order != 0 ? order < 0 : a < b;
    });
    return true;
}

} // namespace user
