// An edit control in a recording top-level window on the headless host,
// for the edit's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../dialog/DialogTestSupport.h"
#include "platform/os/user/window/WindowText.h"

namespace dlgtest {

class EditFixture : public PlatformFixture {
protected:
    static constexpr WORD kEditId = 100;

    // An edit child of a fresh top-level window, with the focus.
    HWND makeEdit(DWORD style, const char* text = "", INT width = 200, INT height = 24, INT x = 10, INT y = 10) {
        owner = makeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Edit owner");
        HWND edit = CreateWindow("edit", text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, owner,
                                 HMENU(kEditId), 0, nullptr);
        if (edit)
            SetFocus(edit);
        pump();
        recorded().clear();
        return edit;
    }

    static std::string textOf(HWND edit) { return user::windowText(edit); }
    static UINT selStart(HWND edit) { return LOWORD(SendMessage(edit, EM_GETSEL, 0, 0)); }
    static UINT selEnd(HWND edit) { return HIWORD(SendMessage(edit, EM_GETSEL, 0, 0)); }

    // The EN_ codes the owner heard, in order.
    static std::vector<WORD> notifications() {
        std::vector<WORD> codes;
        for (const RecordedMessage& m : recordedOf(WM_COMMAND))
            if (m.wParam == kEditId)
                codes.push_back(HIWORD(m.lParam));
        return codes;
    }
    static size_t countOf(WORD code) {
        size_t n = 0;
        for (WORD c : notifications())
            n += c == code ? 1 : 0;
        return n;
    }

    // Keys with modifiers held, then released.
    void keyWith(std::initializer_list<uint16_t> modifiers, uint16_t vk) {
        for (uint16_t m : modifiers)
            key(m, true);
        press(vk);
        for (uint16_t m : modifiers)
            key(m, false);
        pump();
    }
    void typeText(const std::string& text) {
        type(text);
        pump();
    }

    // A modeless dialog of the items, with the focus on its first tab stop.
    HWND makeDialog(std::vector<user::DialogItemTemplate> items, bool withFont = true) {
        commands().clear();
        user::DialogTemplate t;
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
        t.x = 10;
        t.y = 10;
        t.cx = 220;
        t.cy = 120;
        t.caption = "Edits";
        if (withFont) {
            t.hasFont = true;
            t.pointSize = 8;
            t.faceName = "MS Sans Serif";
        }
        t.items = std::move(items);
        HWND dialog = createDialogFrom(t, recordingDialogProc);
        pumpDialog(dialog);
        return dialog;
    }

    // The host's clipboard as another program of the desktop left it.
    void desktopClipboard(const std::string& text) { host().setClipboardText(text); }

    POINT screenOf(HWND hwnd, POINT client) {
        ClientToScreen(hwnd, &client);
        return client;
    }

    HWND owner = 0;
};

} // namespace dlgtest
