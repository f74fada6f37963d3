// What the clipboard holds: its formats, who has it open, who owns it, the
// registered format names, and what the desktop's clipboard held when it
// was last looked at.
//
// Text is bridged to the desktop: setting CF_TEXT puts the text on the
// host's clipboard, emptying the clipboard empties the host's, and when the
// host's text is no longer what was last seen there, another program of the
// desktop has taken the clipboard: the formats here go (the owner hears
// WM_DESTROYCLIPBOARD) and the host's text becomes CF_TEXT, made into a
// block when a program asks for it.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <optional>
#include <string>
#include <vector>

namespace user {

struct ClipboardEntry {
    UINT format = 0;
    // 0 for data the owner promised (WM_RENDERFORMAT), or for the desktop's
    // text that has not been asked for yet.
    HGLOBAL data = 0;
    bool fromDesktop = false;
};

// The clipboard of the window manager's state (UserState). Its blocks are
// freed with it.
struct ClipboardStore {
    std::vector<ClipboardEntry> entries;
    bool open = false;
    HWND openedBy = 0;
    HWND owner = 0;
    bool rendering = false;               // the owner is answering WM_RENDERFORMAT
    std::vector<std::string> formatNames; // format 0xC000 + i
    // The desktop's text as last seen or set; nullopt for none.
    std::optional<std::string> desktopText;

    ClipboardStore() = default;
    ~ClipboardStore();
    ClipboardStore(const ClipboardStore&) = delete;
    ClipboardStore& operator=(const ClipboardStore&) = delete;
};

} // namespace user
