// The clipboard functions over the store of the window manager's state
// (ClipboardStore.h), with text bridged to the host's clipboard.
//
// The blocks the clipboard holds are kept by the system (they are not the
// program's leaks any more) and freed when the clipboard is emptied, when
// another program of the desktop takes it, and with the window manager.
#include "platform/os/api/clipboard.h"

#include "platform/host/Host.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/clipboard/ClipboardStore.h"
#include "platform/os/user/clipboard/DesktopText.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include <algorithm>
#include <cstring>

namespace user {

namespace {

constexpr UINT kFirstRegisteredFormat = 0xC000;

ClipboardStore& store() { return userState().clipboard; }

void freeBlock(HGLOBAL block) {
    if (!block)
        return;
    kernel::setSystemHandle(block, false);
    GlobalFree(block);
}

void freeEntries(ClipboardStore& s) {
    std::vector<ClipboardEntry> gone;
    gone.swap(s.entries);
    for (const ClipboardEntry& e : gone)
        freeBlock(e.data);
}

ClipboardEntry* findEntry(UINT format) {
    for (ClipboardEntry& e : store().entries)
        if (e.format == format)
            return &e;
    return nullptr;
}

// The text of a block: its bytes up to the first NUL, never past its end.
std::string textOfBlock(HGLOBAL block) {
    DWORD size = GlobalSize(block);
    const char* p = static_cast<const char*>(GlobalLock(block));
    if (!p)
        return {};
    std::string text(p, strnlen(p, size));
    GlobalUnlock(block);
    return text;
}

HGLOBAL blockOfText(const std::string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, DWORD(text.size() + 1));
    if (!block)
        return 0;
    if (char* p = static_cast<char*>(GlobalLock(block))) {
        std::memcpy(p, text.data(), text.size());
        p[text.size()] = '\0';
        GlobalUnlock(block);
    }
    return block;
}

std::optional<std::string> hostText() {
    std::string text;
    if (!host::current().clipboardText(text) || text.empty())
        return std::nullopt;
    return text;
}

void putOnDesktop(const std::string& desktopText) {
    host::current().setClipboardText(desktopText);
    store().desktopText = desktopText.empty() ? std::nullopt : std::optional<std::string>(desktopText);
}

void tellOwnerItIsEmptied(HWND owner) {
    if (owner && windowOf(owner))
        SendMessage(owner, WM_DESTROYCLIPBOARD, 0, 0);
}

// When the desktop's text is not what was last seen there, another program
// took the clipboard. Not while it is open here: the opener has it.
void followDesktop() {
    ClipboardStore& s = store();
    if (s.open)
        return;
    std::optional<std::string> now = hostText();
    if (now == s.desktopText)
        return;
    HWND previousOwner = s.owner;
    s.owner = 0;
    s.desktopText = now;
    tellOwnerItIsEmptied(previousOwner);
    freeEntries(s);
    if (s.desktopText)
        s.entries.push_back(ClipboardEntry{CF_TEXT, 0, true});
}

// The data of an entry, made or rendered when it has none yet.
HGLOBAL dataOf(UINT format) {
    ClipboardEntry* e = findEntry(format);
    if (!e)
        return 0;
    if (e->data)
        return e->data;
    if (e->fromDesktop) {
        HGLOBAL block = blockOfText(toPlatformLineEnds(store().desktopText.value_or(std::string())));
        if (!block)
            return 0;
        kernel::setSystemHandle(block);
        e->data = block;
        return block;
    }
    HWND owner = store().owner;
    if (!owner || !windowOf(owner) || store().rendering)
        return 0;
    store().rendering = true;
    SendMessage(owner, WM_RENDERFORMAT, format, 0);
    store().rendering = false;
    e = findEntry(format);
    return e ? e->data : HGLOBAL(0);
}

} // namespace

ClipboardStore::~ClipboardStore() { freeEntries(*this); }

} // namespace user

using user::ClipboardEntry;
using user::ClipboardStore;

BOOL OpenClipboard(HWND hwnd) {
    ClipboardStore& s = user::store();
    if (hwnd && !user::windowOf(hwnd))
        return FALSE;
    if (s.open)
        return s.openedBy == hwnd ? TRUE : FALSE;
    user::followDesktop();
    s.open = true;
    s.openedBy = hwnd;
    return TRUE;
}

BOOL CloseClipboard() {
    ClipboardStore& s = user::store();
    if (!s.open)
        return FALSE;
    s.open = false;
    s.openedBy = 0;
    return TRUE;
}

BOOL EmptyClipboard() {
    ClipboardStore& s = user::store();
    if (!s.open)
        return FALSE;
    HWND previousOwner = s.owner;
    s.owner = 0;
    user::tellOwnerItIsEmptied(previousOwner);
    user::freeEntries(s);
    s.owner = s.openedBy;
    user::putOnDesktop(std::string());
    return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hData) {
    ClipboardStore& s = user::store();
    // The owner may answer WM_RENDERFORMAT without opening the clipboard.
    if (!s.open && !s.rendering)
        return 0;
    if (uFormat == 0 || (hData && kernel::handleKind(hData) != kernel::HandleKind::GlobalMemory))
        return 0;
    if (hData)
        kernel::setSystemHandle(hData);
    if (ClipboardEntry* e = user::findEntry(uFormat)) {
        if (e->data != hData)
            user::freeBlock(e->data);
        *e = ClipboardEntry{uFormat, hData, false};
    } else {
        s.entries.push_back(ClipboardEntry{uFormat, hData, false});
    }
    if (uFormat == CF_TEXT && hData)
        user::putOnDesktop(user::toDesktopLineEnds(user::textOfBlock(hData)));
    return hData;
}

HANDLE GetClipboardData(UINT uFormat) {
    if (!user::store().open)
        return 0;
    return user::dataOf(uFormat);
}

BOOL IsClipboardFormatAvailable(UINT uFormat) {
    user::followDesktop();
    return user::findEntry(uFormat) ? TRUE : FALSE;
}

UINT EnumClipboardFormats(UINT uFormat) {
    ClipboardStore& s = user::store();
    if (!s.open || s.entries.empty())
        return 0;
    if (uFormat == 0)
        return s.entries.front().format;
    for (size_t i = 0; i + 1 < s.entries.size(); ++i)
        if (s.entries[i].format == uFormat)
            return s.entries[i + 1].format;
    return 0;
}

INT CountClipboardFormats() {
    user::followDesktop();
    return INT(std::min<size_t>(user::store().entries.size(), 0x7FFF));
}

HWND GetClipboardOwner() {
    user::followDesktop();
    HWND owner = user::store().owner;
    return owner && user::windowOf(owner) ? owner : HWND(0);
}

UINT RegisterClipboardFormat(LPCSTR lpszFormatName) {
    if (!lpszFormatName || !*lpszFormatName)
        return 0;
    // Names are kept to the platform's longest, and compared as kept.
    const std::string name(lpszFormatName, strnlen(lpszFormatName, 255));
    std::vector<std::string>& names = user::store().formatNames;
    for (size_t i = 0; i < names.size(); ++i)
        if (lstrcmpi(names[i].c_str(), name.c_str()) == 0)
            return UINT(user::kFirstRegisteredFormat + i);
    if (names.size() >= 0x10000u - user::kFirstRegisteredFormat)
        return 0;
    names.push_back(name);
    return UINT(user::kFirstRegisteredFormat + names.size() - 1);
}
