// The "button" class: push buttons, check boxes, radio buttons and group
// boxes, drawn in the platform's look, and buttons drawn by their parent
// (BS_OWNERDRAW) through WM_DRAWITEM.
#include "platform/os/user/controls/button/Button.h"

#include <string>

#include "platform/os/api/gdi.h"
#include "platform/os/user/controls/ControlColors.h"
#include "platform/os/user/dialog/DialogState.h"
#include "platform/os/user/look/LookPainter.h"
#include "platform/os/user/paint/PaintInPaintDC.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowText.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// Turns mouse, key, focus and BM_ messages into changes of one ButtonState per window, and draws
// the control from that state. The setters redraw at once when a value really changes, while new
// text or a new font waits for WM_PAINT. A mouse press or the Space key ends in clickButton, which
// updates the check of the automatic kinds and then sends BN_CLICKED to the parent. The parent's
// handlers run inside these calls and may destroy the window, which is why the setters take the
// handle and look the state up themselves.
struct ButtonState {
    // 0 is unchecked, 1 checked and 2 the third state, which setChecked is asked for only on the
    // two 3STATE kinds.
    UINT check = 0;
    // The pressed look alone. It goes off while a held mouse is dragged outside the button,
    // although tracking stays on.
    bool pushed = false;
    bool focused = false;
    bool tracking = false; // the mouse holds the button down
    // Set by Space going down here, so that a key-up whose key-down went to another window does
    // not click.
    bool spaceDown = false;
    // The font from WM_SETFONT; 0 makes paint use SYSTEM_FONT.
    HFONT font = 0;
};

// The button's state, made on first use; nullptr once the window is gone.
ButtonState* stateOf(HWND hwnd) { return windowState<ButtonState>(hwnd); }

constexpr INT kBoxSize = LookPainter::kCheckBoxSize;
constexpr INT kBoxTextGap = 4;

DWORD styleOf(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)); }

bool isPush(UINT kind) { return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON; }
bool isCheckBox(UINT kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}
bool isRadio(UINT kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }
// Kinds whose parent gets BN_DOUBLECLICKED; on the rest a second click is handled as a new press.
bool reportsDoubleClicks(UINT kind) { return isRadio(kind) || kind == BS_OWNERDRAW || kind == BS_USERBUTTON; }

// The text with its '&' underline, and the focus frame one pixel around it.
void drawLabel(HDC dc, HWND hwnd, RECT area, UINT format, bool focused, COLORREF ink) {
    std::string text = windowText(hwnd);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ink);
    RECT measured = area;
    // DT_CALCRECT only measures. The text is then placed by hand, because the focus frame needs
    // the exact rectangle the text covers.
    DrawText(dc, text.c_str(), INT(text.size()), &measured, DT_SINGLELINE | DT_CALCRECT);
    INT w = INT(measured.right - measured.left), h = INT(measured.bottom - measured.top);
    RECT placed;
    // For example, an area from 10 to 110 and a text 40 wide give 10 + (100 - 40) / 2 = 40.
    // Without DT_CENTER the text starts at the area's left edge.
    placed.left = (format & DT_CENTER) ? INT(area.left + (area.right - area.left - w) / 2) : area.left;
    placed.top = INT(area.top + (area.bottom - area.top - h) / 2);
    placed.right = INT(placed.left + w);
    placed.bottom = INT(placed.top + h);
    DrawText(dc, text.c_str(), INT(text.size()), &placed, DT_SINGLELINE | DT_LEFT | DT_TOP);
    if (focused && !text.empty()) {
        RECT frame = placed;
        InflateRect(&frame, 1, 1);
        // The frame is one pixel larger than the text on each side, so it is cut back to the area
        // where the text fills it.
        IntersectRect(&frame, &frame, &area);
        LookPainter(dc).focusFrame(frame);
    }
}

// A push button: the face in the platform's look, and the text that moves
// when pressed.
void paintPushButton(HWND hwnd, HDC dc, const ButtonState& s, bool isDefault) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(dc, &rc, controlColorBrush(hwnd, dc, CTLCOLOR_BTN));
    RECT label;
    // label has no value until pushButton sets it, so it must not be read when the call returns
    // false.
    if (!LookPainter(dc).pushButton(rc, isDefault, s.pushed, label))
        return;
    COLORREF ink = GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    drawLabel(dc, hwnd, label, DT_CENTER, s.focused, ink);
}

