// The system metrics of the platform's VGA display driver, with the screen
// size of the host.
#include "platform/host/Host.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/windows.h"

namespace {
// A host that reports a width of zero or less counts as 640 wide, so layout code that takes a
// share of the screen never starts from nothing.
int screenWidth() {
    int w = host::current().screen().width;
    return w > 0 ? w : 640;
}

int screenHeight() {
    int h = host::current().screen().height;
    return h > 0 ? h : 480;
}
} // namespace

INT GetSystemMetrics(INT nIndex) {
    switch (nIndex) {
    case SM_CXSCREEN:
        return INT(screenWidth());
    case SM_CYSCREEN:
        return INT(screenHeight());
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return 17;
    case SM_CYCAPTION:
        // The 20 rows include the line under the caption: frameLayout gives the caption itself 19
        // and leaves the last row for that line.
        return 20;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        // frameThickness reads only the CX value and uses it on all four sides, so the CX and CY
        // values have to stay equal here and for SM_CXFRAME.
        return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CYMENU:
        return 18;
    case SM_CXFULLSCREEN:
        return INT(screenWidth());
    case SM_CYFULLSCREEN:
        // The 20 is the SM_CYCAPTION height written out again, so the two must change together. A
        // 480-row screen gives 460.
        return INT(screenHeight() - 20);
    case SM_MOUSEPRESENT:
        return 1;
    case SM_CXMIN:
    case SM_CXMINTRACK:
        return 100;
    case SM_CYMIN:
    case SM_CYMINTRACK:
        return 27;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 18;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING:
        return 64;
    default:
        // SM_DEBUG, SM_SWAPBUTTON, SM_MENUDROPALIGNMENT, SM_PENWINDOWS,
        // SM_DBCSENABLED, SM_CYKANJIWINDOW and unknown indices.
        return 0;
    }
}

UINT GetDoubleClickTime() { return user::userState().input.doubleClickTime; }

// Zero selects the default of 500 milliseconds and is not stored as an interval.
void SetDoubleClickTime(UINT uInterval) { user::userState().input.doubleClickTime = uInterval ? uInterval : 500; }
