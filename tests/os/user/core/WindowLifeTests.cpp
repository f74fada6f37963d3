// What a window keeps for its life: the states of its class and of the
// window manager, which go with the window however its procedure answers,
// and the pointers pinned to it.
#include "UserFixture.h"

#include "platform/os/user/window/Window.h"

namespace {

// A state that counts its own ends.
struct Counted {
    static inline int ended = 0;
    int value = 0;
    ~Counted() { ++ended; }
};

struct Other {
    int value = 0;
};

TEST_F(UserFixture, WindowStatesGoWithTheirWindowWhateverItsProcedureDoes) {
    Counted::ended = 0;
    struct Case {
        const char* name;
        bool swallowNcDestroy;
        bool asChild; // destroyed with its parent
    };
    const Case cases[] = {
        {"plain", false, false},
        {"procedure keeps WM_NCDESTROY", true, false},
        {"child of a destroyed parent", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Counted::ended = 0;
        rec.answers.clear();
        if (c.swallowNcDestroy)
            rec.answers[WM_NCDESTROY] = [](HWND, WPARAM, LPARAM) -> LRESULT { return 0; };
        HWND parent = create("parent", WS_POPUP, 0, 0, 100, 100);
        HWND hwnd = c.asChild ? create("child", WS_CHILD, 0, 0, 10, 10, parent) : parent;
        user::windowState<Counted>(hwnd)->value = 7;
        user::windowState<Other>(hwnd)->value = 8;
        EXPECT_EQ(user::windowState<Counted>(hwnd)->value, 7) << "made once, then found";
        EXPECT_EQ(user::findWindowState<Other>(hwnd)->value, 8) << "each type has its own slot";
        DestroyWindow(parent);
        EXPECT_EQ(Counted::ended, 1);
        EXPECT_EQ(user::findWindowState<Counted>(hwnd), nullptr);
        EXPECT_EQ(user::windowState<Counted>(hwnd), nullptr) << "a gone window gets no new state";
    }

    // A fresh state replaces the old one; dropping ends it at once.
    Counted::ended = 0;
    HWND hwnd = create("w", WS_POPUP, 0, 0, 10, 10);
    user::windowState<Counted>(hwnd)->value = 1;
    EXPECT_EQ(user::newWindowState<Counted>(hwnd)->value, 0);
    EXPECT_EQ(Counted::ended, 1);
    user::dropWindowState<Counted>(hwnd);
    EXPECT_EQ(Counted::ended, 2);
    EXPECT_EQ(user::findWindowState<Counted>(hwnd), nullptr);

    // A window whose WM_NCCREATE fails loses what it was given before.
    Counted::ended = 0;
    rec.answers[WM_NCCREATE] = [](HWND h, WPARAM, LPARAM) -> LRESULT {
        user::windowState<Counted>(h);
        return FALSE;
    };
    EXPECT_EQ(create("refused", WS_POPUP, 0, 0, 10, 10), 0);
    EXPECT_EQ(Counted::ended, 1);
}

TEST_F(UserFixture, APinnedPointerLivesExactlyAsLongAsItsWindow) {
    int itemData = 0, shared = 0, unpinned = 0;
    HWND list = create("list", WS_POPUP, 0, 0, 10, 10);
    HWND other = create("other", WS_POPUP, 0, 0, 10, 10);
    const LPARAM token = user::paramPinnedToWindow(list, &itemData);
    ASSERT_NE(token, 0);
    EXPECT_EQ(user::paramFromPointer(&itemData), token) << "the pointer keeps its one token";
    const LPARAM sharedToken = user::paramPinnedToWindow(list, &shared);
    EXPECT_EQ(user::paramPinnedToWindow(other, &shared), sharedToken);
    const LPARAM unpinnedToken = user::paramFromPointer(&unpinned);

    // Twice as many other pointers as the table holds.
    std::vector<char> others(size_t(1) << 21);
    for (char& c : others)
        user::paramFromPointer(&c);
    EXPECT_EQ(user::pointerFromParam<int>(token), &itemData);
    EXPECT_EQ(user::pointerFromParam<int>(sharedToken), &shared);
    EXPECT_EQ(user::pointerFromParam(unpinnedToken), nullptr) << "the others did go round the table";

    DestroyWindow(list);
    EXPECT_EQ(user::pointerFromParam(token), nullptr);
    EXPECT_EQ(user::pointerFromParam<int>(sharedToken), &shared) << "still pinned to the other window";
    DestroyWindow(other);
    EXPECT_EQ(user::pointerFromParam(sharedToken), nullptr);

    EXPECT_EQ(user::paramPinnedToWindow(list, &itemData), 0) << "no window to pin to";
    EXPECT_EQ(user::paramPinnedToWindow(other, nullptr), 0);
}

} // namespace
