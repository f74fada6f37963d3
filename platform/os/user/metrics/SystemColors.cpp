// The system colours, with the platform's default scheme.
#include "platform/os/user/metrics/SystemColors.h"

#include "platform/os/kernel/internal.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/windows.h"

namespace user {

namespace {
constexpr int colorCount = kSystemColorCount;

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

SystemColors& scheme() { return userState().colors; }

void dropBrush(HBRUSH& brush) {
    if (brush) {
        kernel::setSystemHandle(brush, false);
        DeleteObject(brush);
        brush = 0;
    }
}
} // namespace

SystemColors::SystemColors() {
    for (int i = 0; i < colorCount; ++i)
        colors[i] = defaultColors[i];
}

SystemColors::~SystemColors() {
    for (HBRUSH& brush : brushes)
        dropBrush(brush);
}

HBRUSH systemColorBrush(int index) {
    if (index < 0 || index >= colorCount)
        return 0;
    HBRUSH* brushes = scheme().brushes;
    const COLORREF* colors = scheme().colors;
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

} // namespace user

COLORREF GetSysColor(INT nIndex) {
    if (nIndex < 0 || nIndex >= user::colorCount)
        return 0;
    return user::scheme().colors[nIndex];
}

void SetSysColors(INT cDspElements, const INT* lpnDspElements, const COLORREF* lpdwRgbValues) {
    if (cDspElements <= 0 || !lpnDspElements || !lpdwRgbValues)
        return;
    user::SystemColors& scheme = user::scheme();
    for (int i = 0; i < cDspElements; ++i) {
        INT index = lpnDspElements[i];
        if (index < 0 || index >= user::colorCount)
            continue;
        scheme.colors[index] = lpdwRgbValues[i] & 0x00FFFFFF;
        user::dropBrush(scheme.brushes[index]);
    }
    // Every window hears of it and everything repaints in the new colours.
    SendMessage(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0);
    RedrawWindow(0, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