// Both kinds share this layout: a square of kBoxSize centred in the height, and the text in what
// remains of the width beside it. BS_LEFTTEXT swaps the two sides.
void paintCheckOrRadio(HWND hwnd, HDC dc, const ButtonState& s, bool radio) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(dc, &rc, controlColorBrush(hwnd, dc, CTLCOLOR_BTN));
    bool leftText = styleOf(hwnd) & BS_LEFTTEXT;
    // A client area 6 pixels higher than the box leaves 3 above it and 3 below.
    INT top = INT(rc.top + (rc.bottom - rc.top - kBoxSize) / 2);
    INT boxLeft = leftText ? INT(rc.right - kBoxSize) : rc.left;
    RECT box{boxLeft, top, INT(boxLeft + kBoxSize), INT(top + kBoxSize)};
    // A radio button is either on or off, but a check box gets the whole value, since 2 has a look
    // of its own.
    if (radio)
        LookPainter(dc).radioButton(box, s.check != 0, s.pushed);
    else
        LookPainter(dc).checkBox(box, s.check, s.pushed);
    RECT textArea = rc;
    if (leftText)
        textArea.right = INT(boxLeft - kBoxTextGap);
    else
        textArea.left = INT(rc.left + kBoxSize + kBoxTextGap);
    // Enabled text keeps the colour the DC holds after controlColorBrush, where the parent may
    // have chosen one. Disabled text is grey whatever the parent chose.
    COLORREF ink = IsWindowEnabled(hwnd) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    drawLabel(dc, hwnd, textArea, DT_LEFT, s.focused, ink);
}

// Fills only the strip behind the label and not the whole client area, because the controls it
// frames lie inside that area and would be painted over.
void paintGroupBox(HWND hwnd, HDC dc) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    HBRUSH back = controlColorBrush(hwnd, dc, CTLCOLOR_BTN);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // The top line runs through the middle of the label: with a tmHeight of 16 it lies 8 pixels
    // below the top.
    INT lineY = INT(rc.top + tm.tmHeight / 2);
    LookPainter(dc).frame(RECT{rc.left, lineY, rc.right, rc.bottom}, COLOR_WINDOWFRAME);
    std::string text = windowText(hwnd);
    if (text.empty())
        return;
    RECT label{INT(rc.left + 8), rc.top, rc.right, INT(rc.top + tm.tmHeight)};
    DrawText(dc, text.c_str(), INT(text.size()), &label, DT_SINGLELINE | DT_CALCRECT);
    // The strip is widened by 2 pixels on each side to leave a gap in the frame line around the
    // text, then narrowed again so that the text still starts 8 pixels in.
    InflateRect(&label, 2, 0);
    FillRect(dc, &label, back);
    InflateRect(&label, -2, 0);
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(hwnd))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, text.c_str(), INT(text.size()), &label, DT_SINGLELINE | DT_LEFT);
}

// The parent draws the button: all of it, or the change of the pressed
// look (ODA_SELECT) or of the focus (ODA_FOCUS), with the state after it.
void drawByOwner(HWND hwnd, HDC dc, UINT action, const ButtonState& s) {
    HWND parent = GetParent(hwnd);
    if (!parent)
        return;
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = GetWindowWord(hwnd, GWW_ID);
    item.itemAction = action;
    // The flags combine: a pressed button with the focus, enabled, gives ODS_SELECTED | ODS_FOCUS.
    item.itemState =
        UINT((s.pushed ? ODS_SELECTED : 0) | (s.focused ? ODS_FOCUS : 0) | (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED));
    item.hwndItem = hwnd;
    item.hDC = dc;
    GetClientRect(hwnd, &item.rcItem);
    // SendMessage returns only after the parent has handled the message, so item can live on the
    // stack.
    SendMessage(parent, WM_DRAWITEM, item.CtlID, paramFromPointer(&item));
}

