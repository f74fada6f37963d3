// The dynamic-dialog test of dyndialog: the subdialogs a user swaps in its
// area with their texts kept, and the records behind them driven from inside
// a run (names never registered or registered twice, a selection change
// without a selected line, long texts, a second run of one dialog object).
#include "programs/dyndialog/SubDialogItem.h"
#include "programs/dyndialog/TestApp.h"
#include "programs/dyndialog/TestDlg.h"
#include "programs/dyndialog/resource.h"
#include "tests/skeleton/docview/ScenarioApp.h"
#include "tests/support/ProgramRunner.h"
#include "tests/support/WindowDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using sixteen::testing::DumpedWindow;
using sixteen::testing::ProgramRun;
using sixteen::testing::WindowDump;

// The host's own controls: OK, Cancel, the list and the reserved frame.
constexpr int kHostControls = 4;

// The test dialog with its records open to the test: each run calls onInit
// once the dialog is set up, then ends with IDOK.
class ProbeDlg : public CTestDlg {
public:
    std::function<void(ProbeDlg&)> onInit;
    int nInits = 0;

    CSubDialog* Current() const { return m_pCurrent; }
    int ListCount() const { return m_list.GetCount(); }
    CSubDialog* Record(const char* name) const {
        CObject* pFound = nullptr;
        return m_mapSubDialogs.Lookup(name, pFound) ? static_cast<CSubDialog*>(pFound) : nullptr;
    }
    // The user's selection of a line of the list, or of none (-1).
    void SelectLine(int nIndex) {
        m_list.SetCurSel(nIndex);
        SendMessage(WM_COMMAND, IDC_SUBDIALOG_LIST, MAKELPARAM(m_list.m_hWnd, LBN_SELCHANGE));
    }
    std::vector<HWND> Children() const {
        std::vector<HWND> children;
        for (HWND hWnd = ::GetWindow(m_hWnd, GW_CHILD); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
            children.push_back(hWnd);
        return children;
    }
    // The newest child with the id: a subdialog's control where ids repeat.
    HWND Control(int nID) const {
        HWND found = 0;
        for (HWND hWnd : Children())
            if (::GetDlgCtrlID(hWnd) == nID)
                found = hWnd;
        return found;
    }

protected:
    BOOL OnInitDialog() override {
        CTestDlg::OnInitDialog();
        if (onInit)
            onInit(*this);
        EndDialog(IDOK);
        return TRUE;
    }
    BOOL InitSubDialog(CSubDialog* pSubDialog) override {
        ++nInits;
        return CTestDlg::InitSubDialog(pSubDialog);
    }
};

// The program, whose Help > About runs what the test gives it.
class ProbeApp : public skeletontest::ScenarioApp<CTestApp> {
public:
    std::function<void()> about;
    void OnAppAbout() override {
        if (about)
            about();
    }
};

void registerTheThree(ProbeDlg& dlg) {
    dlg.AddSubDialog("Margins", IDD_SUBDIALOG_MARGINS);
    dlg.AddSubDialog("Size", IDD_SUBDIALOG_SIZE);
    dlg.AddSubDialog("Source", IDD_SUBDIALOG_SOURCE);
    dlg.SetReservedID(IDC_RESERVED_AREA);
}

// Runs the probe dialog once from Help > About, as the program sets it up
// unless setUp says otherwise.
void runProbe(const std::function<void(ProbeDlg&)>& onInit,
              const std::function<void(ProbeDlg&)>& setUp = registerTheThree) {
    ProbeApp app;
    bool ran = false;
    app.about = [&] {
        ProbeDlg dlg;
        setUp(dlg);
        dlg.onInit = [&](ProbeDlg& d) {
            ran = true;
            onInit(d);
        };
        dlg.DoModal();
    };
    const ProgramRun run = sixteen::testing::runScript("dyndialog", "key Alt+H\nkey A\nkey Alt+F4\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(ran);
}

std::string textOf(HWND hWnd) {
    char text[400] = {};
    ::GetWindowText(hWnd, text, (INT)sizeof(text));
    return text;
}

bool visible(HWND hWnd) { return (::GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE) != 0; }

bool allVisible(const CSubDialog* pSubDialog, bool bVisible) {
    for (POSITION pos = pSubDialog->m_items.GetHeadPosition(); pos;)
        if (visible(static_cast<CSubDialogItem*>(pSubDialog->m_items.GetNext(pos))->m_hWnd) != bVisible)
            return false;
    return true;
}

CPoint clientCorner(const CWnd& wnd, HWND hWnd) {
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    wnd.ScreenToClient(&rect);
    return rect.TopLeft();
}

CPoint mapped(const CWnd& wnd, int x, int y) {
    CRect rect(x, y, 0, 0);
    wnd.MapDialogRect(&rect);
    return rect.TopLeft();
}

const DumpedWindow* dialogIn(const WindowDump& dump) { return dump.findText("Dynamic Dialog Test"); }

std::vector<std::string> itemLines(const DumpedWindow& box) {
    std::vector<std::string> lines;
    for (const std::string& line : box.details)
        if (line.rfind("item ", 0) == 0)
            lines.push_back(line);
    return lines;
}

// The dialog's child of that class and id made last (a subdialog's).
const DumpedWindow* newestChild(const WindowDump& dump, const DumpedWindow& dialog, const std::string& className,
                                int id) {
    const DumpedWindow* found = nullptr;
    for (const DumpedWindow* child : dump.childrenOf(dialog))
        if (child->className == className && child->id == id)
            found = child;
    return found;
}

} // namespace

// As a user meets it, by the keyboard alone: the list, then each subdialog
// in the area, what was typed into "Margins" back after "Size" and "Source".
TEST(DynamicDialog, SwapsTheSubdialogsInItsAreaAndKeepsWhatWasTyped) {
    const ProgramRun run = sixteen::testing::runScript("dyndialog", R"(
        key Alt+H
        key A
        dump dump1.txt
        key Tab
        key Tab
        key Down
        key Tab
        type "2.5"
        key Tab
        type "3"
        dump dump2.txt
        key Shift+Tab
        key Shift+Tab
        key Down
        dump dump3.txt
        key Down
        key Up
        key Up
        dump dump4.txt
        key Enter
        dump dump5.txt
        key Alt+F4
    )");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<WindowDump> dumps;
    for (int i = 1; i <= 5; ++i) {
        std::FILE* file = std::fopen((run.windowsDirectory + "/dump" + std::to_string(i) + ".txt").c_str(), "rb");
        ASSERT_NE(file, nullptr);
        std::string text;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), file)) > 0;)
            text.append(buffer, n);
        std::fclose(file);
        auto dump = WindowDump::parse(text);
        ASSERT_TRUE(dump) << text;
        dumps.push_back(*dump);
    }

    // Opened: the sorted names, none selected, and nothing in the area.
    const DumpedWindow* opened = dialogIn(dumps[0]);
    ASSERT_NE(opened, nullptr) << dumps.size();
    const auto hostChildren = dumps[0].childrenOf(*opened);
    ASSERT_EQ(hostChildren.size(), size_t(kHostControls));
    const DumpedWindow* list = newestChild(dumps[0], *opened, "listbox", IDC_SUBDIALOG_LIST);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(itemLines(*list),
              (std::vector<std::string>{"item 0 \"Margins\"", "item 1 \"Size\"", "item 2 \"Source\""}));

    // "Margins" in the area, from the invisible frame's corner, with the two edits typed into.
    const DumpedWindow* margins = dialogIn(dumps[1]);
    ASSERT_NE(margins, nullptr);
    const DumpedWindow* frame = nullptr;
    for (const DumpedWindow* child : dumps[1].childrenOf(*margins))
        if (child->id == IDC_RESERVED_AREA && child->className == "button")
            frame = child;
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->visible);
    const DumpedWindow* label = dumps[1].findText("Margins:");
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->left, frame->left);
    EXPECT_GT(label->top, frame->top);
    const DumpedWindow* left = newestChild(dumps[1], *margins, "edit", IDC_MARGIN_LEFT);
    const DumpedWindow* right = newestChild(dumps[1], *margins, "edit", IDC_MARGIN_RIGHT);
    ASSERT_TRUE(left && right);
    EXPECT_TRUE(left->visible);
    EXPECT_LT(left->right, frame->right);
    EXPECT_LT(left->bottom, frame->bottom);
    ASSERT_FALSE(left->details.empty());
    EXPECT_EQ(left->details[0].substr(0, 11), "text=\"2.5\" ");
    EXPECT_EQ(right->details[0].substr(0, 9), "text=\"3\" ");

    // "Size": its page sizes in their order, nothing chosen; "Margins" hidden with empty texts.
    const DumpedWindow* size = dialogIn(dumps[2]);
    ASSERT_NE(size, nullptr);
    const DumpedWindow* combo = newestChild(dumps[2], *size, "combobox", IDC_PAGE_SIZE);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->visible);
    EXPECT_EQ(itemLines(*combo), (std::vector<std::string>{"item 0 \"Letter\"", "item 1 \"Legal\"", "item 2 \"A4\"",
                                                           "item 3 \"Envelope\""}));
    const DumpedWindow* orientation = dumps[2].findText("Orientation");
    ASSERT_NE(orientation, nullptr);
    for (int id : {IDC_PORTRAIT, IDC_LANDSCAPE}) {
        const DumpedWindow* radio = newestChild(dumps[2], *size, "button", id);
        ASSERT_NE(radio, nullptr);
        EXPECT_TRUE(radio->visible);
        EXPECT_NE(std::find(radio->details.begin(), radio->details.end(), "check=unchecked"), radio->details.end());
    }
    const DumpedWindow* hiddenLeft = newestChild(dumps[2], *size, "edit", IDC_MARGIN_LEFT);
    ASSERT_NE(hiddenLeft, nullptr);
    EXPECT_FALSE(hiddenLeft->visible);
    EXPECT_EQ(hiddenLeft->details[0].substr(0, 8), "text=\"\" ");
    EXPECT_EQ(dumps[2].findText("Margins:"), nullptr) << "a hidden label reads empty";

    // Back to "Margins" by way of "Source": the typed texts are there again, once each.
    const DumpedWindow* back = dialogIn(dumps[3]);
    ASSERT_NE(back, nullptr);
    const DumpedWindow* leftAgain = newestChild(dumps[3], *back, "edit", IDC_MARGIN_LEFT);
    ASSERT_NE(leftAgain, nullptr);
    EXPECT_TRUE(leftAgain->visible);
    EXPECT_EQ(leftAgain->details[0].substr(0, 11), "text=\"2.5\" ");
    EXPECT_NE(dumps[3].findText("Margins:"), nullptr);
    EXPECT_EQ(dumps[3].childrenOf(*back).size(), size_t(kHostControls + 9 + 5 + 4));
    const DumpedWindow* comboAgain = newestChild(dumps[3], *back, "combobox", IDC_PAGE_SIZE);
    ASSERT_NE(comboAgain, nullptr);
    EXPECT_FALSE(comboAgain->visible);
    EXPECT_EQ(itemLines(*comboAgain).size(), 4u) << "the page sizes arrive once";

    // Enter is OK: the dialog is gone and nothing else changed.
    EXPECT_EQ(dialogIn(dumps[4]), nullptr);
}

