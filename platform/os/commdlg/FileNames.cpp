/*
 * Checks and takes apart path texts purely as strings, without asking the file system. The helpers
 * split at the last '/', while fullPath rebuilds a path part by part. GetFileTitle combines
 * namePart with both character checks to validate a caller's path before copying its last part
 * out.
 */
#include "platform/os/commdlg/FileNames.h"

#include "platform/os/api/commdlg.h"

#include <cstring>
#include <vector>

namespace commdlg {

bool hasRefusedCharacter(const std::string& name) {
    for (char c : name) {
        // Unsigned, so that bytes above 0x7F are not negative and taken for control characters.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || std::strchr("\"<>|:\\", c))
            return true;
    }
    return false;
}

bool hasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

std::string fullPath(const std::string& directory, const std::string& typed) {
    const std::string joined = !typed.empty() && typed[0] == '/' ? typed : directory + "/" + typed;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < joined.size()) {
        size_t end = joined.find('/', start);
        if (end == std::string::npos)
            end = joined.size();
        const std::string part = joined.substr(start, end - start);
        // The parts act as a stack: "/a/b" with "../c//d/." becomes "/a/c/d". An empty typed name
        // gives the directory itself.
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string path;
    for (const std::string& part : parts)
        path += "/" + part;
    return path.empty() ? "/" : path;
}

std::string directoryPart(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string namePart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

size_t extensionOffset(const std::string& path) {
    size_t nameStart = path.rfind('/');
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    size_t dot = path.rfind('.');
    // A dot in a directory does not count: "/a.b/c" gives 6, its length. "/a/b." also gives its
    // length, 5, so the two cases look alike to the caller.
    return dot == std::string::npos || dot < nameStart ? path.size() : dot + 1;
}

std::string shortenedForMessage(const std::string& path) {
    constexpr size_t kHead = 32, kTail = 32;
    // Up to 67 bytes stay whole, since 32 + 3 + 32 would save nothing.
    if (path.size() <= kHead + kTail + 3)
        return path;
    return path.substr(0, kHead) + "..." + path.substr(path.size() - kTail);
}

} // namespace commdlg

INT GetFileTitle(LPCSTR lpszFile, LPSTR lpszTitle, UINT cbBuf) {
    if (!lpszFile)
        return -1;
    // Reading one byte beyond the maximum lets the size check below tell an overlong path from one
    // that just fits.
    const std::string path(lpszFile, strnlen(lpszFile, kMaxFileDialogPath + 1));
    const std::string title = commdlg::namePart(path);
    if (title.empty() || path.size() > kMaxFileDialogPath || commdlg::hasWildcard(title) ||
        commdlg::hasRefusedCharacter(title))
        return -1;
    // A positive result is the buffer size needed, with the final 0: "/docs/a.txt" needs 6.
    // Nothing is written in that case.
    if (!lpszTitle || cbBuf < title.size() + 1)
        return INT(title.size() + 1);
    std::memcpy(lpszTitle, title.c_str(), title.size() + 1);
    return 0;
}
