// The edit's line in the window dump.
#include "platform/os/user/controls/edit/Edit.h"
#include "platform/os/user/controls/edit/EditActions.h"
#include "platform/os/user/desktop/DumpText.h"

#include <string>

namespace user {

// Builds one line of dump text for an edit, indented two spaces per depth level, with its text,
// selection offsets and read-only mark; a window without edit state gives an empty string.
std::string dumpEdit(HWND hwnd, int depth) {
    EditControl* e = editOf(hwnd);
    if (!e)
        return {};
    e->followBuffer();
    std::string text(e->text());
    // Only the length of a password shows.
    if (e->password())
        text.assign(text.size(), e->metrics.passwordChar);
    std::string line(size_t(depth) * 2, ' ');
    line += "text=\"" + dumpText(text) + "\" selection=" + std::to_string(e->selectionStart()) + "-" +
            std::to_string(e->selectionEnd());
    if (e->readOnly())
        line += " read-only";
    return line + "\n";
}

} // namespace user
