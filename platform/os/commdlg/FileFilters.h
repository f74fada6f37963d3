// The file types a file dialog offers: the caller's list of pairs of a
// name and its patterns.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <string>
#include <vector>

namespace commdlg {

struct FileFilter {
    std::string name;
    std::vector<std::string> patterns;
};

// The pairs of a list of 0-ended texts that ends with an empty one, read
// no further than kMaxFilterBytes and kMaxFilters pairs; a pair whose
// patterns are missing or empty is left out. nullptr gives none.
std::vector<FileFilter> readFilterList(LPCSTR list);

// "*.txt; *.doc" as {"*.txt", "*.doc"}: split at ';', blanks trimmed,
// empty parts left out.
std::vector<std::string> splitPatterns(const std::string& patterns);
std::string joinPatterns(const std::vector<std::string>& patterns);

} // namespace commdlg
