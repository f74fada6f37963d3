/*
 * Turns a caller's block of 0-ended texts into filters and converts between pattern text and
 * pattern lists. readFilterList walks the block with one running offset that readText advances, so
 * names and patterns must be read in turn. Each patterns text then goes through splitPatterns.
 */
#include "platform/os/commdlg/FileFilters.h"

#include "platform/os/api/commdlg.h"

#include <cstring>

namespace commdlg {

namespace {

// The next 0-ended text at offset within the first limit bytes; false
// when it runs past the limit.
bool readText(LPCSTR list, size_t& offset, size_t limit, std::string& text) {
    if (offset >= limit)
        return false;
    size_t length = strnlen(list + offset, limit - offset);
    // strnlen stops at the limit when it finds no 0, so reaching it means the text is
    // unterminated. On failure offset and text stay as they were.
    if (offset + length >= limit)
        return false;
    text.assign(list + offset, length);
    offset += length + 1;
    return true;
}

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::vector<FileFilter> readFilterList(LPCSTR list) {
    std::vector<FileFilter> filters;
    if (!list)
        return filters;
    size_t offset = 0;
    std::string name, patterns;
    // The count covers kept pairs; skipped ones are still bounded by kMaxFilterBytes.
    while (filters.size() < kMaxFilters && readText(list, offset, kMaxFilterBytes, name) && !name.empty()) {
        if (!readText(list, offset, kMaxFilterBytes, patterns))
            break;
        FileFilter filter{name, splitPatterns(patterns)};
        if (!filter.patterns.empty())
            filters.push_back(std::move(filter));
        // An empty text here is already the list's end, so reading on would leave the list.
        // Patterns such as ";" are not empty but split to nothing: that pair is skipped and
        // reading continues.
        if (patterns.empty())
            break;
    }
    return filters;
}

std::vector<std::string> splitPatterns(const std::string& patterns) {
    std::vector<std::string> parts;
    size_t start = 0;
    // A start equal to the size is still valid for substr: "a;" yields "a" and then an empty part,
    // which is dropped.
    while (start <= patterns.size()) {
        size_t end = patterns.find(';', start);
        if (end == std::string::npos)
            end = patterns.size();
        std::string part = trimmed(patterns.substr(start, end - start));
        if (!part.empty())
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

std::string joinPatterns(const std::vector<std::string>& patterns) {
    std::string joined;
    for (const std::string& pattern : patterns)
        joined += (joined.empty() ? "" : ";") + pattern;
    return joined;
}

} // namespace commdlg