TEST(DynamicDialog, ASecondHelpAboutStartsAfresh) {
    const ProgramRun run = sixteen::testing::runScript("dyndialog", R"(
        key Alt+H
        key A
        key Tab
        key Tab
        key Down
        key Tab
        type "typed"
        key Enter
        key Alt+H
        key A
        dump
        key Escape
        key Alt+F4
    )");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dump = WindowDump::parse(run.out);
    ASSERT_TRUE(dump);
    const DumpedWindow* dialog = dialogIn(*dump);
    ASSERT_NE(dialog, nullptr) << run.out;
    EXPECT_EQ(dump->childrenOf(*dialog).size(), size_t(kHostControls)) << "an empty area";
    const DumpedWindow* list = newestChild(*dump, *dialog, "listbox", IDC_SUBDIALOG_LIST);
    ASSERT_NE(list, nullptr);
    for (const std::string& line : itemLines(*list))
        EXPECT_EQ(line.find("selected"), std::string::npos) << line;
}

TEST(DynamicDialog, ControlsAreMadeAtTheFirstSelectionFromTheReservedFramesCornerAndInitialisedOnce) {
    runProbe([](ProbeDlg& dlg) {
        EXPECT_EQ(dlg.Children().size(), size_t(kHostControls)) << "the area starts empty";
        EXPECT_EQ(dlg.Current(), nullptr);
        const HWND hFrame = ::GetDlgItem(dlg.m_hWnd, IDC_RESERVED_AREA);
        // "Source" first, whose list box repeats the frame's id: "Margins"
        // still starts from the frame, and "Size" gets its page sizes
        // although an edit of "Margins" repeats the combo box's id.
        for (const char* name : {"Source", "Margins", "Size", "Margins", "Size"})
            dlg.SelectSubDialog(name);
        EXPECT_EQ(dlg.nInits, 3) << "once per subdialog";
        EXPECT_EQ(dlg.Children().size(), size_t(kHostControls + 4 + 9 + 5));
        EXPECT_EQ(::GetDlgItem(dlg.m_hWnd, IDC_RESERVED_AREA), hFrame);

        const CSubDialog* pMargins = dlg.Record("Margins");
        ASSERT_TRUE(pMargins && pMargins->m_bCreated);
        EXPECT_EQ(pMargins->m_nItems, 9u);
        const HWND hLabel = static_cast<CSubDialogItem*>(pMargins->m_items.GetHead())->m_hWnd;
        const CPoint frameCorner = mapped(dlg, 5, 5);
        EXPECT_EQ(clientCorner(dlg, hFrame), frameCorner);
        const CPoint labelCorner = clientCorner(dlg, hLabel);
        EXPECT_EQ(labelCorner, frameCorner + mapped(dlg, 5, 5));
        // Width and height in the host's dialog units: the label is 30 x 11.
        CRect label;
        ::GetWindowRect(hLabel, &label);
        const CPoint extent = mapped(dlg, 30, 11);
        EXPECT_EQ(label.Width(), extent.x);
        EXPECT_EQ(label.Height(), extent.y);

        EXPECT_EQ(dlg.Current(), dlg.Record("Size"));
        EXPECT_TRUE(allVisible(dlg.Record("Size"), true));
        EXPECT_TRUE(allVisible(dlg.Record("Margins"), false));
        EXPECT_TRUE(allVisible(dlg.Record("Source"), false));
        EXPECT_EQ(::SendMessage(dlg.Control(IDC_PAGE_SIZE), CB_GETCOUNT, 0, 0), 4);
    });
}

