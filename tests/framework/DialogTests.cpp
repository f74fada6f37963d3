// Dialogs: the modal flow with its owner, OK with data exchange and
// validation, Cancel, templates in memory, and the exchange routines.
#include "tests/framework/FrameworkFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using DialogTest = fwtest::FrameworkFixture;

// Keys are queued before DoModal, so the object itself must remember what happened inside the run:
// the direction of each exchange, and the owner as it was during initialisation. The starting
// value 5 lies inside the checked range, so a plain OK passes.
class CExchangeDlg : public CDialog {
public:
    explicit CExchangeDlg(UINT nID = IDD_EXCHANGE) : CDialog(nID) {}

    int m_value = 5;
    std::vector<BOOL> exchanges;
    HWND ownerAtInit = 0;
    BOOL ownerEnabledAtInit = TRUE;

    BOOL OnInitDialog() override {
        // Read here because the owner's disabled state lasts only as long as the modal run; after
        // DoModal it can no longer be seen. Without an owner the flag stays TRUE.
        ownerAtInit = ::GetWindow(m_hWnd, GW_OWNER);
        ownerEnabledAtInit = ownerAtInit ? ::IsWindowEnabled(ownerAtInit) : TRUE;
        // The base class does the first load, the FALSE that heads exchanges. Without this call
        // the control would never receive m_value.
        return CDialog::OnInitDialog();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // Noted before the exchange, so a save that the range check refuses is still counted.
        exchanges.push_back(pDX->m_bSaveAndValidate);
        DDX_Text(pDX, IDC_VALUE, m_value);
        // The check follows the exchange of the same control, because a refusal concerns the
        // control last exchanged. It refuses only when saving: 40 is loaded without complaint and
        // rejected on OK.
        DDV_MinMaxInt(pDX, m_value, 1, 12);
    }
};

TEST_F(DialogTest, EnterSavesTheDataAndEndsWithOk) {
    CExchangeDlg dlg;
    // Queued first, since DoModal returns only after the dialog has ended; its own message loop
    // takes the key.
    press(VK_RETURN);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.exchanges, (std::vector<BOOL>{FALSE, TRUE})) << "loaded at the start, saved by OK";
    EXPECT_EQ(dlg.m_value, 5);
    EXPECT_EQ(dlg.m_hWnd, 0) << "the object lets go of the closed dialog";
}

TEST_F(DialogTest, EscapeEndsWithCancelWithoutSaving) {
    CExchangeDlg dlg;
    press(VK_ESCAPE);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // A single load and no TRUE: Cancel never reaches the exchange, so the variable keeps its
    // value.
    EXPECT_EQ(dlg.exchanges, (std::vector<BOOL>{FALSE}));
}

TEST_F(DialogTest, AFailedValidationKeepsTheDialogOpen) {
    CExchangeDlg dlg;
    dlg.m_value = 40; // shown as it is, refused when saved
    // The hook sees only windows created after it is set, so it goes in before DoModal.
    recordCreatedWindows();
    press(VK_RETURN); // OK: the range check fails and says so
    press(VK_RETURN); // closes the message box
    press(VK_ESCAPE); // the dialog is still open
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // One TRUE for two Enter keys: the second went to the message box and did not start another
    // save.
    EXPECT_EQ(dlg.exchanges, (std::vector<BOOL>{FALSE, TRUE}));
    EXPECT_TRUE(created("Please enter a whole number from 1 to 12.")) << createdWindowTexts().size();
}

TEST_F(DialogTest, TheOwnerIsTheMainWindowWhileItExists) {
    const HWND main = ::CreateWindow("static", "main", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, 0, 0, 0, nullptr);
    CWnd mainWnd;
    mainWnd.Attach(main);
    m_app->m_pMainWnd = &mainWnd;
    CExchangeDlg dlg;
    press(VK_ESCAPE);
    dlg.DoModal();
    EXPECT_EQ(dlg.ownerAtInit, main);
    EXPECT_FALSE(dlg.ownerEnabledAtInit) << "the owner takes no input while the dialog runs";
    EXPECT_TRUE(::IsWindowEnabled(main));
    // Detached before the window is destroyed, which leaves mainWnd as an object with no window
    // for the second half.
    mainWnd.Detach();
    ::DestroyWindow(main);

    // The main window object outlived its window: the dialog has no owner.
    m_app->m_pMainWnd = &mainWnd;
    CExchangeDlg second;
    press(VK_ESCAPE);
    second.DoModal();
    EXPECT_EQ(second.ownerAtInit, 0);
    // mainWnd is a local and m_app outlives this test body, so the pointer must not stay behind.
    m_app->m_pMainWnd = nullptr;
}

