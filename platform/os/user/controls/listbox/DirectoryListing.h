// The names LB_DIR and CB_DIR list: the machine's files and directories
// that match a path with wildcards, as the platform's list boxes show them.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <string>
#include <vector>

namespace user {

// pathPattern is a path whose last part may hold the wildcards * and ? (matched
// without case; "*.*" and "name.*" also match names without a dot); a
// directory alone stands for all of it. attributes are the DDL_ flags
// (api/listbox.h). The names come sorted as a sorted list box sorts them,
// directories as "[name]". False when the directory cannot be read.
bool directoryListing(const std::string& pathPattern, UINT attributes, std::vector<std::string>& names);

} // namespace user
