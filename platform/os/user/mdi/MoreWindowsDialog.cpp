// "More Windows...": the dialog that offers every document window when the
// Window menu lists only the first nine. "Select Window" shows their titles
// in the order of their ids with the active one selected; OK or a double
// click on a line activates that window (restoring it from an icon).
#include "platform/os/user/mdi/MdiClient.h"
#include "platform/os/windows.h"

#include "platform/os/user/dialog/DialogTemplateWriter.h"
#include "platform/os/user/window/Window.h"

#include <cstring>

namespace user {

namespace {

constexpr WORD kListId = 100;

struct MoreWindowsRun {
    HWND client = 0;
    std::vector<HWND> children;
    HWND chosen = 0;
};

// The run comes with WM_INITDIALOG and stays on the dialog while it is up.
struct MoreWindowsLink {
    MoreWindowsRun* run = nullptr;
};

DialogTemplate selectWindowTemplate() {
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.caption = "Select Window";
    t.x = 20;
    t.y = 20;
    t.cx = 164;
    t.cy = 110;
    t.hasFont = true;
    t.pointSize = 8;
    t.faceName = "MS Sans Serif";
    DialogItemTemplate list;
    list.x = 7;
    list.y = 7;
    list.cx = 150;
    list.cy = 76;
    list.id = kListId;
    list.style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | LBS_NOTIFY;
    list.className = "listbox";
    t.items.push_back(list);
    const struct {
        WORD id;
        const char* text;
        INT x;
        DWORD style;
    } buttons[] = {{IDOK, "OK", 28, BS_DEFPUSHBUTTON | WS_GROUP}, {IDCANCEL, "Cancel", 86, BS_PUSHBUTTON}};
    for (const auto& b : buttons) {
        DialogItemTemplate item;
        item.x = b.x;
        item.y = 89;
        item.cx = 50;
        item.cy = 14;
        item.id = b.id;
        item.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | b.style;
        item.className = "button";
        item.text = b.text;
        t.items.push_back(item);
    }
    return t;
}

void choose(HWND dialog, MoreWindowsRun& run) {
    LRESULT line = SendDlgItemMessage(dialog, kListId, LB_GETCURSEL, 0, 0);
    if (line < 0 || size_t(line) >= run.children.size())
        return;
    run.chosen = run.children[size_t(line)];
    EndDialog(dialog, IDOK);
}

BOOL selectWindowProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG: {
        auto* run = pointerFromParam<MoreWindowsRun>(lParam);
        MoreWindowsLink* link = run ? newWindowState<MoreWindowsLink>(dialog) : nullptr;
        if (!link)
            return TRUE;
        link->run = run;
        MdiClientState* s = mdiClientState(run->client);
        for (size_t i = 0; i < run->children.size(); ++i) {
            char title[256] = {};
            GetWindowText(run->children[i], title, INT(sizeof title));
            SendDlgItemMessage(dialog, kListId, LB_ADDSTRING, 0, paramFromPointer(title));
            if (s && run->children[i] == s->active)
                SendDlgItemMessage(dialog, kListId, LB_SETCURSEL, WPARAM(i), 0);
        }
        return TRUE;
    }
    case WM_COMMAND: {
        MoreWindowsLink* link = findWindowState<MoreWindowsLink>(dialog);
        if (!link || !link->run)
            return FALSE;
        if (wParam == IDOK || (wParam == kListId && HIWORD(lParam) == LBN_DBLCLK))
            choose(dialog, *link->run);
        else if (wParam == IDCANCEL)
            EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

} // namespace

void chooseMoreMdiWindows(HWND client) {
    MoreWindowsRun run;
    run.client = client;
    run.children = listedChildren(client);
    std::vector<uint8_t> bytes = writeDialogTemplate(selectWindowTemplate());
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, DWORD(bytes.size()));
    void* p = block ? GlobalLock(block) : nullptr;
    if (!p) {
        if (block)
            GlobalFree(block);
        return;
    }
    std::memcpy(p, bytes.data(), bytes.size());
    GlobalUnlock(block);
    Window* top = topLevelOf(windowOf(client));
    INT result =
        DialogBoxIndirectParam(0, block, top ? top->handle : HWND(0), selectWindowProc, paramFromPointer(&run));
    GlobalFree(block);
    // The chosen window may have gone while the dialog was up.
    if (result != IDOK || !isListedChild(client, run.chosen))
        return;
    SendMessage(client, WM_MDIACTIVATE, run.chosen, 0);
    if (IsIconic(run.chosen))
        SendMessage(client, WM_MDIRESTORE, run.chosen, 0);
}

} // namespace user