// A template in the platform's binary format, as a program builds one in memory.
std::vector<uint8_t> okOnlyTemplate() {
    // The bytes are packed without padding, in the order the dialog manager reads them: header,
    // three strings, then the one item. Adding an item means raising the count byte as well.
    std::vector<uint8_t> t;
    // Low byte first: word(120) appends 0x78, 0x00.
    auto word = [&t](unsigned v) {
        t.push_back(uint8_t(v));
        t.push_back(uint8_t(v >> 8));
    };
    // Low word first, so a style ends up little-endian as a whole.
    auto dword = [&](unsigned long v) {
        word(unsigned(v & 0xFFFF));
        word(unsigned(v >> 16));
    };
    // The extra 1 copies the terminating zero, which is what separates one string from the next.
    auto text = [&t](const char* s) { t.insert(t.end(), s, s + std::strlen(s) + 1); };
    dword(WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME);
    t.push_back(1); // one item
    // Position and size, x, y, width and height, in dialog units rather than pixels.
    word(20), word(20), word(120), word(40);
    // Menu, window class and caption, in that fixed order.
    text(""), text(""), text("In memory");
    // The item's rectangle, then its identifier. IDOK is what makes Enter on this button end the
    // dialog with IDOK.
    word(40), word(12), word(40), word(14), word(IDOK);
    dword(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON);
    t.push_back(0x80); // button
    text("OK");
    t.push_back(0); // no creation data
    return t;
}

TEST_F(DialogTest, ModalFromATemplateInMemoryAndAMissingTemplate) {
    const std::vector<uint8_t> bytes = okOnlyTemplate();
    // A moveable block has no fixed address, so it is locked for the copy and unlocked again. It
    // is freed only after DoModal, which builds the window from it.
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, (DWORD)bytes.size());
    std::memcpy(::GlobalLock(block), bytes.data(), bytes.size());
    ::GlobalUnlock(block);
    CDialog dlg;
    ASSERT_TRUE(dlg.InitModalIndirect(block));
    recordCreatedWindows();
    press(VK_RETURN);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(created("In memory"));
    ::GlobalFree(block);

    CExchangeDlg missing(999);
    // -1 tells a dialog that could not be created from one ended by a button. The empty exchanges
    // show that initialisation never ran.
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_TRUE(missing.exchanges.empty());
}

// The exchange routines on a modeless dialog, one variable kind at a time.
class CKindsDlg : public CDialog {
public:
    // The test picks the kind before each UpdateData, so one control and one dialog serve every
    // variable type.
    enum Kind { Int, Uint, Long, Dword, Text, WholeText } kind = Int;
    int intValue = 0;
    UINT uintValue = 0;
    long longValue = 0;
    DWORD dwordValue = 0;
    CString textValue;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        switch (kind) {
        case Int:
            DDX_Text(pDX, IDC_VALUE, intValue);
            break;
        case Uint:
            DDX_Text(pDX, IDC_VALUE, uintValue);
            break;
        case Long:
            DDX_Text(pDX, IDC_VALUE, longValue);
            break;
        case Dword:
            DDX_Text(pDX, IDC_VALUE, dwordValue);
            break;
        case Text:
            DDX_Text(pDX, IDC_VALUE, textValue);
            // The limit counts characters without the terminator: "abcd" passes and "abcde" is
            // refused.
            DDV_MaxChars(pDX, textValue, 4);
            break;
        // The same exchange as Text but with no length check, for texts far longer than four
        // characters.
        case WholeText:
            DDX_Text(pDX, IDC_VALUE, textValue);
            break;
        }
    }
};

// A modeless dialog that deletes itself in PostNcDestroy is gone after a
// failed Create, whether its window was never made or made and destroyed at
// once; one whose window exists hears PostNcDestroy when it goes.
class CSelfDeletingDlg : public CDialog {
public:
    // Both counters are static because they are read after the object has deleted itself. s_live
    // must come back to 0, and a second deletion would show as a negative number.
    static inline int s_live = 0;
    static inline int s_lastMessages = 0;
    CSelfDeletingDlg() { ++s_live; }
    ~CSelfDeletingDlg() override { --s_live; }

protected:
    void PostNcDestroy() override {
        ++s_lastMessages;
        // Comes last: no member may be touched after it. It also means that objects of this class
        // must be made with new.
        delete this;
    }
};

