/*
 * Turns a parsed dialog template into a window with its controls. The resource and pointer entry
 * points both reduce their input to bytes, which are parsed and handed to
 * createDialogFromTemplate. That function makes the font, derives the base units from it, creates
 * the hidden window, attaches the dialog state, adds the controls, sends WM_INITDIALOG and finally
 * shows the dialog. Program code can run at each message, so window and state are checked again
 * after it.
 */
#include "platform/os/user/dialog/DialogBuilder.h"

#include <algorithm>

#include "platform/os/api/dialogtemplate.h"
#include "platform/os/api/gdi.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/dialog/DialogInit.h"
#include "platform/os/user/dialog/DialogState.h"
#include "platform/os/user/dialog/MemoryBlock.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// Dialog fonts are made at the screen's 96 pixels per inch. The platform
// made a dialog's template font bold.
HFONT createTemplateFont(const DialogTemplate& t) {
    // A negative height asks for character height without internal leading. MulDiv rounds: 8
    // points give 8 * 96 / 72 = 10.67, so the height is -11.
    INT height = INT(-MulDiv(INT(t.pointSize), 96, 72));
    return CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, t.faceName.c_str());
}

// Position and size are converted each on its own, as MapDialogRect does.
RECT dialogUnitsToPixels(INT x, INT y, INT cx, INT cy, INT baseX, INT baseY) {
    // Horizontal units are quarters of baseX, vertical ones eighths of baseY. With baseX 6, x 1
    // and cx 1 each round from 1.5 to 2, so right is 4; converting the edge 2 directly would give
    // 3.
    INT left = MulDiv(x, baseX, 4), top = MulDiv(y, baseY, 8);
    return RECT{left, top, INT(left + MulDiv(cx, baseX, 4)), INT(top + MulDiv(cy, baseY, 8))};
}

// The template gives the client area; the window is that plus its frame,
// placed relative to the owner's client area (screen with DS_ABSALIGN) and
// kept on the screen.
RECT dialogWindowRect(const DialogTemplate& t, DWORD style, DWORD exStyle, HMENU menu, HWND owner, INT baseX,
                      INT baseY) {
    RECT r = dialogUnitsToPixels(t.x, t.y, t.cx, t.cy, baseX, baseY);
    AdjustWindowRectEx(&r, style, menu ? TRUE : FALSE, exStyle);
    // A child dialog stays relative to its parent's client area, so neither the owner offset nor
    // the screen limits apply.
    if (style & WS_CHILD)
        return r;
    if (owner && !(t.style & DS_ABSALIGN)) {
        POINT origin{0, 0};
        ClientToScreen(owner, &origin);
        OffsetRect(&r, origin.x, origin.y);
    }
    INT screenW = INT(GetSystemMetrics(SM_CXSCREEN)), screenH = INT(GetSystemMetrics(SM_CYSCREEN));
    INT dx = 0, dy = 0;
    // The left edge is tested last and wins when the dialog is too wide. On a 640 pixel screen,
    // left 100 and right 800 first give dx -160; left would become -60, so dx becomes -100 and the
    // dialog starts at 0. The vertical pass works alike.
    if (r.right > screenW)
        dx = INT(screenW - r.right);
    if (r.left + dx < 0)
        dx = INT(-r.left);
    if (r.bottom > screenH)
        dy = INT(screenH - r.bottom);
    if (r.top + dy < 0)
        dy = INT(-r.top);
    OffsetRect(&r, dx, dy);
    return r;
}

// The dialog's state, looked up again after each message sent: the
// dialog may be gone by then. nullptr when it is.
DialogState* liveState(HWND dialog) { return IsWindow(dialog) ? findDialogState(dialog) : nullptr; }

// Creates the controls in template order, and returns false when one can't be created or the
// dialog disappears meanwhile. Destroying what is left is up to the caller.
bool createControls(HWND dialog, HINSTANCE instance, const DialogTemplate& t) {
    for (const DialogItemTemplate& item : t.items) {
        DialogState* s = liveState(dialog);
        if (!s)
            return false;
        RECT r = dialogUnitsToPixels(item.x, item.y, item.cx, item.cy, s->baseX, s->baseY);
        // Creation data reaches the control through its CREATESTRUCT.
        void* data = item.creationData.empty() ? nullptr : const_cast<uint8_t*>(item.creationData.data());
        HWND control = CreateWindowEx(WS_EX_NOPARENTNOTIFY, item.className.c_str(), item.text.c_str(),
                                      DWORD(item.style | WS_CHILD), r.left, r.top, INT(r.right - r.left),
                                      INT(r.bottom - r.top), dialog, HMENU(item.id), instance, data);
        if (!control || !(s = liveState(dialog)))
            return false;
        if (HFONT font = s->font) {
            SendMessage(control, WM_SETFONT, font, FALSE);
            if (!(s = liveState(dialog)))
                return false;
        }
        // The first control that reports itself as default push button supplies the default id;
        // once an id is set, later controls aren't asked.
        if (s->defaultId)
            continue;
        bool isDefault = SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON;
        if (!(s = liveState(dialog)))
            return false;
        // The id is tested again because code run by the message may have set one through
        // DM_SETDEFID.
        if (isDefault && !s->defaultId)
            s->defaultId = item.id;
    }
    return true;
}

} // namespace

// Climbs from a child window to the first ancestor without WS_CHILD, as a child can't own a
// dialog. A null parent gives 0.
HWND dialogOwnerFor(HWND parent) {
    HWND owner = parent;
    while (owner && (GetWindowLong(owner, GWL_STYLE) & WS_CHILD))
        owner = GetParent(owner);
    return owner;
}

