// ChooseFont as a user meets it: the faces, styles and sizes offered, the
// font it starts at, the choice written back, and the answers to bad texts
// and bad structures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DialogTestSupport.h"

using namespace dlgtest;

namespace {

// Opens the ChooseFont dialog and works it from inside. Each test fills a CHOOSEFONT through
// chooseFont, registers a callback with onNextIdle and then calls ChooseFont, which does not
// return while the dialog is up, so the callback has to be registered first. The callback receives
// the dialog's window, reads or changes the combo boxes for face (cmb1), style (cmb2) and size
// (cmb3), and presses Escape or Enter to end it. What it reads goes into locals captured by
// reference, which are checked after ChooseFont returns.
class FontDialogTest : public PlatformFixture {
protected:
    // Zero initialisation leaves the hook, the style buffer and the size limits empty, so a test
    // sets only the fields its flags call for. The structure holds the pointer, not a copy, so the
    // LOGFONT must outlive the ChooseFont call.
    CHOOSEFONT chooseFont(DWORD flags, LOGFONT* font) {
        CHOOSEFONT cf{};
        cf.lStructSize = sizeof cf;
        cf.hwndOwner = makeTopLevel();
        cf.lpLogFont = font;
        cf.Flags = flags;
        return cf;
    }
};

// Reads the list part of a combo box from top to bottom, so the order is compared too. A count of
// CB_ERR is negative and gives an empty result.
std::vector<std::string> lines(HWND dialog, int id) {
    std::vector<std::string> out;
    const int count = INT(SendDlgItemMessage(dialog, id, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[64] = {};
        // CB_GETLBTEXT takes no buffer length, so a line has to fit in 64 bytes with its
        // terminator.
        SendDlgItemMessage(dialog, id, CB_GETLBTEXT, WPARAM(i), user::paramFromPointer(text));
        out.push_back(text);
    }
    return out;
}

// Reads the text the combo box shows now, not its list; anything over 63 characters is cut.
std::string textOf(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// Chooses a line as a click on it would: the selection, then its
// notification to the dialog.
void choose(HWND dialog, int id, const std::string& line) {
    // Starting at -1 searches from the top of the list. The exact search matches a whole line, so
    // "Bold" cannot stop at "Bold Italic".
    const LRESULT index =
        SendDlgItemMessage(dialog, id, CB_FINDSTRINGEXACT, WPARAM(-1), user::paramFromPointer(line.c_str()));
    // A failed ASSERT leaves only this function; the calling test runs on and still presses its
    // closing key.
    ASSERT_NE(index, CB_ERR) << line;
    SendDlgItemMessage(dialog, id, CB_SETCURSEL, WPARAM(index), 0);
    // CB_SETCURSEL sends no notification of its own. Without this message the dialog would not
    // learn of the new face and would keep the old styles and sizes.
    SendMessage(dialog, WM_COMMAND, WPARAM(id), MAKELPARAM(GetDlgItem(dialog, id), CBN_SELCHANGE));
}

// Puts in text that need not be in the list, then reports it as an edit. This is how the tests
// enter values that choose would reject.
void typeInto(HWND dialog, int id, const std::string& text) {
    SetDlgItemText(dialog, id, text.c_str());
    SendMessage(dialog, WM_COMMAND, WPARAM(id), MAKELPARAM(GetDlgItem(dialog, id), CBN_EDITCHANGE));
}

LOGFONT logFont(INT height, const char* face, INT weight = FW_NORMAL, BYTE italic = 0) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    // The structure is zeroed and at most LF_FACESIZE - 1 characters are copied, so the name stays
    // terminated even when it is cut.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// The message boxes a hook saw, each answered with Enter.
struct SeenMessages {
    std::vector<std::string> texts;
};
// The hook has no parameter for test data, so it finds its recorder here. The pointer is set only
// while a test's SeenMessages is alive and goes back to null after ChooseFont returns.
SeenMessages* seenMessages = nullptr;

// While a message box waits for input, its owner gets WM_ENTERIDLE with the box's window in the
// low word of lParam. The hook uses that moment to read the box and to close it.
UINT answeringHook(HWND, UINT msg, WPARAM, LPARAM lParam) {
    if (msg == WM_ENTERIDLE && seenMessages) {
        HWND box = HWND(LOWORD(lParam));
        for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            char cls[16] = {}, text[160] = {};
            GetClassName(c, cls, sizeof cls);
            GetWindowText(c, text, sizeof text);
            // The class test leaves out the OK button's caption, and the text test leaves out
            // statics without words, so only the message is recorded.
            if (std::string(cls) == "static" && text[0])
                seenMessages->texts.push_back(text);
        }
        // Posted, not sent, so that the box handles it in its own message loop after this hook has
        // returned.
        PostMessage(box, WM_COMMAND, IDOK, 0);
    }
    return 0;
}

} // namespace

TEST_F(FontDialogTest, OffersEveryFaceWithItsStylesAndSizes) {
    LOGFONT lf = logFont(6, "MS Sans Serif");
    const LOGFONT before = lf;
    CHOOSEFONT cf = chooseFont(CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, &lf);
    std::vector<std::string> faces, sansSizes, systemStyles, systemSizes, arialSizes, noSimulationStyles;
    onNextIdle([&](HWND dialog) {
        faces = lines(dialog, cmb1);
        sansSizes = lines(dialog, cmb3);
        // Choosing a face refills the style and size lists, so the sizes of MS Sans Serif have to
        // be read before this.
        choose(dialog, cmb1, "System");
        systemStyles = lines(dialog, cmb2);
        systemSizes = lines(dialog, cmb3);
        choose(dialog, cmb1, "Arial");
        arialSizes = lines(dialog, cmb3);
        press(VK_ESCAPE);
    });
    EXPECT_FALSE(ChooseFont(&cf));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(std::memcmp(&lf, &before, sizeof lf), 0) << "Cancel changed the caller's font";
    const std::vector<std::string> allFaces = {"Arial",    "Courier", "Courier New",    "MS Sans Serif",
                                               "MS Serif", "System",  "Times New Roman"};
    EXPECT_EQ(faces, allFaces);
    EXPECT_EQ(sansSizes, (std::vector<std::string>{"8", "10", "12", "14", "18", "24"}));
    // The system face is bold only; the others are made from it.
    EXPECT_EQ(systemStyles, (std::vector<std::string>{"Regular", "Bold", "Italic", "Bold Italic"}));
    EXPECT_EQ(systemSizes, (std::vector<std::string>{"10"}));
    // Arial is scalable and gets a general ladder of sizes, where System above offers its single
    // one.
    EXPECT_EQ(arialSizes.size(), 16u);
    EXPECT_EQ(arialSizes.front(), "8");
    EXPECT_EQ(arialSizes.back(), "72");

    // The structure is built afresh, so nothing of the first call remains. Both limits are
    // inclusive: 10 and 14 are still offered.
    cf = chooseFont(CF_SCREENFONTS | CF_NOSIMULATIONS | CF_FIXEDPITCHONLY | CF_LIMITSIZE, &lf);
    cf.nSizeMin = 10;
    cf.nSizeMax = 14;
    std::vector<std::string> fixedFaces, courierSizes;
    onNextIdle([&](HWND dialog) {
        fixedFaces = lines(dialog, cmb1);
        choose(dialog, cmb1, "Courier");
        courierSizes = lines(dialog, cmb3);
        press(VK_ESCAPE);
    });
    EXPECT_FALSE(ChooseFont(&cf));
    EXPECT_EQ(fixedFaces, (std::vector<std::string>{"Courier", "Courier New"}));
    EXPECT_EQ(courierSizes, (std::vector<std::string>{"10", "12", "14"}));
}

TEST_F(FontDialogTest, StartsAtTheCallersFontAsTheSystemMakesIt) {
    struct Case {
        LOGFONT font;
        const char* face;
        const char* style;
        const char* size;
    };
    // A negative height is a character height, and points are pixels times 72 / 96: 32 gives 24,
    // 19 gives 14.25 and shows 14, 15 gives 11.25 and shows 11, 13 gives 9.75 and shows 10. The
    // lower-case "courier" must come back in the list's spelling.
    const Case cases[] = {
        // A 6-pixel cell is the smallest size of the face.
        {logFont(6, "MS Sans Serif"), "MS Sans Serif", "Regular", "8"},
        {logFont(-32, "courier", FW_BOLD), "Courier", "Bold", "24"},
        {logFont(-19, "Arial", FW_NORMAL, 1), "Arial", "Italic", "14"},
        {logFont(-15, "Times New Roman", FW_BOLD, 1), "Times New Roman", "Bold Italic", "11"},
        // A substitute's name starts at the face it stands for.
        {logFont(-13, "Helv"), "MS Sans Serif", "Regular", "10"},
    };
    for (const Case& c : cases) {
        LOGFONT lf = c.font;
        CHOOSEFONT cf = chooseFont(CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, &lf);
        std::string face, style, size;
        onNextIdle([&](HWND dialog) {
            face = textOf(dialog, cmb1);
            style = textOf(dialog, cmb2);
            size = textOf(dialog, cmb3);
            press(VK_ESCAPE);
        });
        EXPECT_FALSE(ChooseFont(&cf));
        EXPECT_EQ(face, c.face) << c.font.lfFaceName;
        EXPECT_EQ(style, c.style) << c.font.lfFaceName;
        EXPECT_EQ(size, c.size) << c.font.lfFaceName;
    }

    // A face the system lacks starts at the one the system makes instead,
    // never at nothing.
    LOGFONT lf = logFont(-16, "No Such Face Anywhere");
    CHOOSEFONT cf = chooseFont(CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, &lf);
    std::string face;
    std::vector<std::string> faces;
    onNextIdle([&](HWND dialog) {
        face = textOf(dialog, cmb1);
        faces = lines(dialog, cmb1);
        press(VK_ESCAPE);
    });
    EXPECT_FALSE(ChooseFont(&cf));
    // Which face stands in is left open; it only has to be one the list offers, which an empty
    // text would not be.
    EXPECT_NE(std::find(faces.begin(), faces.end(), face), faces.end()) << face;
}

TEST_F(FontDialogTest, OkWritesTheChoiceIntoTheCallersFont) {
    LOGFONT lf = logFont(6, "MS Sans Serif");
    lf.lfUnderline = 1;
    char style[LF_FACESIZE] = {};
    CHOOSEFONT cf = chooseFont(CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_USESTYLE, &lf);
    cf.lpszStyle = style;
    std::string sampleBefore, sampleAfter;
    onNextIdle([&](HWND dialog) {
        // The face goes first, because the styles and sizes to choose from depend on it.
        choose(dialog, cmb1, "Times New Roman");
        choose(dialog, cmb2, "Bold Italic");
        choose(dialog, cmb3, "14");
        press(VK_RETURN);
    });
    ASSERT_TRUE(ChooseFont(&cf));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
    EXPECT_EQ(lf.lfHeight, -19); // 14 points at 96 pixels an inch
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfUnderline, 1) << "the dialog offers no underline, so the caller's stays";
    // Counted in tenths of a point, so 14 points are 140.
    EXPECT_EQ(cf.iPointSize, 140);
    EXPECT_EQ(cf.nFontType, UINT(BOLD_FONTTYPE | ITALIC_FONTTYPE | SCREEN_FONTTYPE));
    EXPECT_STREQ(style, "Bold Italic");