void paint(HWND hwnd, HDC dc, UINT ownerAction) {
    // A copy: asking the parent for colours may change or end the button.
    ButtonState* current = stateOf(hwnd);
    const ButtonState s = current ? *current : ButtonState{};
    // The font goes in before the kind is chosen, since the painters measure text with whatever
    // the DC holds. The old one goes back before the caller releases the DC.
    HGDIOBJ oldFont = SelectObject(dc, s.font ? HGDIOBJ(s.font) : GetStockObject(SYSTEM_FONT));
    UINT kind = buttonKind(hwnd);
    if (kind == BS_OWNERDRAW)
        drawByOwner(hwnd, dc, ownerAction, s);
    else if (isPush(kind))
        paintPushButton(hwnd, dc, s, kind == BS_DEFPUSHBUTTON);
    else if (isCheckBox(kind))
        paintCheckOrRadio(hwnd, dc, s, false);
    else if (isRadio(kind))
        paintCheckOrRadio(hwnd, dc, s, true);
    else if (kind == BS_GROUPBOX)
        paintGroupBox(hwnd, dc);
    SelectObject(dc, oldFont);
}

void paintAll(HWND hwnd, HDC dc) { paint(hwnd, dc, ODA_DRAWENTIRE); }

// Draws the button again at once; an owner-drawn one is asked to draw the
// change that ownerAction names.
void redraw(HWND hwnd, UINT ownerAction = ODA_DRAWENTIRE) {
    // Nothing is lost for a hidden button: the state is already stored, and the next WM_PAINT
    // draws from it.
    if (!IsWindowVisible(hwnd))
        return;
    HDC dc = GetDC(hwnd);
    paint(hwnd, dc, ownerAction);
    ReleaseDC(hwnd, dc);
}

// Stores the check and redraws if it changed, without telling the parent. The tab stop of a radio
// button is set even when the check stays the same.
void setChecked(HWND hwnd, UINT check) {
    UINT kind = buttonKind(hwnd);
    if (isRadio(kind)) {
        // A checked radio button is the one Tab stops at in its group.
        DWORD style = styleOf(hwnd);
        SetWindowLong(hwnd, GWL_STYLE, LONG(check ? (style | WS_TABSTOP) : (style & ~DWORD(WS_TABSTOP))));
    }
    ButtonState* s = stateOf(hwnd);
    if (s && s->check != check) {
        s->check = check;
        redraw(hwnd);
    }
}

void setPushed(HWND hwnd, bool pushed) {
    ButtonState* s = stateOf(hwnd);
    if (s && s->pushed != pushed) {
        s->pushed = pushed;
        redraw(hwnd, ODA_SELECT);
    }
}

// Checks hwnd and unchecks the other radio buttons of its group, which
// runs from the last WS_GROUP control at or before it to the next one.
void checkInGroup(HWND hwnd) {
    // With the siblings A (WS_GROUP), B, C and D (WS_GROUP), checking B walks back to A, then
    // visits A, B and C and stops at D.
    HWND parent = GetParent(hwnd);
    if (!parent)
        return;
    HWND first = hwnd;
    while (!(styleOf(first) & WS_GROUP)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous)
            break;
        first = previous;
    }
    for (HWND c = first; c; c = GetWindow(c, GW_HWNDNEXT)) {
        // The first control usually carries WS_GROUP itself, so it must not end the loop.
        if (c != first && (styleOf(c) & WS_GROUP))
            break;
        // The others are asked by message and not through ButtonState, so a control of another
        // class that answers as a radio button takes part too. They are unchecked before hwnd is
        // checked, which keeps two from showing as checked at once.
        if (c != hwnd && (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) && SendMessage(c, BM_GETCHECK, 0, 0))
            SendMessage(c, BM_SETCHECK, 0, 0);
    }
    setChecked(hwnd, 1);
}

void notifyParent(HWND hwnd, WORD code) {
    if (HWND parent = GetParent(hwnd))
        SendMessage(parent, WM_COMMAND, WPARAM(GetWindowWord(hwnd, GWW_ID)), MAKELPARAM(hwnd, code));
}