HWND createDialogFromTemplate(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM param,
                              bool modal, LPCSTR resourceName) {
    HFONT font = 0;
    if (t.hasFont) {
        font = createTemplateFont(t);
        if (!font)
            return 0;
    }
    INT baseX = 0, baseY = 0;
    fontBaseUnits(font, baseX, baseY);

    // The window stays hidden until its controls exist and WM_INITDIALOG has been answered; the
    // template's own WS_VISIBLE bit is consulted again at the end.
    DWORD style = t.style & ~DWORD(WS_VISIBLE);
    DWORD exStyle = (t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
    HMENU menu = 0;
    // For a child window the menu argument of CreateWindowEx means the child id, so no menu is
    // loaded. A nonzero menuId takes precedence over the name.
    if (!t.menuName.empty() && !(style & WS_CHILD))
        menu = t.menuId ? LoadMenu(instance, MAKEINTRESOURCE(t.menuId)) : LoadMenu(instance, t.menuName.c_str());
    RECT r = dialogWindowRect(t, style, exStyle, menu, owner, baseX, baseY);
    const char* className = t.className.empty() ? kDialogClass : t.className.c_str();
    HWND dialog = CreateWindowEx(exStyle, className, t.caption.c_str(), style, r.left, r.top, INT(r.right - r.left),
                                 INT(r.bottom - r.top), owner, menu, instance, nullptr);
    // Without a window, nothing else has taken over the menu and the font, so both are released
    // here.
    if (!dialog) {
        if (menu)
            DestroyMenu(menu);
        if (font)
            DeleteObject(font);
        return 0;
    }
    // Whatever DefDlgProc noted during creation starts over from the template.
    DialogState* s = newDialogState(dialog);
    // Installed after creation, so the dialog procedure doesn't see messages such as WM_CREATE;
    // WM_SETFONT below is the first one sent from here.
    SetWindowLong(dialog, DWL_DLGPROC, paramFromFunction(proc));
    s->font = font;
    // From here the state is marked as the font's owner, so the later failure paths destroy the
    // window and don't delete the font themselves.
    s->ownsFont = font != 0;
    s->baseX = baseX;
    s->baseY = baseY;
    s->modal = modal;
    if (font)
        SendMessage(dialog, WM_SETFONT, font, FALSE);
    if (!createControls(dialog, instance, t)) {
        if (IsWindow(dialog))
            DestroyWindow(dialog);
        return 0;
    }
    applyDialogInitResource(dialog, instance, resourceName);
    if (!IsWindow(dialog))
        return 0;
    HWND first = GetNextDlgTabItem(dialog, 0, FALSE);
    // A nonzero answer asks for the focus to go to the first tab stop; zero means that the
    // procedure has placed it. The control may have been destroyed during the message.
    if (SendMessage(dialog, WM_INITDIALOG, first, param) && first && IsWindow(first))
        setDialogFocus(dialog, first);
    if (!IsWindow(dialog))
        return 0;
    s = findDialogState(dialog);
    // A modal dialog is shown even if its template lacks WS_VISIBLE. One that called EndDialog
    // during initialisation stays hidden, but its handle is still returned.
    if (s && !s->ended && ((t.style & WS_VISIBLE) || modal)) {
        ShowWindow(dialog, SW_SHOWNORMAL);
        UpdateWindow(dialog);
    }
    return dialog;
}

// Returns 0 when the bytes don't parse. The parsed template has to live only for this call.
HWND createDialogFromBytes(HINSTANCE instance, const uint8_t* data, size_t size, HWND owner, DLGPROC proc, LPARAM param,
                           bool modal, LPCSTR resourceName) {
    auto t = parseDialogTemplate(data, size);
    if (!t)
        return 0;
    return createDialogFromTemplate(instance, *t, owner, proc, param, modal, resourceName);
}

} // namespace user

namespace {

// Creates a modeless dialog. The resource name is passed along so that the dialog's initialisation
// resource can be looked up too.
HWND createFromResource(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param) {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    if (!kernel::resourceBytes(instance, name, RT_DIALOG, data, size))
        return 0;
    return user::createDialogFromBytes(instance, data, size, parent, proc, param, false, name);
}

// A bare pointer carries no length, so the end of its memory block serves as the parser's limit;
// if that can't be determined, no dialog is created.
HWND createFromPointer(HINSTANCE instance, const void* tmpl, HWND parent, DLGPROC proc, LPARAM param) {
    size_t size = 0;
    if (!user::bytesToEndOfBlock(tmpl, size))
        return 0;
    return user::createDialogFromBytes(instance, static_cast<const uint8_t*>(tmpl), size, parent, proc, param, false);
}

} // namespace

HWND CreateDialog(HINSTANCE hInstance, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc) {
    return createFromResource(hInstance, lpszTemplate, hwndOwner, dlgprc, 0);
}

// lParamInit arrives as the lParam of WM_INITDIALOG; the variants without it send 0.
HWND CreateDialogParam(HINSTANCE hInstance, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc, LPARAM lParamInit) {
    return createFromResource(hInstance, lpszTemplate, hwndOwner, dlgprc, lParamInit);
}

HWND CreateDialogIndirect(HINSTANCE hInstance, const void* lpvDlgTmp, HWND hwndOwner, DLGPROC dlgprc) {
    return createFromPointer(hInstance, lpvDlgTmp, hwndOwner, dlgprc, 0);
}

HWND CreateDialogIndirectParam(HINSTANCE hInstance, const void* lpvDlgTmp, HWND hwndOwner, DLGPROC dlgprc,
                               LPARAM lParamInit) {
    return createFromPointer(hInstance, lpvDlgTmp, hwndOwner, dlgprc, lParamInit);
}
