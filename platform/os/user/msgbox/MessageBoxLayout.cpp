/*
 * Turns an MB_ style, a text and a caption into a dialog template for a message box. The style is
 * split by masks into a button set, a default button and an icon, and MessageBox.cpp calls the
 * same helpers while the box runs, so template and behaviour agree. The layout measures text in
 * the system font, adds everything up in pixels from the top margin down to the button row, and
 * converts each measure to dialog units only when it is stored in the template.
 */
#include "platform/os/user/msgbox/MessageBoxLayout.h"

#include <algorithm>

#include "platform/os/api/gdi.h"
#include "platform/os/windows.h"

namespace user {

// The order matters twice: layoutMessageBox places the buttons left to right in it, and the
// default button is an index into it.
std::vector<MessageBoxButton> messageBoxButtons(UINT style) {
    switch (style & MB_TYPEMASK) {
    case MB_OK:
        return {{IDOK, "OK"}};
    case MB_OKCANCEL:
        return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default:
        return {};
    }
}

int messageBoxDefaultIndex(UINT style, size_t buttonCount) {
    // The default button is a number in bits 8 and up: MB_DEFBUTTON2 is 0x100 and gives index 1.
    // MB_DEFBUTTON3 on a Yes/No box gives 2, which is not below the count of 2, so Yes at index 0
    // is used.
    int index = int((style & MB_DEFMASK) >> 8);
    return index < int(buttonCount) ? index : 0;
}

LPCSTR messageBoxIcon(UINT style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
        return IDI_HAND;
    case MB_ICONQUESTION:
        return IDI_QUESTION;
    case MB_ICONEXCLAMATION:
        return IDI_EXCLAMATION;
    case MB_ICONASTERISK:
        return IDI_ASTERISK;
    default:
        return nullptr;
    }
}

