// Every kind of button as a user meets it: clicked by the mouse and by
// Space, double-clicked, radio groups framed by a group box, buttons drawn
// by their parent, the check kept through text changes and hiding, the
// check box and radio button pixel by pixel, and the dump's check line.
#include <gtest/gtest.h>

#include "../dialog/DialogTestSupport.h"
#include "tests/support/WindowDump.h"

using namespace dlgtest;

namespace {

// What the parent of the buttons received: notifications and the owner
// drawing requests, copied.
struct Notification {
    // Taken from the low word of WM_COMMAND's lParam.
    HWND button;
    // The BN_ code from the high word of the same lParam; the control's id, in wParam, is not
    // kept.
    WORD code;
};
// A window procedure gets no pointer to the fixture, so what it receives goes into statics shared
// with the tests. They outlive each test, and SetUp has to clear them.
std::vector<Notification>& notifications() {
    static std::vector<Notification> n;
    return n;
}
std::vector<DRAWITEMSTRUCT>& drawRequests() {
    static std::vector<DRAWITEMSTRUCT> d;
    return d;
}
// The colour the parent fills an owner-drawn button with.
const COLORREF kOwnerColor = RGB(200, 0, 0);

// Records what the buttons send and paints the owner-drawn ones. The flat fill covers the whole
// item rectangle, so a test can recognise the parent's drawing at the corners of the button.
LRESULT parentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_COMMAND:
        notifications().push_back(Notification{HWND(LOWORD(lParam)), HIWORD(lParam)});
        return 0;
    case WM_DRAWITEM:
        if (auto* item = user::pointerFromParam<DRAWITEMSTRUCT>(lParam)) {
            drawRequests().push_back(*item);
            HBRUSH red = CreateSolidBrush(kOwnerColor);
            FillRect(item->hDC, &item->rcItem, red);
            DeleteObject(red);
        }
        return TRUE;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

// Gives each test a visible parent window whose procedure records what its child buttons report.
// Tests make buttons with makeButton, act on them by mouse, key or message, and then compare
// codesOf, the draw requests, or pixels.
class ButtonKindsTest : public PlatformFixture {
protected:
    // The lists are cleared before the parent exists, so nothing from an earlier test is left in
    // them. The white background matters to the pixel tests, which compare the places a control
    // leaves unpainted with COLOR_WINDOW.
    void SetUp() override {
        PlatformFixture::SetUp();
        notifications().clear();
        drawRequests().clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = parentProc;
        wc.lpszClassName = "ButtonParent";
        wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
        RegisterClass(&wc);
        parent = CreateWindow("ButtonParent", "Buttons", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300, 0, 0, 0,
                              nullptr);
        pump();
    }

    // Makes a visible child at client coordinates of the parent and pumps, so its first painting
    // is done on return. For an owner-drawn button this means that draw requests are already
    // recorded.
    HWND makeButton(DWORD style, const char* text, int x, int y, int w = 100, int h = 20, WORD id = 1) {
        HWND b = CreateWindow("button", text, WS_CHILD | WS_VISIBLE | style, INT(x), INT(y), INT(w), INT(h), parent,
                              HMENU(id), 0, nullptr);
        pump();
        return b;
    }
    // A click where the last one does not make a double click of it.
    void clickOn(HWND button) {
        host().advanceClock(1000);
        POINT c = screenCentre(button);
        click(c.x, c.y);
        pump();
    }
    // The codes one button sent, in order of arrival. Tests that loop over cases don't clear the
    // list between them, so their exact counts rest on each new button having a handle different
    // from the earlier ones.
    std::vector<WORD> codesOf(HWND button) {
        std::vector<WORD> codes;
        for (const Notification& n : notifications())
            if (n.button == button)
                codes.push_back(n.code);
        return codes;
    }

    HWND parent = 0;
};

} // namespace