    // The font the choice makes is the one chosen.
    HFONT font = CreateFontIndirect(&lf);
    ASSERT_TRUE(font);
    HDC dc = GetDC(0);
    HGDIOBJ old = SelectObject(dc, font);
    char made[LF_FACESIZE] = {};
    GetTextFace(dc, sizeof made, made);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // The font must be out of the DC before it is deleted.
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    DeleteObject(font);
    EXPECT_STREQ(made, "Times New Roman");
    // The cell height less the internal leading is the character height that a negative lfHeight
    // asks for: 14 * 96 / 72 = 18.67, rounded to 19.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 19);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);

    // A screen face offers its own sizes only: the 14 points asked become
    // its nearest, and its simulated style is said so.
    cf = chooseFont(CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, &lf);
    onNextIdle([&](HWND dialog) {
        choose(dialog, cmb1, "System");
        choose(dialog, cmb2, "Regular");
        press(VK_RETURN);
    });
    ASSERT_TRUE(ChooseFont(&cf));
    EXPECT_STREQ(lf.lfFaceName, "System");
    EXPECT_EQ(cf.iPointSize, 100);
    EXPECT_EQ(cf.nFontType, UINT(REGULAR_FONTTYPE | SCREEN_FONTTYPE | SIMULATED_FONTTYPE));
}