// A CBT hook that returns nonzero for HCBT_CREATEWND stops that window from being created.
// Comparing the class name limits this to dialogs; other windows go on to the next hook.
LRESULT refuseDialogs(INT code, WPARAM wParam, LPARAM lParam) {
    char name[16] = {};
    if (code == HCBT_CREATEWND && ::GetClassName((HWND)wParam, name, (INT)sizeof(name)) &&
        std::strcmp(name, WC_DIALOG) == 0)
        return 1;
    return ::CallNextHookEx(0, code, wParam, lParam);
}

TEST_F(DialogTest, AFailedModelessCreateEndsWithPostNcDestroyOnce) {
    struct Case {
        const char* name;
        UINT nIDTemplate;
        bool refused;
        bool made;
    };
    // The two failures differ in where they happen: the second case finds no template at all, the
    // third has a template but its window is refused by the hook.
    for (const Case c : {Case{"made", IDD_EXCHANGE, false, true}, Case{"no such template", 0x7777, false, false},
                         Case{"creation refused", IDD_EXCHANGE, true, false}}) {
        SCOPED_TRACE(c.name);
        // The counters carry over from the previous case, so each one starts them at zero.
        CSelfDeletingDlg::s_live = CSelfDeletingDlg::s_lastMessages = 0;
        const HHOOK hHook = c.refused ? ::SetWindowsHookEx(WH_CBT, refuseDialogs, 0, 0) : 0;
        auto* pDlg = new CSelfDeletingDlg;
        const BOOL bMade = pDlg->Create(c.nIDTemplate);
        // Removed before the checks, so that the refusal covers this one Create and nothing later.
        if (hHook)
            ::UnhookWindowsHookEx(hHook);
        EXPECT_EQ(bMade != FALSE, c.made);
        // After a failed Create the object has already deleted itself, and pDlg must not be used.
        // Only the successful case still owns a live dialog, which DestroyWindow then ends.
        if (bMade) {
            EXPECT_EQ(CSelfDeletingDlg::s_lastMessages, 0);
            pDlg->DestroyWindow();
        }
        // One call either way: from the failed Create, or from DestroyWindow. Zero would be a
        // leak, two a double deletion.
        EXPECT_EQ(CSelfDeletingDlg::s_lastMessages, 1);
        EXPECT_EQ(CSelfDeletingDlg::s_live, 0);
    }
}