namespace {

// The dialog base units in pixels: baseX pixels make 4 horizontal units and baseY pixels make 8
// vertical ones.
struct Metrics {
    INT baseX, baseY;
};

// Pixels to dialog units, rounded up so that nothing measured gets cut.
INT toUnitsX(INT px, const Metrics& m) { return INT((px * 4 + m.baseX - 1) / m.baseX); }
// With baseY 16, 17 pixels give (136 + 15) / 16 = 9 units, which is 18 pixels; rounding down would
// give 8 units and cut a row.
INT toUnitsY(INT px, const Metrics& m) { return INT((px * 8 + m.baseY - 1) / m.baseY); }

// DT_CALCRECT only computes the rectangle and draws nothing. DT_NOPREFIX must match the
// SS_NOPREFIX of the text control, or an ampersand would be measured differently from how it is
// shown.
SIZE measureText(const std::string& text, INT maxWidth) {
    HDC dc = GetDC(0);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    RECT r{0, 0, maxWidth, 0};
    DrawText(dc, text.c_str(), INT(text.size()), &r, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    return SIZE{INT(r.right - r.left), INT(r.bottom - r.top)};
}

// The huge width limit keeps each label on one line. The ampersand of a label such as "&Yes" is
// measured as a character too, which errs on the wide side.
INT widestLabel(const std::vector<MessageBoxButton>& buttons) {
    INT widest = 0;
    for (const auto& b : buttons)
        widest = std::max(widest, measureText(b.label, 0x7FFF).cx);
    return widest;
}

} // namespace

DialogTemplate layoutMessageBox(const std::string& text, const std::string& caption, UINT style) {
    DWORD units = GetDialogBaseUnits();
    Metrics m{INT(LOWORD(units)), INT(HIWORD(units))};
    std::vector<MessageBoxButton> buttons = messageBoxButtons(style);
    bool hasIcon = messageBoxIcon(style) != nullptr;

    // All measures in pixels first; the template gets them in dialog units.
    INT screenW = INT(GetSystemMetrics(SM_CXSCREEN)), screenH = INT(GetSystemMetrics(SM_CYSCREEN));
    INT iconW = INT(GetSystemMetrics(SM_CXICON)), iconH = INT(GetSystemMetrics(SM_CYICON));
    INT marginX = INT(m.baseX * 2), marginY = INT(m.baseY / 2 + 4);
    // With baseX 8 the margin is 16, so the text starts at 16 + 32 + 16 = 64 beside a 32-pixel
    // icon and at 16 without one.
    INT textLeft = INT(marginX + (hasIcon ? iconW + marginX : 0));
    SIZE textSize = measureText(text, INT(screenW * 5 / 8));
    // The taller of icon and text sets the height, and the other is centred against it: a 16-pixel
    // line beside a 32-pixel icon starts 8 pixels below the margin.
    INT contentH = std::max(textSize.cy, hasIcon ? iconH : INT(0));
    INT textTop = INT(marginY + (contentH - textSize.cy) / 2);

    // All buttons share the width of the widest label plus padding, but never less than eight base
    // units.
    INT buttonW = std::max(INT(widestLabel(buttons) + 2 * m.baseX), INT(m.baseX * 8));
    INT buttonH = INT(m.baseY * 14 / 8);
    INT gap = INT(m.baseX * 2);
    // Three buttons of 64 with gaps of 16 take 192 + 32 = 224 pixels. The check for an empty list
    // is needed because size() - 1 is unsigned and would wrap.
    INT rowW = INT(buttons.size() * buttonW + (buttons.empty() ? 0 : (buttons.size() - 1) * gap));
    INT clientW = std::max(INT(textLeft + textSize.cx + marginX), INT(rowW + 2 * marginX));
    INT rowTop = INT(marginY + contentH + marginY);
    INT clientH = INT(rowTop + buttonH + marginY);

    DialogTemplate t;
    // DS_ABSALIGN makes the position below count from the screen's corner and not from the owner
    // window.
    t.style =
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_ABSALIGN | ((style & MB_SYSTEMMODAL) ? DS_SYSMODAL : 0);
    t.caption = caption;
    t.cx = toUnitsX(clientW, m);
    t.cy = toUnitsY(clientH, m);
    // Centred on the screen; the frame is left out, as it is small.
    t.x = toUnitsX(INT(std::max(0, (screenW - clientW) / 2)), m);
    // A box taller than the screen starts at the top edge, so its caption stays in view.
    t.y = toUnitsY(INT(std::max(0, (screenH - clientH) / 2)), m);
    if (hasIcon) {
        DialogItemTemplate icon;
        icon.x = toUnitsX(marginX, m);
        icon.y = toUnitsY(INT(marginY + (contentH - iconH) / 2), m);
        icon.cx = toUnitsX(iconW, m);
        icon.cy = toUnitsY(iconH, m);
        icon.id = kMessageBoxIconId;
        icon.style = WS_CHILD | WS_VISIBLE | SS_ICON;
        icon.className = "static";
        t.items.push_back(icon);
    }
    DialogItemTemplate label;
    label.x = toUnitsX(textLeft, m);
    label.y = toUnitsY(textTop, m);
    label.cx = toUnitsX(textSize.cx, m);
    label.cy = toUnitsY(textSize.cy, m);
    label.id = kMessageBoxTextId;
    label.style = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX;
    label.className = "static";
    t.items.push_back(label);

    int defaultIndex = messageBoxDefaultIndex(style, buttons.size());
    INT x = INT((clientW - rowW) / 2);
    for (size_t i = 0; i < buttons.size(); ++i) {
        DialogItemTemplate b;
        b.x = toUnitsX(x, m);
        b.y = toUnitsY(rowTop, m);
        b.cx = toUnitsX(buttonW, m);
        b.cy = toUnitsY(buttonH, m);
        b.id = buttons[i].id;
        // WS_GROUP on the first button only makes the row a single group, through which the arrow
        // keys move.
        b.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) |
                  (int(i) == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        b.className = "button";
        b.text = buttons[i].label;
        t.items.push_back(b);
        // The position advances in pixels and is converted afresh for each button, so rounding
        // does not add up along the row.
        x = INT(x + buttonW + gap);
    }
    return t;
}

} // namespace user