TEST(DynamicDialog, WithoutTheReservedControlTheControlsStartAtTheClientCorner) {
    runProbe(
        [](ProbeDlg& dlg) {
            dlg.SelectSubDialog("Margins");
            const CSubDialog* pMargins = dlg.Record("Margins");
            ASSERT_NE(pMargins, nullptr);
            ASSERT_FALSE(pMargins->m_items.IsEmpty());
            const HWND hLabel = static_cast<CSubDialogItem*>(pMargins->m_items.GetHead())->m_hWnd;
            EXPECT_EQ(clientCorner(dlg, hLabel), mapped(dlg, 5, 5));
        },
        [](ProbeDlg& dlg) {
            registerTheThree(dlg);
            dlg.SetReservedID(4242);
        });
}

TEST(DynamicDialog, TheShownNameANameNeverRegisteredAndNoSelectedLineChangeNothing) {
    runProbe([](ProbeDlg& dlg) {
        dlg.SelectLine(-1);
        EXPECT_EQ(dlg.Current(), nullptr);
        EXPECT_EQ(dlg.Children().size(), size_t(kHostControls));

        dlg.SelectLine(0);
        CSubDialog* pMargins = dlg.Record("Margins");
        ASSERT_EQ(dlg.Current(), pMargins);
        const HWND hEdit = dlg.Control(IDC_MARGIN_LEFT);
        ::SetWindowText(hEdit, "typed");
        const size_t children = dlg.Children().size();
        for (const char* name : {"Margins", "margins", "Nowhere", ""}) {
            SCOPED_TRACE(name);
            dlg.SelectSubDialog(name);
            EXPECT_EQ(dlg.Current(), pMargins);
            EXPECT_TRUE(allVisible(pMargins, true));
            EXPECT_EQ(textOf(hEdit), "typed");
            EXPECT_EQ(dlg.Children().size(), children);
        }
        dlg.SelectLine(-1);
        EXPECT_EQ(dlg.Current(), pMargins);
        EXPECT_TRUE(allVisible(pMargins, true));
    });
}

