// Names typed into a file dialog, and the full paths made of them.
#pragma once

#include "platform/os/private.h"

#include <string>

namespace commdlg {

// The platform's files refuse " < > | : \ and the control characters in a
// name; '/' separates the parts of a path.
bool hasRefusedCharacter(const std::string& name);
bool hasWildcard(const std::string& name);

// The full path of a name typed in directory: a name from "/" as it is,
// another below directory; "." and ".." resolved (".." of "/" is "/"),
// repeated and trailing '/' dropped.
std::string fullPath(const std::string& directory, const std::string& typed);

// "/a/b.txt" gives "/a" and "b.txt"; "/b" gives "/" and "b".
std::string directoryPart(const std::string& path);
std::string namePart(const std::string& path);
// Where the extension of the path's name begins, after its last '.'; the
// path's length when the name has none.
size_t extensionOffset(const std::string& path);

// A path short enough for one line of a message: its beginning and its
// end around "...".
std::string shortenedForMessage(const std::string& path);

} // namespace commdlg
