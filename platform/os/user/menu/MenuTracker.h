// Menu mode: the modal loop that tracks the menus of one window with the
// mouse and the keyboard, on the program's own message queue.
//
// The window's titles are its system-menu box and the items of its menu bar,
// in a ring that Left and Right go round. Menu mode begins with a title
// selected (Alt, F10, a click on the bar or the box), and its popup, once
// dropped, opens below the title; further popups open beside their item.
// TrackPopupMenu tracks a popup of its own, without titles.
//
// The owner sees WM_INITMENU when menu mode begins, WM_INITMENUPOPUP before
// every popup opens, WM_MENUSELECT for every title and item selected,
// WM_MENUCHAR for a letter no item has, WM_ENTERIDLE whenever the loop waits,
// and at the end WM_MENUSELECT with 0xFFFF (the menu closed); the chosen
// command is then posted as WM_COMMAND, or WM_SYSCOMMAND from the system menu.
//
// Keys: Left and Right go round the titles (from a dropped popup, to the
// next title's popup; Right opens a submenu first), Up and Down move in a
// popup and drop a title's popup, Enter chooses or drops, Escape steps back
// one popup and then leaves, Alt or F10 leaves at once (on the key's
// release, so that the release does not start menu mode again).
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
        bool rightButton = false;  // TPM_RIGHTBUTTON: the right button chooses too
        RECT keepOpen{0, 0, 0, 0}; // screen area where a click does not close the menu
        DWORD openTime = 0;        // message time of the press that began menu mode
        UINT align = 0;            // TPM_CENTERALIGN or TPM_RIGHTALIGN: TrackPopupMenu's point
    };

    // How menu mode begins on a title.
    enum class Start {
        FirstTitle,   // Alt, F10: the first bar item (or the box), nothing dropped
        SystemMenu,   // Alt+Space: the system menu dropped, its first item selected
        Mnemonic,     // Alt+letter: that bar item's popup dropped
        MouseOnTitle, // a press on a title: its popup dropped, the button held
    };

    MenuTracker(HWND owner, Options options);
    // A tracker left by an exception (the script ending inside the loop)
    // still gives back the capture, closes its popups and clears its marks.
    ~MenuTracker();
    MenuTracker(const MenuTracker&) = delete;
    MenuTracker& operator=(const MenuTracker&) = delete;

    // Menu mode on the owner's titles. key is the mnemonic (Start::Mnemonic);
    // at is the press (Start::MouseOnTitle).
    void trackTitles(Start start, char key, POINT at);
    // TrackPopupMenu: the popup opens with its top left at the point.
    void trackPopup(HMENU menu, POINT at);

private:
    struct Title {
        bool systemBox = false; // else the bar item at index
        int index = -1;
        RECT screen{};
    };
    struct Level {
        HMENU menu = 0;
        HWND window = 0;
        bool system = false; // the system menu or one of its submenus
    };
    struct Hit {
        enum class Kind { None, Title, Item } kind = Kind::None;
        int title = -1;
        size_t level = 0;
        int index = -1; // -1 on a popup's frame
    };

    void collectTitles();
    HMENU systemMenu() const;
    HMENU titleSubmenu(int title) const;
    int titleWithMnemonic(char key, int& matches) const;
    bool dropped() const { return !titles_.empty() && !levels_.empty(); }

    void selectTitle(int title, bool byMouse);
    void moveTitle(int step, bool drop);
    bool dropTitle(bool selectFirst);
    void chooseTitle();

    bool openLevel(HMENU menu, int indexInParent, bool system, const RECT& anchor, bool beside);
    void closeLevelsAbove(size_t count);
    void select(size_t level, int index, bool byMouse);
    void moveSelection(int step);
    void openSubmenuOfSelection(bool selectFirst);
    void choose(size_t level, int index, bool byMouse, POINT at);
    void answerMenuChar(LRESULT answer, size_t level);

    void run();
    Hit hitTest(POINT screen) const;
    void onMouse(const MSG& msg);
    void onSecondPressOnTitle(const MSG& msg, POINT at);
    void onKeyDown(const MSG& msg);
    void onChar(const MSG& msg);
    void onPopupChar(char key, BYTE raw);
    void onTitleChar(char key, BYTE raw);
    void finish();
    void clearMarks();

    HWND owner_;
    Options options_;
    std::vector<Title> titles_;
    int selectedTitle_ = -1;
    std::vector<Level> levels_;
    bool done_ = false;
    bool mouseUsed_ = false; // the pointer went over an item while a button was held
    WPARAM leaveKey_ = 0;    // Alt or F10 went down: its release leaves
    std::optional<UINT> command_;
    bool systemCommand_ = false;
    LPARAM commandParam_ = 0;
};

} // namespace user