TEST(DynamicDialog, RegisteringANameAgainReplacesItsRecord) {
    runProbe(
        [](ProbeDlg& dlg) {
            EXPECT_EQ(dlg.ListCount(), 3);
            dlg.SelectSubDialog("Margins");
            EXPECT_NE(dlg.Control(IDC_SOURCE_FIRST_PAGE), HWND(0)) << "the later template's controls";
            EXPECT_EQ(dlg.Control(IDC_MARGIN_LEFT), HWND(0));
            // Again while shown: the controls of the earlier record go with it.
            const size_t children = dlg.Children().size();
            dlg.AddSubDialog("Margins", IDD_SUBDIALOG_SIZE);
            EXPECT_EQ(dlg.Current(), nullptr);
            EXPECT_EQ(dlg.Children().size(), children - 4);
            dlg.SelectSubDialog("Margins");
            EXPECT_EQ(::SendMessage(dlg.Control(IDC_PAGE_SIZE), CB_GETCOUNT, 0, 0), 4);
        },
        [](ProbeDlg& dlg) {
            dlg.AddSubDialog("Margins", IDD_SUBDIALOG_MARGINS);
            registerTheThree(dlg);
            dlg.AddSubDialog("Margins", IDD_SUBDIALOG_SOURCE);
        });
}