TEST_F(ButtonKindsTest, EveryKindAnswersTheMouseAndSpaceAsItsKindSays) {
    struct Case {
        const char* name;
        DWORD style;
        UINT checks[3]; // after one, two and three clicks
        // False for the group box, which reacts to neither the mouse nor Space.
        bool notifies;
    };
    // The automatic kinds step their own check: a check box goes 0, 1, 0, 1 and a three-state box
    // 0, 1, 2, 0, while a radio button stays at 1 once clicked. The plain kinds report the click
    // and leave the check to the program.
    const Case cases[] = {
        {"check box", BS_CHECKBOX, {0, 0, 0}, true},       {"auto check box", BS_AUTOCHECKBOX, {1, 0, 1}, true},
        {"three-state", BS_3STATE, {0, 0, 0}, true},       {"auto three-state", BS_AUTO3STATE, {1, 2, 0}, true},
        {"radio button", BS_RADIOBUTTON, {0, 0, 0}, true}, {"auto radio button", BS_AUTORADIOBUTTON, {1, 1, 1}, true},
        {"push button", BS_PUSHBUTTON, {0, 0, 0}, true},   {"default push button", BS_DEFPUSHBUTTON, {0, 0, 0}, true},
        {"owner-drawn", BS_OWNERDRAW, {0, 0, 0}, true},    {"group box", BS_GROUPBOX, {0, 0, 0}, false},
    };
    for (bool bySpace : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (bySpace ? " by Space" : " by the mouse"));
            // A new button for each case and each way of clicking, so the check starts from 0.
            HWND b = makeButton(c.style | WS_TABSTOP, "&Kind", 20, 20);
            for (int i = 0; i < 3; ++i) {
                if (bySpace) {
                    // Keys go to the window with the focus, so the button must have it before
                    // Space is pressed.
                    SetFocus(b);
                    press(VK_SPACE);
                    pump();
                } else {
                    clickOn(b);
                }
                EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), LRESULT(c.checks[i])) << "after " << i + 1;
            }
            // Three clicks must give exactly three notifications, also for the kinds whose check
            // never changed.
            EXPECT_EQ(codesOf(b), c.notifies ? std::vector<WORD>(3, BN_CLICKED) : std::vector<WORD>{});
            DestroyWindow(b);
        }
    }
}

TEST_F(ButtonKindsTest, ADoubleClickOnARadioOrOwnerDrawnButtonSaysSoAndPressesTheOthersAgain) {
    struct Case {
        const char* name;
        DWORD style;
        std::vector<WORD> codes;
        UINT check; // after the double click
    };
    // The second press counts as a full click for the last two kinds, so the auto check box goes
    // 0, 1, 0 and ends unchecked. The first three report BN_DOUBLECLICKED in its place, and the
    // auto radio button keeps the check from the first click.
    const Case cases[] = {
        {"auto radio button", BS_AUTORADIOBUTTON, {BN_CLICKED, BN_DOUBLECLICKED}, 1},
        {"radio button", BS_RADIOBUTTON, {BN_CLICKED, BN_DOUBLECLICKED}, 0},
        {"owner-drawn", BS_OWNERDRAW, {BN_CLICKED, BN_DOUBLECLICKED}, 0},
        {"auto check box", BS_AUTOCHECKBOX, {BN_CLICKED, BN_CLICKED}, 0},
        {"push button", BS_PUSHBUTTON, {BN_CLICKED, BN_CLICKED}, 0},
    };
    for (const Case& c : cases) {
        HWND b = makeButton(c.style, "Twice", 20, 20);
        // The clock moves once, before the pair: the first click can't join one from the previous
        // case, and the two clicks fall at the same time and make a double click. That is why
        // clickOn, which moves the clock for each click, is not used here.
        host().advanceClock(1000);
        POINT centre = screenCentre(b);
        click(centre.x, centre.y);
        click(centre.x, centre.y);
        pump();
        EXPECT_EQ(codesOf(b), c.codes) << c.name;
        EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), LRESULT(c.check)) << c.name;
        DestroyWindow(b);
    }
}

