// Dialog-initialisation data: a dialog made from a resource fills its
// controls from the data of the same name before WM_INITDIALOG, and the
// reader takes no record that runs past its data.
#include <gtest/gtest.h>

#include <cstring>

#include "DialogTestSupport.h"
#include "platform/os/user/dialog/DialogTemplateWriter.h"

using namespace dlgtest;

namespace {

constexpr WORD kSize = 132;
constexpr WORD kCombo = 1003;

user::DialogTemplate sizeDialog() {
    user::DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT;
    t.cx = 100;
    t.cy = 100;
    t.caption = "Size";
    t.hasFont = true;
    t.pointSize = 8;
    t.faceName = "MS Sans Serif";
    t.items = {
        item("static", "Standard Page Size:", 0xFFFF, SS_LEFT, 5, 4, 75, 10),
        item("combobox", "", kCombo, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 5, 15, 85, 52),
    };
    return t;
}

// The page sizes as a resource script's DLGINIT block stores them: the
// lengths count the terminators.
std::vector<uint8_t> pageSizes() {
    Bytes b;
    for (const char* size : {"Letter", "Legal", "A4", "Envelope"})
        b.w(kCombo).w(CB_ADDSTRING).d(DWORD(std::strlen(size) + 1)).s(size);
    b.w(0);
    return b.data;
}

// What the dialog procedure saw of the combo box in WM_INITDIALOG.
std::vector<std::string>& seenAtInit() {
    static std::vector<std::string> lines;
    return lines;
}

std::vector<std::string> comboLines(HWND combo) {
    std::vector<std::string> out;
    LRESULT count = SendMessage(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[64] = {};
        SendMessage(combo, CB_GETLBTEXT, WPARAM(i), user::paramFromPointer(text));
        out.push_back(text);
    }
    return out;
}

BOOL initRecordingProc(HWND dialog, UINT msg, WPARAM, LPARAM) {
    if (msg != WM_INITDIALOG)
        return FALSE;
    seenAtInit() = comboLines(GetDlgItem(dialog, kCombo));
    if (GetWindowLong(dialog, GWL_STYLE) & DS_MODALFRAME)
        EndDialog(dialog, 7);
    return TRUE;
}

class DialogInitTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        seenAtInit().clear();
    }
};

using Lines = std::vector<std::string>;
const Lines kPageSizes{"Letter", "Legal", "A4", "Envelope"};

TEST_F(DialogInitTest, DialogFromAResourceFillsItsComboBeforeInitDialog) {
    HINSTANCE module = addModule({{5, kSize, user::writeDialogTemplate(sizeDialog())}, {240, kSize, pageSizes()}});
    HWND dialog = CreateDialog(module, MAKEINTRESOURCE(kSize), 0, initRecordingProc);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(seenAtInit(), kPageSizes);
    HWND combo = GetDlgItem(dialog, kCombo);
    EXPECT_EQ(comboLines(combo), kPageSizes) << "once, in the data's order";
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR) << "nothing chosen";
    DestroyWindow(dialog);

    // A modal dialog the same way.
    user::DialogTemplate modal = sizeDialog();
    modal.style |= DS_MODALFRAME;
    HINSTANCE second = addModule({{5, kSize, user::writeDialogTemplate(modal)}, {240, kSize, pageSizes()}});
    seenAtInit().clear();
    EXPECT_EQ(DialogBox(second, MAKEINTRESOURCE(kSize), 0, initRecordingProc), 7);
    EXPECT_EQ(seenAtInit(), kPageSizes);

    // A template handed over by address has no name, and so no data.
    HGLOBAL block = templateBlock(sizeDialog());
    void* p = GlobalLock(block);
    HWND indirect = CreateDialogIndirect(module, p, 0, initRecordingProc);
    GlobalUnlock(block);
    GlobalFree(block);
    EXPECT_TRUE(seenAtInit().empty());
    DestroyWindow(indirect);
}

TEST_F(DialogInitTest, MalformedDataSendsNothing) {
    const std::vector<uint8_t> good = pageSizes();
    auto cutTo = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(n)); };
    std::vector<uint8_t> pastTheEnd = good;
    pastTheEnd[4] = 200; // the first record's length
    std::vector<uint8_t> huge = good;
    huge[7] = 0x80; // a length near 2^31
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
    } cases[] = {
        {"a length past the end", pastTheEnd},           {"a length near 2^31", huge},
        {"no end record", cutTo(good.size() - 2)},       {"a record cut in its header", cutTo(15 + 6)},
        {"a record cut in its data", cutTo(15 + 8 + 3)}, {"nothing at all", {}},
    };
    HWND dialog = createDialogFrom(sizeDialog(), initRecordingProc);
    HWND combo = GetDlgItem(dialog, kCombo);
    for (const Case& c : cases) {
        EXPECT_FALSE(user::applyDialogInitData(dialog, c.data.data(), DWORD(c.data.size()))) << c.what;
        EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 0) << c.what;
    }
    EXPECT_TRUE(user::applyDialogInitData(dialog, good.data(), DWORD(good.size())));
    EXPECT_EQ(comboLines(combo), kPageSizes);

    // A text record without its terminator ends inside its own data.
    Bytes bare;
    bare.w(kCombo).w(CB_ADDSTRING).d(3).b('E').b('n').b('v').w(0);
    bare.data.insert(bare.data.end(), {'X', 'X', 'X', 'X'}); // after the end: never read
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    EXPECT_TRUE(user::applyDialogInitData(dialog, bare.data.data(), DWORD(bare.data.size())));
    EXPECT_EQ(comboLines(combo), Lines{"Env"});
    DestroyWindow(dialog);
}

// A control that refuses every line.
LRESULT refusingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == CB_ADDSTRING)
        return CB_ERRSPACE;
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

TEST_F(DialogInitTest, RecordsGoToTheNewestControlOfTheirIdAndRefusalsAreReported) {
    HWND dialog = createDialogFrom(sizeDialog(), initRecordingProc);
    HWND older = GetDlgItem(dialog, kCombo);
    // Controls added later with the same id, as a subdialog adds them.
    HWND newer =
        CreateWindow("combobox", "", CBS_DROPDOWNLIST | WS_CHILD, 5, 60, 85, 60, dialog, HMENU(kCombo), 0, nullptr);
    const std::vector<uint8_t> data = pageSizes();
    EXPECT_TRUE(user::applyDialogInitData(dialog, data.data(), DWORD(data.size())));
    EXPECT_EQ(comboLines(newer), kPageSizes);
    EXPECT_EQ(SendMessage(older, CB_GETCOUNT, 0, 0), 0);

    WNDCLASS wc{};
    wc.lpfnWndProc = refusingProc;
    wc.lpszClassName = "Refusing";
    RegisterClass(&wc);
    Bytes two;
    two.w(1).w(CB_ADDSTRING).d(2).s("x");
    two.w(kCombo).w(CB_ADDSTRING).d(2).s("y");
    two.w(0);
    CreateWindow("Refusing", "", WS_CHILD, 0, 0, 10, 10, dialog, HMENU(1), 0, nullptr);
    SendMessage(newer, CB_RESETCONTENT, 0, 0);
    EXPECT_FALSE(user::applyDialogInitData(dialog, two.data.data(), DWORD(two.data.size())));
    EXPECT_EQ(comboLines(newer), Lines{"y"}) << "the other records are still sent";
    DestroyWindow(dialog);
}

} // namespace
