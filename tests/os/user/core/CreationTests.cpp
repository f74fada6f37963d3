// Creation and destruction in the platform's message order, class and
// window data, and the pointer parameters that carry structures.
#include "UserFixture.h"

#include "platform/os/user/window/WindowText.h"

namespace {

// The messages whose order is compared; others in the log are passed over. Hook codes are recorded
// with cbtBase added, because HCBT_CREATEWND and WM_MOVE are both 3 and could not be told apart
// otherwise.
const std::vector<UINT> creationMessages = {cbtBase + HCBT_CREATEWND,
                                            WM_GETMINMAXINFO,
                                            WM_NCCREATE,
                                            WM_NCCALCSIZE,
                                            WM_CREATE,
                                            WM_SIZE,
                                            WM_MOVE,
                                            WM_PARENTNOTIFY,
                                            WM_SHOWWINDOW,
                                            WM_WINDOWPOSCHANGING,
                                            WM_ACTIVATEAPP,
                                            WM_NCACTIVATE,
                                            WM_ACTIVATE,
                                            WM_SETFOCUS,
                                            WM_WINDOWPOSCHANGED};

// Creates one window for each style combination and compares the recorded messages with the
// expected list, both in order and in number.
TEST_F(UserFixture, CreationSendsThePlatformsOrder) {
    hookCbt();
    struct Case {
        const char* name;
        DWORD style;
        bool child;
        std::vector<UINT> expected;
    };
    // WM_GETMINMAXINFO is expected just where the style has a thick frame. The activation and
    // focus messages come with the visible top-level window, while the visible child notifies its
    // parent and is shown without being activated.
    const std::vector<Case> cases = {
        {"hidden overlapped",
         WS_OVERLAPPEDWINDOW,
         false,
         {cbtBase + HCBT_CREATEWND, WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
        {"visible overlapped",
         WS_OVERLAPPEDWINDOW | WS_VISIBLE,
         false,
         {cbtBase + HCBT_CREATEWND, WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE,
          WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS,
          WM_WINDOWPOSCHANGED}},
        {"popup without thick frame",
         WS_POPUP | WS_CAPTION,
         false,
         {cbtBase + HCBT_CREATEWND, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
        {"visible child",
         WS_CHILD | WS_VISIBLE,
         true,
         {cbtBase + HCBT_CREATEWND, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_PARENTNOTIFY,
          WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}},
    };
    HWND parent = create("parent", WS_POPUP, 0, 0, 300, 200);
    for (const Case& c : cases) {
        // Drops what the parent's creation, or the previous case, left in the log.
        rec.log.clear();
        HWND hwnd = create(c.name, c.style, 10, 10, 200, 100, c.child ? parent : 0, 5);
        ASSERT_TRUE(IsWindow(hwnd)) << c.name;
        std::vector<UINT> seen;
        // WM_PARENTNOTIFY goes to the parent and not to the new window, so it is let in
        // separately; without that the child's case would miss it.
        for (const Recorded& r : rec.log)
            if (r.hwnd == hwnd || (r.hwnd == parent && r.message == WM_PARENTNOTIFY))
                if (std::find(creationMessages.begin(), creationMessages.end(), r.message) != creationMessages.end())
                    seen.push_back(r.message);
        EXPECT_EQ(seen, c.expected) << c.name;
        DestroyWindow(hwnd);
    }
}

// The hook must run with the window's handle already assigned but before the window procedure has
// had a message.
TEST_F(UserFixture, CreationHookSeesTheCreateStructBeforeAnyMessage) {
    static HWND hooked = 0;
    static std::string name;
    static bool hadMessage = true;
    // The statics are set to values that would fail the checks, so a hook that never ran cannot
    // pass. They are static because a hook procedure is a plain function and cannot capture.
    hooked = 0;
    hadMessage = true;
    auto hook = [](INT code, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (code == HCBT_CREATEWND) {
            auto* cbt = user::pointerFromParam<CBT_CREATEWND>(lParam);
            hooked = HWND(wParam);
            // The text is copied into a string here, since the structure belongs to the creation
            // call in progress.
            name = cbt && cbt->lpcs ? cbt->lpcs->lpszName : "";
            // An empty log at this moment shows that WM_NCCREATE and the other messages have yet
            // to come.
            hadMessage = !recorder->log.empty();
        }
        return 0;
    };
    hooks_.push_back(SetWindowsHookEx(WH_CBT, hook, 0, 0));
    HWND hwnd = create("Hooked", WS_POPUP, 0, 0, 10, 10);
    // The handle the hook saw is the one the caller gets back in the end.
    EXPECT_EQ(hooked, hwnd);
    EXPECT_EQ(name, "Hooked");
    EXPECT_FALSE(hadMessage);
}

// Refuses creation at each point where that is possible and checks which closing messages come and
// that the count of window handles returns to its old value.
TEST_F(UserFixture, FailedCreationLeavesNoWindow) {
    struct Case {
        const char* name;
        UINT refusing;
        LRESULT answer;
        std::vector<UINT> endMessages;
    };
    // A window refused at WM_NCCREATE gets WM_NCDESTROY alone; one refused at WM_CREATE goes
    // through WM_DESTROY as well. The refusing values differ: FALSE for the first, -1 for the
    // second.
    const std::vector<Case> cases = {
        {"WM_NCCREATE FALSE", WM_NCCREATE, FALSE, {WM_NCDESTROY}},
        {"WM_CREATE -1", WM_CREATE, -1, {WM_DESTROY, WM_NCDESTROY}},
    };
    uint32_t before = kernel::liveHandleCount(kernel::HandleKind::Window);
    for (const Case& c : cases) {
        rec.log.clear();
        LRESULT answer = c.answer;
        // The lambda holds its own copy of the answer, so it does not depend on the loop's
        // variable.
        rec.answers[c.refusing] = [answer](HWND, WPARAM, LPARAM) { return answer; };
        EXPECT_EQ(create("x", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100), 0) << c.name;
        // Removed at once, so that later creations are not refused as well.
        rec.answers.clear();
        // The failed call gave no handle to filter by, so the closing messages are looked up with
        // 0 in its place.
        EXPECT_EQ(rec.messagesOf(0, {WM_DESTROY, WM_NCDESTROY}), c.endMessages) << c.name;
        EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Window), before) << c.name;
    }
    // A nonzero answer to HCBT_CREATEWND forbids the window. This happens before its procedure is
    // called, so not even WM_NCDESTROY is logged.
    static auto refuse = [](INT code, WPARAM, LPARAM) -> LRESULT { return code == HCBT_CREATEWND; };
    HHOOK h = SetWindowsHookEx(WH_CBT, refuse, 0, 0);
    rec.log.clear();
    EXPECT_EQ(create("x", WS_POPUP, 0, 0, 10, 10), 0);
    EXPECT_TRUE(rec.log.empty());
    UnhookWindowsHookEx(h);
    EXPECT_EQ(CreateWindow("no such class", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr), 0);
    // A child needs a parent, so WS_CHILD with parent 0 fails.
    EXPECT_EQ(create("orphan", WS_CHILD, 0, 0, 1, 1, 0), 0);
}

// Destroys a top-level window with two children, a grandchild and an owned popup, and compares the
// full order of the closing messages.
TEST_F(UserFixture, DestructionGoesParentsFirstThenChildrenFirst) {
    HWND top = create("top", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
    HWND child = create("child", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, top, 1);
    HWND grandchild = create("grandchild", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, child, 2);
    HWND sibling = create("sibling", WS_CHILD | WS_VISIBLE, 100, 0, 100, 100, top, 3);
    HWND owned = create("owned", WS_POPUP | WS_VISIBLE, 50, 50, 50, 50, top);
    // The timer and the focus both belong to windows below the top one, so their release has to
    // come from the destruction itself.
    SetTimer(child, 7, 100, nullptr);
    SetFocus(grandchild);
    uint32_t before = kernel::liveHandleCount(kernel::HandleKind::Window);
    rec.log.clear();
    ASSERT_TRUE(DestroyWindow(top));
    std::vector<Recorded> order;
    for (const Recorded& r : rec.log)
        if (r.message == WM_DESTROY || r.message == WM_NCDESTROY)
            order.push_back(r);
    // The owned popup is finished completely before its owner starts. WM_DESTROY then goes down
    // the tree, top, child, grandchild, sibling, and WM_NCDESTROY comes back in exactly the
    // reverse order. A parent can thus still reach its children in WM_DESTROY.
    const std::vector<std::pair<HWND, UINT>> expected = {
        {owned, WM_DESTROY},      {owned, WM_NCDESTROY}, {top, WM_DESTROY},       {child, WM_DESTROY},
        {grandchild, WM_DESTROY}, {sibling, WM_DESTROY}, {sibling, WM_NCDESTROY}, {grandchild, WM_NCDESTROY},
        {child, WM_NCDESTROY},    {top, WM_NCDESTROY}};
    // Must hold before the loop indexes both lists side by side.
    ASSERT_EQ(order.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(order[i].hwnd, expected[i].first) << i;
        EXPECT_EQ(order[i].message, expected[i].second) << i;
    }
    EXPECT_EQ(rec.count(grandchild, WM_KILLFOCUS), 1);
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_FALSE(IsWindow(top) || IsWindow(child) || IsWindow(grandchild) || IsWindow(owned));
    // FALSE means there was no timer left to stop: it went away with its window.
    EXPECT_FALSE(KillTimer(child, 7));
    // Top, child, grandchild, sibling and owned make five handles.
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Window), before - 5);
}

// A destroyed child is reported to its parent, and the report travels on to the parent's parent.
// WS_EX_NOPARENTNOTIFY on the destroyed window stops it from being sent.
TEST_F(UserFixture, ChildDestructionNotifiesTheParentChain) {
    HWND top = create("top", WS_POPUP, 0, 0, 300, 300);
    HWND child = create("child", WS_CHILD, 0, 0, 100, 100, top, 1);
    HWND quiet = create("quiet", WS_CHILD, 0, 0, 50, 50, child, 2, "rec", WS_EX_NOPARENTNOTIFY);
    HWND loud = create("loud", WS_CHILD, 0, 0, 50, 50, child, 3);
    rec.log.clear();
    DestroyWindow(loud);
    DestroyWindow(quiet);
    // Two windows were destroyed but one report came, so the quiet one sent none.
    ASSERT_EQ(rec.count(child, WM_PARENTNOTIFY), 1);
    EXPECT_EQ(rec.count(top, WM_PARENTNOTIFY), 1);
    const Recorded* n = rec.last(child, WM_PARENTNOTIFY);
    EXPECT_EQ(n->wParam, WM_DESTROY);
    // The low word of lParam carries the child's handle and the high word its id, here the 3 given
    // at creation.
    EXPECT_EQ(LOWORD(n->lParam), loud);
    EXPECT_EQ(HIWORD(n->lParam), 3);
}

TEST_F(UserFixture, OwnedWindowsThatOutliveTheirOwnerForgetIt) {
    // An owned popup destroying its owner from its own WM_DESTROY.
    HWND owner = create("owner", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND popup = create("popup", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, owner);
    // Starts as a handle that is not 0, so the later check passes just when the WM_NCDESTROY
    // answer ran and found no owner.
    HWND ownerSeen = popup;
    // The owner is destroyed while the popup's own destruction is under way. The owner must not
    // begin on the popup a second time, and the popup must not keep a handle to a window that is
    // gone.
    rec.answers[WM_DESTROY] = [&](HWND h, WPARAM w, LPARAM l) -> LRESULT {
        if (h == popup)
            DestroyWindow(owner);
        return DefWindowProc(h, WM_DESTROY, w, l);
    };
    rec.answers[WM_NCDESTROY] = [&](HWND h, WPARAM w, LPARAM l) -> LRESULT {
        if (h == popup)
            ownerSeen = GetWindow(popup, GW_OWNER);
        return DefWindowProc(h, WM_NCDESTROY, w, l);
    };
    DestroyWindow(popup);
    // The answers refer to this test's local variables and would act again on the windows
    // destroyed below, so they are taken out here.
    rec.answers.clear();
    EXPECT_FALSE(IsWindow(owner));
    EXPECT_EQ(ownerSeen, 0);

    // An owned window moved under another parent, and one a hook keeps from
    // being destroyed with its owner; each owned window is asked once.
    owner = create("owner", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND host = create("host", WS_POPUP | WS_VISIBLE, 200, 0, 100, 100);
    HWND moved = create("moved", WS_POPUP, 0, 0, 20, 20, owner);
    HWND kept = create("kept", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, owner);
    // SetParent answers the previous parent, the desktop for a popup. The window now sits under
    // host while owner still owns it.
    ASSERT_EQ(SetParent(moved, host), GetDesktopWindow());
    static HWND refused;
    static int asked;
    refused = kept;
    asked = 0;
    auto keep = [](INT code, WPARAM wParam, LPARAM) -> LRESULT {
        // Counts just the questions about the kept window; the comparison adds 1 or 0.
        asked += code == HCBT_DESTROYWND && HWND(wParam) == refused;
        // A nonzero answer to HCBT_DESTROYWND keeps the window alive. The owner is destroyed all
        // the same, and asking again in a loop until the window went would never end.
        return code == HCBT_DESTROYWND && HWND(wParam) == refused;
    };
    HHOOK hook = SetWindowsHookEx(WH_CBT, keep, 0, 0);
    EXPECT_TRUE(DestroyWindow(owner));
    UnhookWindowsHookEx(hook);
    EXPECT_FALSE(IsWindow(owner));
    EXPECT_EQ(asked, 1);
    // Both survivors must have lost their owner, whether it is read through GetWindow or through
    // the window word.
    for (HWND survivor : {moved, kept}) {
        EXPECT_TRUE(IsWindow(survivor));
        EXPECT_EQ(GetWindow(survivor, GW_OWNER), 0);
        EXPECT_EQ(GetWindowWord(survivor, GWW_HWNDPARENT), 0);
    }
}

// The chain is a, which owns b, which owns c; other stands apart. Setting an owner that is the
// window itself or hangs below it must change nothing.
TEST_F(UserFixture, OwnerChangesThatWouldMakeACycleAreRefused) {
    HWND a = create("a", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    HWND b = create("b", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, a);
    HWND c = create("c", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, b);
    HWND other = create("other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    struct Case {
        HWND window, newOwner;
        WORD answer;
        HWND ownerAfter;
    };
    // The rows build on each other: the third needs c still under b, and the last two move c to
    // other and then to no owner. A refusal answers 0, a success the previous owner. For b the
    // answer 0 differs from its owner a, which shows the refusal.
    const Case cases[] = {
        {b, b, 0, a},         // itself
        {a, b, 0, 0},         // its own popup
        {a, c, 0, 0},         // further down the chain
        {c, other, b, other}, // an owner elsewhere is taken
        {c, 0, other, 0},     // and so is none
    };
    for (const Case& t : cases) {
        EXPECT_EQ(SetWindowWord(t.window, GWW_HWNDPARENT, WORD(t.newOwner)), t.answer) << t.window << " " << t.newOwner;
        EXPECT_EQ(GetWindow(t.window, GW_OWNER), t.ownerAfter) << t.window << " " << t.newOwner;
    }
    // Activation walks the owner chains; it must end.
    SetActiveWindow(a);
    // b is still owned by a here, so this activation has a chain to walk.
    SetActiveWindow(b);
    EXPECT_EQ(GetActiveWindow(), b);
}

// Covers the extra bytes of windows and classes with their limits, replacing a window's procedure,
// cutting text to a buffer, and when a class can be unregistered.
TEST_F(UserFixture, WindowWordsLongsAndSubclassing) {
    WNDCLASS wc{};
    wc.lpfnWndProc = recordingProc;
    // Six bytes for each window, at offsets 0 to 5, and four for the class, at 0 to 3; the offsets
    // used below reach exactly to these limits and one past them.
    wc.cbWndExtra = 6;
    wc.cbClsExtra = 4;
    wc.lpszClassName = "extra";
    ASSERT_TRUE(RegisterClass(&wc));
    EXPECT_EQ(RegisterClass(&wc), 0) << "a second class of the same name";
    HWND parent = create("p", WS_POPUP, 0, 0, 100, 100);
    // The class was registered in small letters, so this also shows that class names match without
    // regard to case.
    HWND hwnd = create("w", WS_CHILD | WS_TABSTOP, 0, 0, 10, 10, parent, 42, "EXTRA");
    ASSERT_TRUE(hwnd);
    EXPECT_EQ(GetWindowWord(hwnd, GWW_ID), 42);
    EXPECT_EQ(GetWindowWord(hwnd, GWW_HWNDPARENT), parent);
    EXPECT_EQ(GetWindowLong(hwnd, GWL_STYLE), LONG(WS_CHILD | WS_TABSTOP));
    // A long at offset 2 fills bytes 2 to 5, the last that exist. The answer is the old value, 0
    // in a new window.
    EXPECT_EQ(SetWindowLong(hwnd, 2, 0x12345678), 0);
    EXPECT_EQ(GetWindowLong(hwnd, 2), 0x12345678);
    // The low word is stored first, so the word at offset 4 is the upper half of 0x12345678.
    EXPECT_EQ(GetWindowWord(hwnd, 4), 0x1234);
    // A long at 3 would need byte 6, so the read answers 0 instead of a partial value.
    EXPECT_EQ(GetWindowLong(hwnd, 3), 0) << "past the extra bytes";
    EXPECT_EQ(SetClassWord(hwnd, 2, 0xBEEF), 0);
    EXPECT_EQ(GetClassWord(hwnd, 2), 0xBEEF);
    // A word at 3 would need a fifth class byte.
    EXPECT_EQ(GetClassWord(hwnd, 3), 0);

    static WNDPROC previous = nullptr;
    static int seen = 0;
    seen = 0;
    auto sub = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_USER)
            ++seen;
        return CallWindowProc(previous, h, m, w, l);
    };
    // Procedures pass through the LONG as tokens, not addresses: the new one is turned into a
    // token, and the old one that comes back is turned into a function again before it is called.
    previous = user::functionFromParam<WNDPROC>(
        SetWindowLong(hwnd, GWL_WNDPROC, user::paramFromFunction(static_cast<WNDPROC>(sub))));
    EXPECT_EQ(previous, recordingProc);
    rec.log.clear();
    SendMessage(hwnd, WM_USER, 1, 2);
    // One message counted in both places shows that the new procedure ran and passed it on to the
    // old one.
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(rec.count(hwnd, WM_USER), 1);
    // Subclassing changes the one window; the class keeps the procedure it was registered with.
    EXPECT_EQ(GetClassWindowProc(hwnd), recordingProc);

    char text[8];
    EXPECT_EQ(GetWindowText(hwnd, text, sizeof text), 1);
    SetWindowText(hwnd, "a longer text");
    EXPECT_EQ(GetWindowTextLength(hwnd), 13);
    // Eight bytes hold seven characters and the closing zero, and the answer leaves the zero out.
    // The full length, 13, comes from GetWindowTextLength alone.
    EXPECT_EQ(GetWindowText(hwnd, text, sizeof text), 7);
    EXPECT_STREQ(text, "a longe");

    EXPECT_FALSE(UnregisterClass("extra", 0)) << "windows of the class exist";
    // Destroying the parent takes the child of this class with it, after which the class can go.
    DestroyWindow(parent);
    EXPECT_TRUE(UnregisterClass("extra", 0));
}

TEST_F(UserFixture, TheWindowManagersTextReaderGetsEveryCharacterFromTheProcedure) {
    HWND hwnd = create("", WS_POPUP, 0, 0, 10, 10);
    // The lengths include none, both sides of 256 and 32767, the largest a signed 16-bit length
    // can express.
    for (size_t length : {size_t(0), size_t(1), size_t(255), size_t(256), size_t(32767)}) {
        SCOPED_TRACE(length);
        std::string text(length, 'x');
        // A different last character would show a text cut short or shifted. An empty string has
        // no last character to write to, hence the check.
        if (length)
            text.back() = 'y';
        SetWindowText(hwnd, text.c_str());
        EXPECT_EQ(user::windowText(hwnd), text);
    }
    // A procedure that answers for its window is what counts.
    rec.answers[WM_GETTEXTLENGTH] = [](HWND, WPARAM, LPARAM) -> LRESULT { return 3; };
    rec.answers[WM_GETTEXT] = [](HWND, WPARAM size, LPARAM buffer) -> LRESULT {
        std::strncpy(user::pointerFromParam<char>(buffer), "abc", size);
        return 3;
    };
    EXPECT_EQ(user::windowText(hwnd), "abc");
    EXPECT_EQ(user::windowText(0), "");
}

TEST(WindowText, MnemonicIsTheLetterAfterTheFirstSingleAmpersand) {
    // A doubled ampersand is a literal one and is skipped as a pair: in "&&&x" the third one marks
    // x. The letter comes back in upper case, and 0 stands for none, also when the ampersand is
    // the last character.
    const std::pair<const char*, char> cases[] = {{"&File", 'F'}, {"e&xit", 'X'}, {"a&&b", 0},   {"&&&x", 'X'},
                                                  {"x&", 0},      {"", 0},        {"&a&b", 'A'}, {"&&", 0}};
    for (const auto& [label, mnemonic] : cases)
        EXPECT_EQ(user::mnemonicOf(label), mnemonic) << label;
}

// A pointer travels in an LPARAM as a token. Tokens are above 0, so neither 0 nor -1 can be
// mistaken for one, and a value that was never handed out gives null.
TEST_F(UserFixture, PointerParametersRoundTrip) {
    int a = 1, b = 2;
    LPARAM pa = user::paramFromPointer(&a);
    LPARAM pb = user::paramFromPointer(&b);
    EXPECT_NE(pa, pb);
    EXPECT_GT(pa, 0);
    EXPECT_EQ(user::paramFromPointer(&a), pa) << "the same pointer keeps its token";
    EXPECT_EQ(user::pointerFromParam<int>(pa), &a);
    EXPECT_EQ(user::pointerFromParam<int>(pb), &b);
    EXPECT_EQ(user::paramFromPointer(nullptr), 0);
    EXPECT_EQ(user::pointerFromParam(0), nullptr);
    EXPECT_EQ(user::pointerFromParam(LPARAM(0x7FFFFFFF)), nullptr) << "a token never given out";
    EXPECT_EQ(user::pointerFromParam(LPARAM(-1)), nullptr);
}

// A window procedure's token (as GWL_WNDPROC holds it) stays valid however
// many data pointers pass after it; a data token of the same age expires.
TEST_F(UserFixture, FunctionTokensOutliveAnyNumberOfDataPointers) {
    static char data;
    // Both tokens are taken first, so they are the oldest when the flood of pointers comes.
    const LPARAM dataToken = user::paramFromPointer(&data);
    const LPARAM procToken = user::paramFromFunction(&DefWindowProc);
    // 2,097,152 different addresses. They have to differ, because a pointer that still has a token
    // gets the same one again.
    std::vector<char> many(1u << 21);
    for (char& c : many)
        user::paramFromPointer(&c);
    EXPECT_EQ(user::functionFromParam<WNDPROC>(procToken), &DefWindowProc);
    EXPECT_EQ(user::paramFromFunction(&DefWindowProc), procToken);
    // An expired token answers null and not some newer pointer, so a late reader cannot get hold
    // of the wrong object.
    EXPECT_EQ(user::pointerFromParam(dataToken), nullptr);
}

// Builds a small tree and an owned popup, then asks for the same windows by relation, by point and
// by name.
TEST_F(UserFixture, ZOrderAndTreeQueries) {
    HWND top = create("top", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
    HWND first = create("first", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, top, 1);
    HWND second = create("second", WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, top, 2);
    // Children keep their creation order from the top.
    EXPECT_EQ(GetWindow(top, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDPREV), first);
    EXPECT_EQ(GetParent(first), top);
    EXPECT_TRUE(IsChild(top, second));
    // The owner asked for is a child window, but ownership goes to the top-level window above it.
    HWND popup = create("popup", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, first);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), top) << "the owner is the top-level window";
    EXPECT_EQ(GetTopWindow(0), popup);
    // Activating a window brings it forward, and its popup has to come along to remain on top.
    SetActiveWindow(top);
    EXPECT_EQ(GetTopWindow(0), popup) << "owned popups stay above their owner";
    // Measured in the top window's client area: x = 70 lies inside the second child, which covers
    // 60 to 110.
    POINT p{70, 10};
    EXPECT_EQ(ChildWindowFromPoint(top, p), second);
    // These are screen coordinates, which match the client ones as the top window is a popup
    // without a border at (0, 0). The popup covers just the first 10 pixels and is not in the way.
    POINT screen{75, 15};
    EXPECT_EQ(WindowFromPoint(screen), second);
    EnableWindow(second, FALSE);
    EXPECT_EQ(WindowFromPoint(screen), top) << "disabled children are passed over";
    EXPECT_EQ(FindWindow("rec", "top"), top);
    // A null class name matches windows of any class, so the 0 is due to the title alone.
    EXPECT_EQ(FindWindow(nullptr, "nothing"), 0);
}

} // namespace