TEST_F(DialogTest, TextExchangeParsesNumbersInThePlatformsWidths) {
    CKindsDlg dlg;
    // One modeless dialog stays open for the whole table; only the kind and the control's text
    // change between cases.
    ASSERT_TRUE(dlg.Create(IDD_EXCHANGE));
    struct Case {
        CKindsDlg::Kind kind;
        const char* text;
        bool ok;
        long long value;
    };
    // The limits are those of a 16-bit int and a 32-bit long, whatever the host's own widths:
    // 32767 is taken and 32768 refused. The twenty nines exceed even 64 bits, so the parser must
    // notice overflow rather than wrap.
    const Case cases[] = {
        {CKindsDlg::Int, "12", true, 12},
        {CKindsDlg::Int, "  -7 ", true, -7},
        {CKindsDlg::Int, "32767", true, 32767},
        {CKindsDlg::Int, "32768", false, 0},
        {CKindsDlg::Int, "-32769", false, 0},
        {CKindsDlg::Int, "1x", false, 0},
        {CKindsDlg::Int, "", false, 0},
        {CKindsDlg::Int, "-", false, 0},
        {CKindsDlg::Uint, "65535", true, 65535},
        {CKindsDlg::Uint, "-1", false, 0},
        {CKindsDlg::Long, "-2147483648", true, -2147483648LL},
        {CKindsDlg::Long, "2147483648", false, 0},
        {CKindsDlg::Dword, "4294967295", true, 4294967295LL},
        {CKindsDlg::Dword, "99999999999999999999", false, 0},
        {CKindsDlg::Text, "abcd", true, 0},
        {CKindsDlg::Text, "abcde", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dlg.kind = c.kind;
        ::SetDlgItemText(dlg.m_hWnd, IDC_VALUE, c.text);
        // Queued before UpdateData, because the message box runs inside that call and waits for a
        // key.
        if (!c.ok)
            press(VK_RETURN); // the message box that refuses the text
        ASSERT_EQ(dlg.UpdateData(TRUE) != 0, c.ok);
        // A refused text promises nothing about the variable, so the value is compared only after
        // a successful save.
        if (!c.ok)
            continue;
        switch (c.kind) {
        case CKindsDlg::Int:
            EXPECT_EQ(dlg.intValue, c.value);
            break;
        case CKindsDlg::Uint:
            EXPECT_EQ(dlg.uintValue, c.value);
            break;
        case CKindsDlg::Long:
            EXPECT_EQ(dlg.longValue, c.value);
            break;
        case CKindsDlg::Dword:
            EXPECT_EQ((long long)dlg.dwordValue, c.value);
            break;
        case CKindsDlg::Text:
        case CKindsDlg::WholeText:
            EXPECT_STREQ(dlg.textValue, c.text);
            break;
        }
    }
    // Loading writes the variable's value into the control.
    dlg.kind = CKindsDlg::Int;
    // The lowest 16-bit value, which exercises the sign and the full width when written out.
    dlg.intValue = -32768;
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    char text[16] = {};
    ::GetDlgItemText(dlg.m_hWnd, IDC_VALUE, text, (INT)sizeof(text));
    EXPECT_STREQ(text, "-32768");
    // dlg lives on the stack, so its window is closed before the object goes.
    dlg.DestroyWindow();
    EXPECT_EQ(dlg.m_hWnd, 0);
}

// Every way of reading a control's text into a string takes all of it, up to
// the longest text a window reports.
TEST_F(DialogTest, TextReadsIntoAStringWhole) {
    CKindsDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_EXCHANGE));
    dlg.kind = CKindsDlg::WholeText;
    const HWND hWndItem = ::GetDlgItem(dlg.m_hWnd, IDC_VALUE);
    // 32767 is the largest signed 16-bit number. With its terminator such a text needs 32768
    // bytes, a count that no longer fits, so the last two lengths lie on either side of a buffer
    // size that would overflow.
    for (const int length : {0, 1, 32766, 32767}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'a');
        ::SetDlgItemText(dlg.m_hWnd, IDC_VALUE, text.c_str());
        // Makes sure the control holds the whole text first; otherwise a short read below would
        // blame the wrong routine.
        ASSERT_EQ(::GetWindowTextLength(hWndItem), length);
        CString read;
        CWnd::FromHandle(hWndItem)->GetWindowText(read);
        EXPECT_EQ(read.GetLength(), length) << "GetWindowText";
        EXPECT_EQ(dlg.GetDlgItemText(IDC_VALUE, read), length);
        EXPECT_EQ(read.GetLength(), length) << "GetDlgItemText";
        ASSERT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(dlg.textValue.GetLength(), length) << "DDX_Text";
        // Lengths alone would miss wrong contents, so the characters are compared too.
        EXPECT_EQ(std::string((LPCSTR)dlg.textValue), text);
    }
    dlg.DestroyWindow();
}

TEST_F(DialogTest, DialogColoursApplyToDialogsWithoutAFrameworkObject) {
    m_app->SetDialogBkColor();
    // Made straight through the platform with a procedure that handles nothing, so any colour must
    // come from the framework's application-wide setting.
    const HWND plain = ::CreateDialogParam(
        AfxGetInstanceHandle(), MAKEINTRESOURCE(IDD_EXCHANGE), 0,
        [](HWND, UINT, WPARAM, LPARAM) -> BOOL { return FALSE; }, 0);
    ASSERT_NE(plain, 0);
    const HDC hdc = ::GetDC(plain);
    // In the 16-bit form of the message, lParam carries the window in its low word and the control
    // type in its high word.
    const HBRUSH brush = (HBRUSH)::SendMessage(plain, WM_CTLCOLOR, hdc, MAKELPARAM(plain, CTLCOLOR_DLG));
    EXPECT_NE(brush, 0);
    EXPECT_EQ(brush, AfxDialogCtlColor(hdc, plain, CTLCOLOR_STATIC));
    EXPECT_EQ(::GetTextColor(hdc), RGB(0, 0, 0));
    LOGBRUSH logBrush{};
    ::GetObject(brush, (INT)sizeof(logBrush), &logBrush);
    // SetDialogBkColor was called without arguments, so this grey and the black text above are its
    // defaults.
    EXPECT_EQ(logBrush.lbColor, RGB(192, 192, 192));
    EXPECT_EQ(AfxDialogCtlColor(hdc, plain, CTLCOLOR_EDIT), 0) << "edits keep the system's colours";
    ::ReleaseDC(plain, hdc);
    ::DestroyWindow(plain);
}

