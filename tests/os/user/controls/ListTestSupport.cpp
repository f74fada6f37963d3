#include "ListTestSupport.h"

namespace lbtest {

std::vector<OwnerEvent>& ownerEvents() {
    static std::vector<OwnerEvent> events;
    return events;
}

OwnerAnswers& ownerAnswers() {
    static OwnerAnswers answers;
    return answers;
}

void clearOwner() {
    ownerEvents().clear();
    ownerAnswers() = OwnerAnswers{};
}

std::vector<OwnerEvent> eventsOf(UINT message) {
    std::vector<OwnerEvent> out;
    for (const OwnerEvent& e : ownerEvents())
        if (e.message == message)
            out.push_back(e);
    return out;
}

std::vector<int> notificationsFrom(WORD id) {
    std::vector<int> out;
    for (const OwnerEvent& e : ownerEvents())
        if (e.message == WM_COMMAND && e.ctlId == id)
            out.push_back(INT(e.code));
    return out;
}

namespace {

LRESULT ownerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    OwnerAnswers& answers = ownerAnswers();
    OwnerEvent e;
    e.message = msg;
    switch (msg) {
    case WM_MEASUREITEM: {
        auto* mis = user::pointerFromParam<MEASUREITEMSTRUCT>(lParam);
        e.ctlType = mis->CtlType;
        e.ctlId = mis->CtlID;
        e.itemId = mis->itemID;
        e.data = mis->itemData;
        e.rect.right = INT(mis->itemWidth);
        e.rect.bottom = INT(mis->itemHeight);
        if (answers.measure)
            mis->itemHeight = answers.measure(*mis);
        ownerEvents().push_back(e);
        return TRUE;
    }
    case WM_DRAWITEM: {
        auto* dis = user::pointerFromParam<DRAWITEMSTRUCT>(lParam);
        e.ctlType = dis->CtlType;
        e.ctlId = dis->CtlID;
        e.itemId = dis->itemID;
        e.action = dis->itemAction;
        e.state = dis->itemState;
        e.item = dis->hwndItem;
        e.rect = dis->rcItem;
        e.data = dis->itemData;
        e.dc = dis->hDC;
        ownerEvents().push_back(e);
        return TRUE;
    }
    case WM_DELETEITEM: {
        auto* del = user::pointerFromParam<DELETEITEMSTRUCT>(lParam);
        e.ctlType = del->CtlType;
        e.ctlId = del->CtlID;
        e.itemId = del->itemID;
        e.item = del->hwndItem;
        e.data = del->itemData;
        ownerEvents().push_back(e);
        return TRUE;
    }
    case WM_COMPAREITEM: {
        auto* cis = user::pointerFromParam<COMPAREITEMSTRUCT>(lParam);
        e.ctlType = cis->CtlType;
        e.ctlId = cis->CtlID;
        e.item = cis->hwndItem;
        e.itemId = cis->itemID2;
        e.data = cis->itemData1;
        ownerEvents().push_back(e);
        return answers.compare ? answers.compare(*cis) : 0;
    }
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        e.key = wParam;
        e.item = HWND(LOWORD(lParam));
        ownerEvents().push_back(e);
        if (answers.keyToItem)
            return answers.keyToItem(msg, wParam, INT(HIWORD(lParam)));
        return -1;
    case WM_COMMAND: {
        e.ctlId = wParam;
        e.from = HWND(LOWORD(lParam));
        e.code = HIWORD(lParam);
        ownerEvents().push_back(e);
        if (auto notify = std::move(answers.onNotify)) {
            answers.onNotify = nullptr;
            notify(e);
        }
        return 0;
    }
    case WM_CTLCOLOR:
        if (HIWORD(lParam) == CTLCOLOR_LISTBOX && answers.listColor) {
            SetTextColor(HDC(wParam), RGB(0, 0, 0));
            return answers.listColor;
        }
        break;
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

} // namespace

HWND makeOwner(const char* title) {
    WNDCLASS wc{};
    wc.lpfnWndProc = ownerProc;
    wc.lpszClassName = "ListTestOwner";
    wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    RegisterClass(&wc);
    return CreateWindow("ListTestOwner", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, 0, 0, 0, nullptr);
}

LRESULT addString(HWND box, const char* text, UINT msg) {
    return SendMessage(box, msg, 0, user::paramFromPointer(text));
}

std::vector<std::string> linesOf(HWND box, UINT countMsg, UINT textMsg, UINT lengthMsg) {
    std::vector<std::string> out;
    LRESULT count = SendMessage(box, countMsg, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::string text(size_t(SendMessage(box, lengthMsg, WPARAM(i), 0)) + 1, '\0');
        SendMessage(box, textMsg, WPARAM(i), user::paramFromPointer(text.data()));
        text.resize(text.size() - 1);
        out.push_back(text);
    }
    return out;
}

POINT lineCentre(HWND box, int index) {
    RECT r{};
    SendMessage(box, LB_GETITEMRECT, WPARAM(index), user::paramFromPointer(&r));
    POINT p{INT((r.left + r.right) / 2), INT((r.top + r.bottom) / 2)};
    ClientToScreen(box, &p);
    return p;
}

} // namespace lbtest