// Tells the dialog code what the control is. checkInGroup also relies on the DLGC_RADIOBUTTON bit
// to find the members of a group.
UINT dialogCodeOf(HWND hwnd) {
    UINT kind = buttonKind(hwnd);
    if (kind == BS_DEFPUSHBUTTON)
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (kind == BS_PUSHBUTTON)
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (isRadio(kind))
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (kind == BS_GROUPBOX)
        return DLGC_STATIC;
    return DLGC_BUTTON;
}

// Ends a press by the mouse. click is true when the mouse button came up, and false when the press
// was broken off by loss of focus or WM_CANCELMODE.
void endMousePress(HWND hwnd, bool click) {
    ButtonState* s = stateOf(hwnd);
    if (!s)
        return;
    // Cleared before the capture is released, so that a message arriving during the calls below
    // finds no press left to end.
    s->tracking = false;
    // Kept because setPushed clears it. It is false when the mouse was let go outside the button,
    // and then there is no click.
    bool wasPushed = s->pushed;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    setPushed(hwnd, false);
    // The click comes last, as the parent's answer to it may destroy the button; s is not used
    // after it.
    if (click && wasPushed)
        clickButton(hwnd);
}

} // namespace

LRESULT buttonWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The state is made with the window's first message here, which then goes on to DefWindowProc
    // like other unhandled ones.
    if (msg == WM_NCCREATE)
        newWindowState<ButtonState>(hwnd);
    ButtonState* s = stateOf(hwnd);
    if (!s)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_PAINT:
        return user::paintInPaintDC(hwnd, paintAll);
    case WM_ERASEBKGND:
        // Reports the background as erased, which leaves it to the painters and avoids a flash
        // between erasing and drawing.
        return 1;
    case WM_NCHITTEST:
        // A group box lets the mouse through to the controls it frames.
        if (buttonKind(hwnd) == BS_GROUPBOX)
            return HTTRANSPARENT;
        break;
    case WM_GETDLGCODE:
        return dialogCodeOf(hwnd);
    case WM_SETFONT:
        s->font = HFONT(wParam);
        if (lParam)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return s->font;
    case WM_LBUTTONDBLCLK:
        // The second click of a double click on a radio or owner-drawn
        // button says so; on the other kinds it presses again.
        if (reportsDoubleClicks(buttonKind(hwnd))) {
            notifyParent(hwnd, BN_DOUBLECLICKED);
            return 0;
        }
        [[fallthrough]];
    case WM_LBUTTONDOWN:
        if (buttonKind(hwnd) == BS_GROUPBOX)
            return 0;
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        // Losing or taking the focus may have destroyed the button.
        if (!(s = stateOf(hwnd)))
            return 0;
        SetCapture(hwnd);
        s->tracking = true;
        setPushed(hwnd, true);
        return 0;
    case WM_MOUSEMOVE:
        if (s->tracking) {
            RECT rc;
            GetClientRect(hwnd, &rc);
            // Dragging out of the button raises it and dragging back presses it again; tracking is
            // untouched, so the release still ends the press.
            setPushed(hwnd, PtInRect(&rc, POINT{INT(LOWORD(lParam)), INT(HIWORD(lParam))}));
        }
        return 0;
    case WM_LBUTTONUP:
        if (s->tracking)
            endMousePress(hwnd, true);
        return 0;
    case WM_KEYDOWN:
        // Space is ignored while the mouse holds the button, so the two presses cannot overlap. A
        // repeated key-down changes nothing, as setPushed skips an equal value.
        if (wParam == VK_SPACE && buttonKind(hwnd) != BS_GROUPBOX && !s->tracking) {
            s->spaceDown = true;
            setPushed(hwnd, true);
            return 0;
        }
        break;
    case WM_KEYUP:
        if (wParam == VK_SPACE && s->spaceDown) {
            s->spaceDown = false;
            setPushed(hwnd, false);
            clickButton(hwnd);
            return 0;
        }
        break;
    case WM_CHAR:
        // The press was handled as WM_KEYDOWN and WM_KEYUP, so the character it also produces is
        // swallowed here.
        if (wParam == ' ')
            return 0;
        break;
    case WM_SETFOCUS:
        s->focused = true;
        redraw(hwnd, ODA_FOCUS);
        if (HWND parent = GetParent(hwnd); isDialogWindow(parent))
            syncDefaultButton(parent, hwnd);
        return 0;
    case WM_KILLFOCUS:
        // Loss of focus cancels a press by key or mouse without a click. With spaceDown cleared, a
        // later key-up does nothing.
        s->focused = false;
        s->spaceDown = false;
        if (s->tracking)
            endMousePress(hwnd, false);
        else
            setPushed(hwnd, false);
        redraw(hwnd, ODA_FOCUS);
        return 0;
    case WM_CANCELMODE:
        if (s->tracking)
            endMousePress(hwnd, false);
        return 0;
    case WM_ENABLE:
        redraw(hwnd);
        return 0;
    case WM_SETTEXT: {
        // DefWindowProc stores the text first; the repaint then reads the new one through
        // windowText.
        LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    case BM_GETCHECK:
        return s->check;
    case BM_SETCHECK: {
        UINT kind = buttonKind(hwnd);
        // The value is brought into the kind's range: 5 becomes 2 on a 3STATE kind and 1 on the
        // others. Push buttons and group boxes ignore the message.
        if (isCheckBox(kind) || isRadio(kind))
            setChecked(hwnd, (kind == BS_3STATE || kind == BS_AUTO3STATE) ? UINT(wParam > 2 ? 2 : wParam)
                                                                          : UINT(wParam ? 1 : 0));
        return 0;
    }
    case BM_GETSTATE:
        return LRESULT(s->check | (s->pushed ? BST_PUSHED : 0) | (s->focused ? BST_FOCUS : 0));
    case BM_SETSTATE:
        setPushed(hwnd, wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        // The kind lives in the low four bits of the style. Only these are replaced, so flags such
        // as BS_LEFTTEXT and WS_TABSTOP survive.
        DWORD style = (styleOf(hwnd) & ~DWORD(0x0F)) | (DWORD(wParam) & 0x0F);
        SetWindowLong(hwnd, GWL_STYLE, LONG(style));
        if (lParam)
            redraw(hwnd);
        return 0;
    }
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

UINT buttonKind(HWND button) {
    // A longer class name is cut to 15 characters, which still cannot equal the short
    // kButtonClass. Only ASCII letters are lowered for the comparison.
    char name[16] = {};
    GetClassName(button, name, sizeof name);
    std::string cls = name;
    for (char& c : cls)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (cls != kButtonClass)
        return 0xFFFF;
    return UINT(styleOf(button) & 0x0F);
}

std::string dumpButton(HWND button, int depth) {
    const UINT kind = buttonKind(button);
    const ButtonState* s = findWindowState<ButtonState>(button);
    if (!s || !(isCheckBox(kind) || isRadio(kind)))
        return {};
    const char* check = s->check == BST_CHECKED         ? "checked"
                        : s->check == BST_INDETERMINATE ? "indeterminate"
                                                        : "unchecked";
    // Two spaces for each level: a depth of 2 indents the line by four.
    return std::string(size_t(depth) * 2, ' ') + "check=" + check + "\n";
}

void clickButton(HWND button) {
    UINT kind = buttonKind(button);
    // Group boxes and windows that are no buttons are never clicked, and get
    // no button state.
    if (kind == BS_GROUPBOX || kind == 0xFFFF)
        return;
    ButtonState* s = stateOf(button);
    if (!s)
        return;
    switch (kind) {
    case BS_AUTOCHECKBOX:
        setChecked(button, s->check ? 0 : 1);
        break;
    case BS_AUTO3STATE:
        // Steps 0, 1, 2 and back to 0.
        setChecked(button, UINT((s->check + 1) % 3));
        break;
    case BS_AUTORADIOBUTTON:
        checkInGroup(button);
        break;
    default:
        break;
    }
    // Sent after the check has changed, so a parent that asks BM_GETCHECK in its handler gets the
    // new value. The kinds that are not automatic only notify, and the parent sets their check
    // itself.
    notifyParent(button, BN_CLICKED);
}

} // namespace user