TEST_F(DialogTest, AColouredDialogThatOutlivesTheRunKeepsItsOwnHandling) {
    const DLGPROC ignoreAll = [](HWND, UINT, WPARAM, LPARAM) -> BOOL { return FALSE; };
    m_app->SetDialogBkColor();
    const HWND coloured = ::CreateDialogParam(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDD_EXCHANGE), 0, ignoreAll, 0);
    ASSERT_NE(coloured, 0);
    // Ends the framework while the coloured dialog is still open.
    AfxWinTerm();
    // Created after the framework has ended, so it never had the colours and serves as the
    // reference for the comparison below.
    const HWND plain = ::CreateDialogParam(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDD_EXCHANGE), 0, ignoreAll, 0);
    ASSERT_NE(plain, 0);
    // The dialog manager still answers for it: OK is its default button.
    EXPECT_EQ(::SendMessage(coloured, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
    // The run's colours went with the run: it answers as a dialog that never had them.
    const HDC hdc = ::GetDC(coloured);
    EXPECT_EQ(::SendMessage(coloured, WM_CTLCOLOR, hdc, MAKELPARAM(coloured, CTLCOLOR_DLG)),
              ::SendMessage(plain, WM_CTLCOLOR, hdc, MAKELPARAM(plain, CTLCOLOR_DLG)));
    ::ReleaseDC(coloured, hdc);
    ::DestroyWindow(coloured);
    ::DestroyWindow(plain);
    // TearDown ends the framework once more, so it is started again here.
    AfxWinInit(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
}

} // namespace

namespace {

// An application that counts its help commands.
class CHelpCountingApp : public CWinApp {
public:
    int helps = 0;
    void OnHelpCommand() { ++helps; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHelpCountingApp, CWinApp)
ON_COMMAND(ID_HELP, OnHelpCommand)
END_MESSAGE_MAP()

// A dialog that may take the help command itself.
class CHelpDlg : public CExchangeDlg {
public:
    bool ownHelp = false;
    int helps = 0;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
        // CN_COMMAND is tested because this function also carries other notifications, such as
        // update queries. Returning TRUE ends the routing, which is why the application's count
        // stays 0 in that case.
        if (ownHelp && nID == ID_HELP && nCode == CN_COMMAND) {
            ++helps;
            return TRUE;
        }
        return CExchangeDlg::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

// F1 in a framework dialog is the command ID_HELP: the dialog's own handling
// first, then the application's. Shift+F1 is not the help key.
TEST_F(DialogTest, F1IsTheHelpCommandOfTheDialogOrElseOfTheApplication) {
    struct Case {
        const char* name;
        bool ownHelp;
        bool shift;
        int dialogHelps, appHelps;
    };
    const Case cases[] = {
        {"the application's", false, false, 0, 1},
        {"the dialog's own", true, false, 1, 0},
        {"Shift+F1", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The commands are expected at this local application, not at m_app. A new pair per case
        // keeps the counts separate.
        CHelpCountingApp app;
        CHelpDlg dlg;
        dlg.ownHelp = c.ownHelp;
        // Shift has to be held while F1 arrives, so its press and release are pushed as separate
        // events around the F1 key.
        auto shiftKey = [&](host::Event::Kind kind) {
            host::Event e;
            e.kind = kind;
            e.virtualKey = VK_SHIFT;
            host().pushEvent(e);
        };
        if (c.shift)
            shiftKey(host::Event::Kind::KeyDown);
        press(VK_F1);
        if (c.shift)
            shiftKey(host::Event::Kind::KeyUp);
        press(VK_ESCAPE);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.helps, c.dialogHelps);
        EXPECT_EQ(app.helps, c.appHelps);
    }
}

// In the application's own loop, F1 in a child of a framework window is
// that window's help command.
class CHelpWnd : public CWnd {
public:
    int helps = 0;
    void OnHelpCommand() { ++helps; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHelpWnd, CWnd)
ON_COMMAND(ID_HELP, OnHelpCommand)
END_MESSAGE_MAP()

TEST_F(DialogTest, F1InTheApplicationsLoopIsTheTopWindowsHelpCommand) {
    CHelpWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "helped", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, 0, 0));
    HWND child = ::CreateWindow("static", "child", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, wnd.m_hWnd, 0, 0, nullptr);
    // Built by hand and addressed to the plain child, so the help command has to find its way up
    // to wnd.
    MSG msg{child, WM_KEYDOWN, VK_F1, 0, 0, {0, 0}};
    // TRUE means the message was consumed and must not be dispatched. F2 below answers FALSE and
    // leaves the count at 1.
    EXPECT_TRUE(m_app->PreTranslateMessage(&msg));
    EXPECT_EQ(wnd.helps, 1);
    msg.wParam = VK_F2;
    EXPECT_FALSE(m_app->PreTranslateMessage(&msg));
    EXPECT_EQ(wnd.helps, 1);
    wnd.DestroyWindow();
}

} // namespace