TEST_F(FontDialogTest, BadTextsAreNamedAndTheDialogStays) {
    struct Case {
        int field;
        const char* text;
        const char* message;
    };
    // With limits of 8 and 20, the sizes 7 and 21 lie just outside. The eleven-digit number does
    // not fit in 32 bits and is answered as no number at all, not as out of range.
    const Case cases[] = {
        {cmb1, "Nonesuch", "There is no font with that name.\nChoose a font from the list of fonts."},
        {cmb2, "Wobbly", "There is no style of this font by that name.\nChoose a style from the list of styles."},
        {cmb3, "twelve", "Size must be a number."},
        {cmb3, "", "Size must be a number."},
        {cmb3, "99999999999", "Size must be a number."},
        {cmb3, "7", "Size must be between 8 and 20 points."},
        {cmb3, "21", "Size must be between 8 and 20 points."},
    };
    for (const Case& c : cases) {
        LOGFONT lf = logFont(-16, "Arial");
        const LOGFONT before = lf;
        CHOOSEFONT cf = chooseFont(CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE | CF_ENABLEHOOK, &lf);
        cf.nSizeMin = 8;
        cf.nSizeMax = 20;
        cf.lpfnHook = answeringHook;
        SeenMessages seen;
        seenMessages = &seen;
        int focusId = 0;
        onNextIdle([&](HWND dialog) {
            typeInto(dialog, c.field, c.text);
            // This returns only after the message box has been answered, which the hook does;
            // without it the callback would wait here. The focus read next is therefore where the
            // dialog left it.
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
            // The field at fault: its edit, or the box itself.
            HWND focus = GetFocus();
            // In a combo box with an edit the focus is on that inner edit, so its parent carries
            // the id; otherwise the box has the focus itself.
            focusId = GetDlgCtrlID(focus) == c.field ? c.field : GetDlgCtrlID(GetParent(focus));
            EXPECT_TRUE(IsWindow(dialog)) << c.text;
            press(VK_ESCAPE);
        });
        EXPECT_FALSE(ChooseFont(&cf)) << c.text;
        seenMessages = nullptr;
        EXPECT_EQ(seen.texts, std::vector<std::string>{c.message}) << c.text;
        EXPECT_EQ(std::memcmp(&lf, &before, sizeof lf), 0) << c.text;
        EXPECT_EQ(focusId, c.field) << c.text;
    }
}

