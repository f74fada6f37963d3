// The modal loop that tracks an open popup menu (and the popups it opens)
// with the mouse and the keyboard, on the program's own message queue.
#pragma once

#include "platform/os/private.h"

#include <optional>
#include <vector>

#include "platform/os/api/messages.h"
#include "platform/os/types.h"

namespace user {

class MenuTracker {
public:
    struct Options {
        bool systemMenu = false;    // a system menu: WM_SYSCOMMAND, MF_SYSMENU
        bool selectFirst = false;   // opened from the keyboard
        bool rightButton = false;   // TPM_RIGHTBUTTON: the right button chooses too
        RECT keepOpen{0, 0, 0, 0};  // screen area where a click does not close the menu
        RECT systemBox{0, 0, 0, 0}; // the system box that opened the menu (screen)
        DWORD openTime = 0;         // message time of the press that opened it
    };

    MenuTracker(HWND owner, HMENU menu, Options options);
    // A tracker left by an exception (the script ending inside the loop)
    // still gives back the capture and closes its popups.
    ~MenuTracker();
    MenuTracker(const MenuTracker&) = delete;
    MenuTracker& operator=(const MenuTracker&) = delete;

    // Opens the menu at the screen point and runs until it closes. Then
    // sends the closing WM_MENUSELECT and posts the chosen command.
    void run(POINT at);

private:
    struct Level {
        HMENU menu = 0;
        HWND window = 0;
    };

    bool openLevel(HMENU menu, int indexInParent, POINT at);
    void closeLevelsAbove(size_t count);
    void select(size_t level, int index, bool byMouse);
    void moveSelection(int step);
    void openSubmenuOfSelection(bool selectFirst);
    void choose(size_t level, int index, bool byMouse, POINT at);
    void onMouse(const MSG& msg);
    void onKeyDown(const MSG& msg);
    void onChar(const MSG& msg);
    bool hitTest(POINT screen, size_t& level, int& index) const;
    void finish();

    HWND owner_;
    HMENU top_;
    Options options_;
    std::vector<Level> levels_;
    bool done_ = false;
    bool mouseUsed_ = false; // the pointer went over an item while a button was held
    std::optional<UINT> command_;
    LPARAM commandParam_ = 0;
};

} // namespace user