TEST_F(ButtonKindsTest, AutoRadioButtonsKeepOneCheckPerGroupThroughTheGroupBoxAroundThem) {
    // The group box comes first, so it lies above the buttons it frames.
    HWND box = makeButton(BS_GROUPBOX, "Orientation", 10, 10, 200, 110, 100);
    // WS_GROUP starts a group that runs up to the next control with that style: 101 to 103 form
    // one group, 201 and 202 the next.
    HWND portrait = makeButton(BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, "&Portrait", 20, 30, 150, 20, 101);
    HWND landscape = makeButton(BS_AUTORADIOBUTTON, "&Landscape", 20, 55, 150, 20, 102);
    HWND plain = makeButton(BS_RADIOBUTTON, "&Plain", 20, 80, 150, 20, 103);
    HWND other1 = makeButton(BS_AUTORADIOBUTTON | WS_GROUP, "Other 1", 220, 30, 150, 20, 201);
    HWND other2 = makeButton(BS_AUTORADIOBUTTON, "Other 2", 220, 55, 150, 20, 202);
    // HTTRANSPARENT passes the mouse on to the window below. The box covers 10 to 210 across and
    // 10 to 120 down, so without it the clicks on the three buttons inside would end at the box.
    EXPECT_EQ(SendMessage(box, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
    CheckRadioButton(parent, 201, 202, 202);
    clickOn(landscape);
    EXPECT_EQ(codesOf(landscape), (std::vector<WORD>{BN_CLICKED})) << "the group box lets the click through";
    EXPECT_TRUE(codesOf(box).empty());
    // Sets a check by message on a radio button that is not automatic, so the click on portrait
    // has to clear that one as well as landscape's.
    SendMessage(plain, BM_SETCHECK, 1, 0);
    clickOn(portrait);
    EXPECT_EQ(SendMessage(portrait, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(landscape, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessage(plain, BM_GETCHECK, 0, 0), 0) << "every radio button of the group goes out";
    EXPECT_EQ(SendMessage(other1, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessage(other2, BM_GETCHECK, 0, 0), 1) << "the next group keeps its check";
    // Hidden and shown again, retitled and back: the check stays.
    ShowWindow(portrait, SW_HIDE);
    // Portrait holds the check while hidden, so this click shows that clearing the group doesn't
    // skip invisible buttons.
    clickOn(landscape);
    EXPECT_EQ(SendMessage(portrait, BM_GETCHECK, 0, 0), 0) << "a hidden button of the group goes out too";
    // The plus sign turns each lambda into a plain function pointer. Lambdas have types of their
    // own, and a braced list needs one common type.
    for (auto change : {+[](HWND b) { ShowWindow(b, SW_HIDE); }, +[](HWND b) { ShowWindow(b, SW_SHOW); },
                        +[](HWND b) { SetWindowText(b, ""); }, +[](HWND b) { SetWindowText(b, "&Landscape"); }}) {
        change(landscape);
        pump();
        EXPECT_EQ(SendMessage(landscape, BM_GETCHECK, 0, 0), 1);
    }
    // Portrait was made with WS_TABSTOP and landscape without it; the style has moved along with
    // the check.
    EXPECT_TRUE(GetWindowLong(landscape, GWL_STYLE) & WS_TABSTOP) << "the checked one is where Tab stops";
    EXPECT_FALSE(GetWindowLong(portrait, GWL_STYLE) & WS_TABSTOP);
}

TEST_F(ButtonKindsTest, AnOwnerDrawnButtonIsDrawnByItsParentWithTheStateOfEachChange) {
    HWND b = makeButton(BS_OWNERDRAW, "Owner", 30, 40, 80, 24, 7);
    // back() on an empty vector is undefined, so the test must stop here if the parent was never
    // asked to draw.
    ASSERT_FALSE(drawRequests().empty());
    const DRAWITEMSTRUCT first = drawRequests().back();
    EXPECT_EQ(first.CtlType, UINT(ODT_BUTTON));
    EXPECT_EQ(first.CtlID, 7u);
    EXPECT_EQ(first.itemID, 0u);
    EXPECT_EQ(first.hwndItem, b);
    EXPECT_NE(first.hDC, 0);
    EXPECT_TRUE(first.rcItem.left == 0 && first.rcItem.top == 0 && first.rcItem.right == 80 &&
                first.rcItem.bottom == 24);
    EXPECT_EQ(first.itemAction, UINT(ODA_DRAWENTIRE));
    EXPECT_EQ(first.itemState, 0u);
    RECT r;
    GetWindowRect(b, &r);
    EXPECT_EQ(pixel(r.left, r.top), screenColor(kOwnerColor)) << "drawn into the button's own DC";
    // The right and bottom edges of a RECT lie just outside it, so the last pixel is one less in
    // each direction.
    EXPECT_EQ(pixel(r.right - 1, r.bottom - 1), screenColor(kOwnerColor));

    struct Step {
        UINT action, state;
    };
    auto steps = [] {
        std::vector<Step> s;
        for (const DRAWITEMSTRUCT& d : drawRequests())
            s.push_back(Step{d.itemAction, d.itemState});
        return s;
    };
    // Compares the requests since the last call with the wanted ones and then clears them, so each
    // step below sees only its own. ASSERT_EQ leaves the lambda on a different count, before the
    // loop could index past the end of the shorter list.
    auto expectSteps = [&](const std::vector<Step>& want, const char* what) {
        std::vector<Step> got = steps();
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].action, want[i].action) << what << " #" << i;
            EXPECT_EQ(got[i].state, want[i].state) << what << " #" << i;
        }
        drawRequests().clear();
    };
    // Drops the requests from the first painting, which would otherwise be counted as part of the
    // click.
    drawRequests().clear();
    clickOn(b);
    // The press brings the focus first and then the pushed state, and the release takes only the
    // pushed state away. The button keeps the focus, so the steps after this one still carry
    // ODS_FOCUS.
    expectSteps({{ODA_FOCUS, ODS_FOCUS}, {ODA_SELECT, ODS_SELECTED | ODS_FOCUS}, {ODA_SELECT, ODS_FOCUS}}, "click");
    EXPECT_EQ(codesOf(b), (std::vector<WORD>{BN_CLICKED}));
    // Holds the button down without the mouse and leaves it so, which gives the loss of focus
    // below something to release.
    SendMessage(b, BM_SETSTATE, TRUE, 0);
    expectSteps({{ODA_SELECT, ODS_SELECTED | ODS_FOCUS}}, "BM_SETSTATE");
    SetFocus(parent);
    expectSteps({{ODA_SELECT, 0}, {ODA_FOCUS, 0}}, "focus gone: the button comes up too");
    EnableWindow(b, FALSE);
    expectSteps({{ODA_DRAWENTIRE, ODS_DISABLED}}, "disabled");
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON) << "never made the default push button";
}

TEST_F(ButtonKindsTest, CheckBoxesAndRadioButtonsInThePlatformsLook) {
    // A 12-pixel box in black with a white inside, at the middle of the
    // button's height and at its left (its right with BS_LEFTTEXT); checked,
    // a cross corner to corner two pixels inside; indeterminate, filled with
    // the face; held down, filled with the shadow.
    auto boxColor = [](int x, int y, UINT check, bool pushed) {
        // The order of these tests decides which colour wins: the outline lies over everything,
        // the cross over the filling, and the indeterminate face over the shadow of a held button.
        if (x == 0 || y == 0 || x == 11 || y == 11)
            return COLOR_WINDOWFRAME;
        // The two diagonals between 2 and 9: (2,2) and (2,9) are black, while (1,1) is on a
        // diagonal but outside the cross and keeps the filling.
        if (check == BST_CHECKED && x >= 2 && x <= 9 && y >= 2 && y <= 9 && (x == y || x + y == 11))
            return COLOR_WINDOWFRAME;
        if (check == BST_INDETERMINATE)
            return COLOR_BTNFACE;
        return pushed ? COLOR_BTNSHADOW : COLOR_WINDOW;
    };
    struct Case {
        const char* name;
        DWORD style;
        UINT check;
        bool pushed;
    };
    const Case cases[] = {
        {"unchecked", BS_3STATE, BST_UNCHECKED, false},
        {"checked", BS_3STATE, BST_CHECKED, false},
        {"indeterminate", BS_3STATE, BST_INDETERMINATE, false},
        {"held down", BS_3STATE, BST_UNCHECKED, true},
        {"checked, text at the left", BS_3STATE | BS_LEFTTEXT, BST_CHECKED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND b = makeButton(c.style, "Box", 30, 40, 100, 20);
        SendMessage(b, BM_SETCHECK, c.check, 0);
        SendMessage(b, BM_SETSTATE, c.pushed, 0);
        RECT r;
        GetWindowRect(b, &r);
        // With the text at the left the box takes the last 12 of the 100 pixels, starting at 88. A
        // button 20 high leaves 8 pixels over, 4 of them above the box.
        const int left = (c.style & BS_LEFTTEXT) ? r.right - 12 : r.left, top = r.top + (20 - 12) / 2;
        // ASSERT ends the test at the first wrong pixel; a misplaced box would otherwise report up
        // to 144 of them.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(pixel(left + x, top + y), sysColor(boxColor(x, y, c.check, c.pushed))) << x << "," << y;
        DestroyWindow(b);
    }
    // A radio button: a round black outline (the corners stay background)
    // with a black dot of 4 x 4 in the middle when checked.
    HWND radio = makeButton(BS_RADIOBUTTON, "Radio", 30, 40, 100, 20);
    RECT r;
    GetWindowRect(radio, &r);
    // The same 4 pixels above as for the check box, from a 12-pixel shape in a height of 20.
    const int left = r.left, top = r.top + 4;
    for (UINT check : {0u, 1u}) {
        SendMessage(radio, BM_SETCHECK, check, 0);
        EXPECT_EQ(pixel(left, top), sysColor(COLOR_WINDOW)) << "a round corner";
        EXPECT_EQ(pixel(left + 5, top), sysColor(COLOR_WINDOWFRAME));
        EXPECT_EQ(pixel(left, top + 5), sysColor(COLOR_WINDOWFRAME));
        for (int y = 3; y <= 8; ++y)
            for (int x = 3; x <= 8; ++x) {
                // The dot covers 4 to 7 both ways. The loop goes one pixel further on each side,
                // so a dot that is too large or off centre fails too.
                const bool dot = check && x >= 4 && x < 8 && y >= 4 && y < 8;
                EXPECT_EQ(pixel(left + x, top + y), sysColor(dot ? COLOR_WINDOWFRAME : COLOR_WINDOW)) << x << "," << y;
            }
    }
}

TEST_F(ButtonKindsTest, AGroupBoxIsAFrameBrokenByItsCaptionAndShowsNothingWhenHidden) {
    // The caption's height is measured from the system font at run time, because the height of the
    // frame's top line depends on it.
    HDC dc = GetDC(parent);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(parent, dc);
    // The top line runs through the middle of the caption: a font 16 high would put it at row 8.
    const int lineY = tm.tmHeight / 2;
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "visible" : "made without WS_VISIBLE");
        // Made directly, since makeButton adds WS_VISIBLE to whatever style it is given.
        HWND box = CreateWindow("button", "Orientation", WS_CHILD | BS_GROUPBOX | (visible ? WS_VISIBLE : 0), 20, 20,
                                200, 100, parent, HMENU(9), 0, nullptr);
        pump();
        RECT r;
        GetWindowRect(box, &r);
        auto at = [&](int x, int y) { return pixel(r.left + x, r.top + y); };
        // For the hidden box the line's colour is the background's, so the same checks then prove
        // that no part of the frame was drawn.
        const uint32_t line = visible ? sysColor(COLOR_WINDOWFRAME) : sysColor(COLOR_WINDOW);
        const uint32_t background = sysColor(COLOR_WINDOW);
        // Every seventh row is sampled on both sides, starting at the top line because the frame
        // does not reach above it.
        for (int y = lineY; y < 100; y += 7) {
            EXPECT_EQ(at(0, y), line) << y;
            EXPECT_EQ(at(199, y), line) << y;
        }
        for (int x = 0; x < 200; x += 9)
            EXPECT_EQ(at(x, 99), line) << x;
        EXPECT_EQ(at(5, lineY), line) << "the top line up to the caption";
        EXPECT_EQ(at(6, lineY), background) << "the gap before the caption";
        EXPECT_EQ(at(195, lineY), line) << "and after it";
        EXPECT_EQ(at(1, lineY - 1), background) << "nothing above the line";
        DestroyWindow(box);
        pump();
    }
}

