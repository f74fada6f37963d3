// The system colours, with the platform's default scheme.
#include "platform/os/user/metrics/SystemColors.h"

#include "platform/os/gdi/gdi.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/user.h"

namespace user {

namespace {
constexpr int colorCount = COLOR_ENDCOLORS + 1;

// The default colour scheme of the platform's VGA display.
constexpr COLORREF defaultColors[colorCount] = {
    RGB(192, 192, 192), // COLOR_SCROLLBAR
    RGB(192, 192, 192), // COLOR_BACKGROUND
    RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
    RGB(255, 255, 255), // COLOR_INACTIVECAPTION
    RGB(255, 255, 255), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(192, 192, 192), // COLOR_ACTIVEBORDER
    RGB(192, 192, 192), // COLOR_INACTIVEBORDER
    RGB(255, 255, 255), // COLOR_APPWORKSPACE
    RGB(0, 0, 128),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(0, 0, 0),       // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
};

COLORREF colors[colorCount];
HBRUSH brushes[colorCount];
bool initialised = false;

void ensureColors() {
    if (initialised)
        return;
    for (int i = 0; i < colorCount; ++i)
        colors[i] = defaultColors[i];
    initialised = true;
}

void dropBrush(int i) {
    if (brushes[i]) {
        kernel::setSystemHandle(brushes[i], false);
        DeleteObject(brushes[i]);
        brushes[i] = 0;
    }
}
} // namespace

HBRUSH systemColorBrush(int index) {
    if (index < 0 || index >= colorCount)
        return 0;
    ensureColors();
    if (!brushes[index]) {
        brushes[index] = CreateSolidBrush(colors[index]);
        if (brushes[index])
            kernel::setSystemHandle(brushes[index]);
    }
    return brushes[index];
}

HBRUSH backgroundBrush(HBRUSH classBrush) {
    if (classBrush >= 1 && classBrush <= colorCount)
        return systemColorBrush(classBrush - 1);
    return classBrush;
}

void resetSystemColors() {
    freeSystemColorBrushes();
    initialised = false;
}

void freeSystemColorBrushes() {
    for (int i = 0; i < colorCount; ++i)
        dropBrush(i);
}

} // namespace user

COLORREF GetSysColor(INT nIndex) {
    if (nIndex < 0 || nIndex >= user::colorCount)
        return 0;
    user::ensureColors();
    return user::colors[nIndex];
}

void SetSysColors(INT cDspElements, const INT* lpnDspElements, const COLORREF* lpdwRgbValues) {
    if (cDspElements <= 0 || !lpnDspElements || !lpdwRgbValues)
        return;
    user::ensureColors();
    for (int i = 0; i < cDspElements; ++i) {
        INT index = lpnDspElements[i];
        if (index < 0 || index >= user::colorCount)
            continue;
        user::colors[index] = lpdwRgbValues[i] & 0x00FFFFFF;
        user::dropBrush(index);
    }
    // Every window hears of it and everything repaints in the new colours.
    SendMessage(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0);
    RedrawWindow(0, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
