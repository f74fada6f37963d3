// Cut, copy, paste and clear of an edit, through the clipboard's CF_TEXT.
// A password edit gives nothing to the clipboard; a read-only one gives but
// takes nothing.
#include "platform/os/user/controls/edit/EditActions.h"
#include "platform/os/windows.h"

#include <cstring>
#include <string>

namespace user {

namespace {

// The clipboard's text: its block up to the first NUL, never past its end.
std::string clipboardText(HWND hwnd) {
    std::string text;
    if (!OpenClipboard(hwnd))
        return text;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        const DWORD size = GlobalSize(block);
        if (const char* p = static_cast<const char*>(GlobalLock(block))) {
            text.assign(p, strnlen(p, size));
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace

bool copySelection(HWND hwnd) {
    EditControl* e = editOf(hwnd);
    if (!e || e->password() || e->anchor == e->caret)
        return false;
    e->followBuffer();
    const UINT start = e->selectionStart();
    std::string selected(e->text().substr(start, e->selectionEnd() - start));
    // The block first: when there is no memory for it, the clipboard keeps
    // what it had.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, DWORD(selected.size() + 1));
    char* p = block ? static_cast<char*>(GlobalLock(block)) : nullptr;
    if (!p) {
        if (block)
            GlobalFree(block);
        notifyEditParent(hwnd, EN_ERRSPACE);
        return false;
    }
    std::memcpy(p, selected.data(), selected.size());
    p[selected.size()] = '\0';
    GlobalUnlock(block);
    if (!OpenClipboard(hwnd)) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    return true;
}

void cutSelection(HWND hwnd) {
    EditControl* e = editOf(hwnd);
    if (!e || e->readOnly() || e->password())
        return;
    if (copySelection(hwnd))
        clearSelection(hwnd);
}

void pasteClipboard(HWND hwnd) {
    EditControl* e = editOf(hwnd);
    if (!e || e->readOnly())
        return;
    std::string text = clipboardText(hwnd);
    if (!(e = editOf(hwnd)))
        return;
    // A single-line edit takes the first line.
    if (!e->multiLine())
        text.resize(std::min(text.size(), text.find_first_of("\r\n")));
    if (!text.empty())
        replaceSelection(hwnd, std::move(text), EditChange::Paste);
}

void clearSelection(HWND hwnd) {
    EditControl* e = editOf(hwnd);
    if (!e || e->readOnly() || e->anchor == e->caret)
        return;
    replaceSelection(hwnd, std::string(), EditChange::Clear);
}

} // namespace user