TEST_F(ButtonKindsTest, TheDumpShowsTheCheckOfCheckBoxesAndRadioButtonsOnly) {
    struct Case {
        DWORD style;
        UINT check;
        const char* line; // nullptr for none
    };
    const Case cases[] = {{BS_AUTOCHECKBOX, 0, "check=unchecked"},
                          {BS_AUTOCHECKBOX, 1, "check=checked"},
                          {BS_AUTO3STATE, 2, "check=indeterminate"},
                          {BS_RADIOBUTTON, 1, "check=checked"},
                          {BS_PUSHBUTTON, 1, nullptr},
                          {BS_GROUPBOX, 1, nullptr}};
    for (const Case& c : cases) {
        HWND b = makeButton(c.style, "Dumped", 10, 10);
        // Sent to the push button and the group box as well, so their missing line shows that the
        // dump goes by the kind of button and not by whether a check was set.
        SendMessage(b, BM_SETCHECK, c.check, 0);
        const auto dump = sixteen::testing::WindowDump::parse(host().desktop()->dump());
        ASSERT_TRUE(dump);
        const sixteen::testing::DumpedWindow* dumped = dump->findText("Dumped");
        ASSERT_TRUE(dumped);
        // The details are compared as a whole list, so a second line, or a line on a kind that
        // should have none, fails as well.
        EXPECT_EQ(dumped->details, c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{}) << c.style;
        // The next case looks for the same caption, so this button has to be gone from the dump by
        // then.
        DestroyWindow(b);
    }
}
