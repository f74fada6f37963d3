// The owner window of the list and combo box tests: it records what a box
// sends it (the owner-draw structures as they were when sent, and the
// notifications) and answers WM_MEASUREITEM, WM_COMPAREITEM,
// WM_VKEYTOITEM, WM_CHARTOITEM and WM_CTLCOLOR as the test asks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../dialog/DialogTestSupport.h"

namespace lbtest {

struct OwnerEvent {
    UINT message = 0;
    UINT ctlType = 0, ctlId = 0, itemId = 0, action = 0, state = 0;
    HWND item = 0;
    RECT rect{};
    DWORD data = 0;
    HDC dc = 0;
    WORD code = 0;  // WM_COMMAND's notification code
    HWND from = 0;  // WM_COMMAND's control
    WPARAM key = 0; // WM_VKEYTOITEM, WM_CHARTOITEM
};

struct OwnerAnswers {
    std::function<UINT(const MEASUREITEMSTRUCT&)> measure; // the height; none: leave the proposal
    std::function<int(const COMPAREITEMSTRUCT&)> compare;
    std::function<LRESULT(UINT message, WPARAM key, int caret)> keyToItem;
    // Runs while the owner handles WM_COMMAND, once.
    std::function<void(const OwnerEvent&)> onNotify;
    HBRUSH listColor = 0; // the answer to CTLCOLOR_LISTBOX
};

std::vector<OwnerEvent>& ownerEvents();
OwnerAnswers& ownerAnswers();
std::vector<OwnerEvent> eventsOf(UINT message);
// The notification codes from the control with the id.
std::vector<int> notificationsFrom(WORD id);
void clearOwner();

// A visible top-level owner at (100, 100), 400 x 300, with the recording
// procedure.
HWND makeOwner(const char* title = "Lists");

LRESULT addString(HWND box, const char* text, UINT msg = LB_ADDSTRING);
std::vector<std::string> linesOf(HWND box, UINT countMsg = LB_GETCOUNT, UINT textMsg = LB_GETTEXT,
                                 UINT lengthMsg = LB_GETTEXTLEN);
// The screen point at the middle of a line.
POINT lineCentre(HWND box, int index);

class ListFixture : public dlgtest::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        clearOwner();
        owner = makeOwner();
    }
    void TearDown() override {
        clearOwner();
        PlatformFixture::TearDown();
    }
    HWND makeList(DWORD style, int x = 10, int y = 10, int cx = 150, int cy = 100, WORD id = 100) {
        HWND box = CreateWindow("listbox", "", style | WS_CHILD | WS_VISIBLE, INT(x), INT(y), INT(cx), INT(cy), owner,
                                HMENU(id), 0, nullptr);
        pump();
        return box;
    }
    void clickLine(HWND box, int index) {
        POINT p = lineCentre(box, index);
        click(p.x, p.y);
        pump();
    }

    HWND owner = 0;
};

} // namespace lbtest
