// Message maps: dispatch by signature, base-map chaining, commands, update
// requests, notifications, and the lookup cache against a plain search.
#include "platform/framework/afxwin.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Sends messages, commands and update requests straight to window objects and checks which class
// of a three-level chain answers. CChild derives from CParent and CParent from CGrand, each with a
// message map of its own. The handlers, apart from the update handler, append a line to the one
// log that calls() returns, so a test clears it before a dispatch whose calls it checks. The last
// test leaves dispatch aside and compares AfxFindMessageEntry with a linear walk over the same
// maps.
std::vector<std::string>& calls() {
    static std::vector<std::string> log;
    return log;
}

// Numbers above WM_USER are private to a window class, so they cannot clash with the system
// messages tested beside them.
constexpr UINT WM_ONE = WM_USER + 1;
constexpr UINT WM_TWO = WM_USER + 2;
constexpr UINT WM_THREE = WM_USER + 3;

class CGrand : public CWnd {
public:
    // The answers 11, 12, 22 and 33 differ, so the result alone tells which handler ran.
    LRESULT OnOne(WPARAM wParam, LPARAM lParam) {
        calls().push_back("grand one " + std::to_string(wParam) + " " + std::to_string(lParam));
        return 11;
    }
    LRESULT OnTwo(WPARAM, LPARAM) {
        calls().push_back("grand two");
        return 12;
    }
    void OnCommand100() { calls().push_back("grand 100"); }
    void OnCommand101() { calls().push_back("grand 101"); }
    // Disables the item although a command handler for 100 exists, so the outcome differs from
    // that of 101, which has a command handler alone.
    void OnUpdate100(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnTimer(UINT nIDEvent) { calls().push_back("grand timer " + std::to_string(nIDEvent)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGrand, CWnd)
ON_MESSAGE(WM_ONE, OnOne)
ON_MESSAGE(WM_TWO, OnTwo)
ON_COMMAND(100, OnCommand100)
ON_COMMAND(101, OnCommand101)
ON_UPDATE_COMMAND_UI(100, OnUpdate100)
ON_WM_TIMER()
END_MESSAGE_MAP()

class CParent : public CGrand {
public:
    // OnTwo is not virtual: this one runs for a CParent or CChild because CParent's map is
    // searched before CGrand's, not through overriding.
    LRESULT OnTwo(WPARAM, LPARAM) {
        calls().push_back("parent two");
        return 22;
    }
    void OnCommand100() { calls().push_back("parent 100"); }
    DECLARE_MESSAGE_MAP()
};

// The second name is the class whose map is searched next. With CWnd here, WM_ONE, the timer and
// command 101 would no longer reach CGrand's handlers from a CChild.
BEGIN_MESSAGE_MAP(CParent, CGrand)
ON_MESSAGE(WM_TWO, OnTwo)
ON_COMMAND(100, OnCommand100)
END_MESSAGE_MAP()

class CChild : public CParent {
public:
    LRESULT OnThree(WPARAM, LPARAM) {
        calls().push_back("child three");
        return 33;
    }
    void OnEditChange() { calls().push_back("child change 7"); }
    void OnSize(UINT nType, int cx, int cy) {
        calls().push_back("child size " + std::to_string(nType) + " " + std::to_string(cx) + " " + std::to_string(cy));
    }
    void OnMouseMove(UINT nFlags, CPoint point) {
        calls().push_back("child mouse " + std::to_string(nFlags) + " " + std::to_string(point.x) + " " +
                          std::to_string(point.y));
    }
    DECLARE_MESSAGE_MAP()
};

// The ON_CONTROL entry matches on code and id together: 0x0300 from control 7 is handled, while
// the same code from 8 or another code from 7 is not.
BEGIN_MESSAGE_MAP(CChild, CParent)
ON_MESSAGE(WM_THREE, OnThree)
ON_CONTROL(0x0300, 7, OnEditChange)
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

// A window object with no window: the handlers above never reach the
// window's default handling, so no window manager is needed.
TEST(MessageMap, WindowMessagesReachTheNearestHandlerUpTheChain) {
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
        const char* call;
    };
    // MAKELPARAM takes the low word first. Sizes and points are signed 16-bit halves, so 0xFFFF
    // arrives as -1 and 0xFFFE as -2, while the 70000 of WM_ONE needs more than 16 bits and must
    // arrive whole.
    const Case cases[] = {
        {WM_ONE, 5, 70000, 11, "grand one 5 70000"},
        {WM_TWO, 0, 0, 22, "parent two"},
        {WM_THREE, 0, 0, 33, "child three"},
        {WM_TIMER, 9, 0, 0, "grand timer 9"},
        {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 0xFFFF), 0, "child size 2 640 -1"},
        {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(0xFFFE, 12), 0, "child mouse 1 -2 12"},
    };
    CChild child;
    for (const Case& c : cases) {
        calls().clear();
        // No row expects -99, so a handler without a return value must still be seen to set the
        // result to 0.
        LRESULT result = -99;
        EXPECT_TRUE(child.OnWndMsg(c.message, c.wParam, c.lParam, &result)) << c.call;
        EXPECT_EQ(result, c.result) << c.call;
        ASSERT_EQ(calls().size(), 1u) << c.call;
        EXPECT_EQ(calls()[0], c.call);
    }
    LRESULT result = 0;
    calls().clear();
    // FALSE reports that no map in the chain has an entry, and the log must stay empty too.
    EXPECT_FALSE(child.OnWndMsg(WM_USER + 50, 0, 0, &result));
    EXPECT_FALSE(child.OnWndMsg(WM_NULL, 0, 0, &result)) << "message 0 names commands, not a window message";
    EXPECT_TRUE(calls().empty());

    // The same message on the grandparent class finds only the grandparent's handler.
    CGrand grand;
    calls().clear();
    EXPECT_TRUE(grand.OnWndMsg(WM_TWO, 0, 0, &result));
    EXPECT_EQ(result, 12);
    // The search goes from a class to its bases, not down: WM_THREE is in CChild's map, which a
    // CGrand does not look at.
    EXPECT_FALSE(grand.OnWndMsg(WM_THREE, 0, 0, &result));
}

TEST(MessageMap, CommandsAndNotificationsRouteByIdAndCode) {
    CChild child;
    struct Case {
        WPARAM id;
        LPARAM lParam; // control window and notification code
        bool handled;
        const char* call;
    };
    // The low word of lParam is the control's window and the high word its notification code. With
    // no window, code 0 stands for a menu and 1 for an accelerator; BN_CLICKED is 0, so a click
    // ends up at the same handler as the menu command.
    const Case cases[] = {
        {100, 0, true, "parent 100"},                             // a menu command, shadowed by the parent
        {101, MAKELPARAM(0, 1), true, "grand 101"},               // an accelerator: also a plain command
        {101, MAKELPARAM(0x1234, BN_CLICKED), true, "grand 101"}, // a button's click is the command
        {7, MAKELPARAM(0x1234, 0x0300), true, "child change 7"},
        {7, MAKELPARAM(0x1234, 0x0400), false, nullptr}, // another code of the same control
        {8, MAKELPARAM(0x1234, 0x0300), false, nullptr}, // the same code of another control
        {102, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        calls().clear();
        EXPECT_EQ(child.OnCommand(c.id, c.lParam) != 0, c.handled) << c.id;
        if (c.call) {
            ASSERT_EQ(calls().size(), 1u);
            EXPECT_EQ(calls()[0], c.call);
        } else {
            EXPECT_TRUE(calls().empty());
        }
    }
}

// Stores the requested state instead of changing a menu item or control. It must also set
// m_bEnableChanged, by which DoUpdate learns that an update handler has decided; without it the
// fallback would enable 100, as that id has a command handler.
class RecordingCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
    // -1 is neither TRUE nor FALSE, so an update that does not call Enable fails the comparison.
    int enabled = -1;
};

TEST(MessageMap, UpdateRequestsReachUpdateHandlersOrFollowTheCommandHandlers) {
    CChild child;
    struct Case {
        UINT id;
        int enabled; // as the update leaves the item
    };
    // 100 has an update handler that disables it; 101 has only a command
    // handler, so it is enabled; 102 has neither and is disabled.
    const Case cases[] = {{100, FALSE}, {101, TRUE}, {102, FALSE}};
    for (const Case& c : cases) {
        RecordingCmdUI ui;
        ui.m_nID = c.id;
        // TRUE asks for an item without a handler to be disabled, which is what 102 relies on.
        ui.DoUpdate(&child, TRUE);
        EXPECT_EQ(ui.enabled, c.enabled) << c.id;
    }
    // Passing a handler-info structure turns OnCmdMsg into a question: it fills in the target and
    // returns TRUE without running the handler. The target is the child object, though the entry
    // for 100 stands in CParent's map.
    AFX_CMDHANDLERINFO info{};
    calls().clear();
    EXPECT_TRUE(child.OnCmdMsg(100, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &child);
    EXPECT_TRUE(calls().empty()) << "asking for the handler does not call it";
}

// The plain search that the cache must agree with.
const AFX_MSGMAP_ENTRY* referenceLookup(const AFX_MSGMAP* map, UINT message, UINT id) {
    // Walks from the most derived map to the bases and takes the first match, which is the entry
    // that shadows later ones. The entry with AfxSig_end closes each table and is not compared
    // itself; a null base map ends the chain.
    for (; map; map = map->pBaseMap)
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e)
            if (e->nMessage == message && e->nID == id)
                return e;
    return nullptr;
}

// Being part of the hierarchy, it can call GetThisMessageMap even where that function is
// protected, and hands the two maps to the test.
class CMapOwner : public CChild {
public:
    static const AFX_MSGMAP* childMap() { return CChild::GetThisMessageMap(); }
    static const AFX_MSGMAP* grandMap() { return CGrand::GetThisMessageMap(); }
};

TEST(MessageMap, CachedLookupsAgreeWithAPlainSearch) {
    std::mt19937 random(20261231);
    // Ten messages, six ids and two maps make 120 combinations, so 2000 draws repeat each about 16
    // times on average and the cache gets to answer repeated questions. Many pairs have no entry,
    // so misses are compared as well.
    const UINT messages[] = {0,      WM_TIMER, WM_SIZE, WM_MOUSEMOVE, WM_ONE,
                             WM_TWO, WM_THREE, 0x0300,  0x0400,       CN_UPDATE_COMMAND_UI};
    const UINT ids[] = {0, 7, 8, 100, 101, 102};
    const AFX_MSGMAP* maps[] = {CMapOwner::childMap(), CMapOwner::grandMap()};
    for (int i = 0; i < 2000; ++i) {
        // Switching maps shows that the map belongs to the cache's key: WM_THREE with id 0 is
        // found from CChild but not from CGrand.
        const AFX_MSGMAP* map = maps[random() % 2];
        const UINT message = messages[random() % std::size(messages)];
        const UINT id = ids[random() % std::size(ids)];
        // Compares the entries' addresses, so an equal-looking entry of another class does not
        // pass.
        ASSERT_EQ(AfxFindMessageEntry(map, message, id), referenceLookup(map, message, id)) << message << " " << id;
    }
}

} // namespace