TEST(DynamicDialog, AHiddenControlKeepsTheFirst254CharactersOfItsText) {
    runProbe([](ProbeDlg& dlg) {
        dlg.SelectSubDialog("Margins");
        const HWND hEdit = dlg.Control(IDC_MARGIN_LEFT);
        for (const size_t length : {size_t(0), size_t(1), size_t(254), size_t(255), size_t(300)}) {
            SCOPED_TRACE(length);
            std::string text;
            for (size_t i = 0; i < length; ++i)
                text += char('a' + i % 26);
            ::SetWindowText(hEdit, text.c_str());
            dlg.SelectSubDialog("Source");
            EXPECT_EQ(textOf(hEdit), "");
            dlg.SelectSubDialog("Margins");
            EXPECT_EQ(textOf(hEdit), text.substr(0, 254));
        }
    });
}

TEST(DynamicDialog, ASecondRunOfTheSameObjectMakesItsControlsAgain) {
    ProbeApp app;
    std::vector<size_t> madeControls;
    std::vector<bool> shown;
    app.about = [&] {
        ProbeDlg dlg;
        registerTheThree(dlg);
        dlg.onInit = [&](ProbeDlg& d) {
            d.SelectSubDialog("Margins");
            d.SelectSubDialog("Size");
            madeControls.push_back(d.Children().size() - kHostControls);
            const HWND hCombo = d.Control(IDC_PAGE_SIZE);
            shown.push_back(::IsChild(d.m_hWnd, hCombo) && visible(hCombo) &&
                            ::SendMessage(hCombo, CB_GETCOUNT, 0, 0) == 4);
        };
        dlg.DoModal();
        dlg.DoModal();
        EXPECT_EQ(dlg.nInits, 4);
    };
    const ProgramRun run = sixteen::testing::runScript("dyndialog", "key Alt+H\nkey A\nkey Alt+F4\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(madeControls, (std::vector<size_t>{14, 14}));
    EXPECT_EQ(shown, (std::vector<bool>{true, true}));
}

TEST(DynamicDialog, ATemplateThatIsNotThereGivesAnEmptyAreaAndRunsNoInitialisation) {
    runProbe(
        [](ProbeDlg& dlg) {
            dlg.SelectSubDialog("Margins");
            dlg.SelectSubDialog("Missing");
            const CSubDialog* pMissing = dlg.Record("Missing");
            ASSERT_NE(pMissing, nullptr);
            EXPECT_EQ(dlg.Current(), pMissing);
            EXPECT_TRUE(pMissing->m_items.IsEmpty());
            EXPECT_EQ(dlg.nInits, 1) << "only that of Margins";
            EXPECT_TRUE(allVisible(dlg.Record("Margins"), false));
            dlg.SelectSubDialog("Missing");
            dlg.SelectSubDialog("Margins");
            EXPECT_TRUE(allVisible(dlg.Record("Margins"), true));
            EXPECT_EQ(dlg.Children().size(), size_t(kHostControls + 9));
        },
        [](ProbeDlg& dlg) {
            registerTheThree(dlg);
            dlg.AddSubDialog("Missing", 0x7777);
        });
}