TEST_F(FontDialogTest, RefusedStructuresShowNothingAndSayWhy) {
    LOGFONT lf = logFont(0, "Arial");
    struct Case {
        std::function<void(CHOOSEFONT&)> spoil;
        DWORD error;
    };
    // Each entry breaks one thing in a structure that is otherwise accepted. The hook case sets
    // the flag while lpfnHook is still null, and the fonts case overwrites the flags, which drops
    // CF_SCREENFONTS.
    const Case cases[] = {
        {[](CHOOSEFONT& cf) { cf.lStructSize = sizeof cf - 4; }, CDERR_STRUCTSIZE},
        {[](CHOOSEFONT& cf) { cf.lpLogFont = nullptr; }, CDERR_INITIALIZATION},
        {[](CHOOSEFONT& cf) { cf.Flags |= CF_ENABLEHOOK; }, CDERR_NOHOOK},
        {[](CHOOSEFONT& cf) { cf.Flags = CF_INITTOLOGFONTSTRUCT; }, CFERR_NOFONTS},
        {[](CHOOSEFONT& cf) { cf.Flags |= CF_LIMITSIZE, cf.nSizeMin = 30, cf.nSizeMax = 20; }, CFERR_MAXLESSTHANMIN},
    };
    for (const Case& c : cases) {
        CHOOSEFONT cf = chooseFont(CF_SCREENFONTS, &lf);
        c.spoil(cf);
        bool shown = false;
        // Runs only if a dialog opens after all; Escape then closes it, so the test fails instead
        // of hanging.
        onNextIdle([&](HWND) {
            shown = true;
            press(VK_ESCAPE);
        });
        EXPECT_FALSE(ChooseFont(&cf)) << c.error;
        EXPECT_EQ(CommDlgExtendedError(), c.error);
        EXPECT_FALSE(shown) << c.error;
        // A refused call leaves the callback waiting. It refers to this round's locals, so it is
        // removed before they go.
        onNextIdle(nullptr);
    }
    EXPECT_FALSE(ChooseFont(nullptr));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_INITIALIZATION));
}
