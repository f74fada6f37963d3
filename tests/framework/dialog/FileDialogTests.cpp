// CFileDialog and the framework's file prompt, run through the common
// dialog with the user's keys queued before it opens.
#include "tests/framework/DocViewFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fwtest;

namespace {

// What the open dialog showed, seen by the dialog loop's message filter
// when it first runs.
struct SeenDialog {
    // Also tells whether the dialog has been looked at: the filter records only while this is
    // empty.
    std::string caption;
    std::vector<std::string> types;
    // Starts as true, so a test that expects the box to be hidden cannot pass unless the filter
    // really looked.
    bool readOnlyVisible = true;
};

// The hook procedure is a plain function without a context argument, so what it records has to
// live outside the test object. Each test resets it in SetUp.
SeenDialog& seen() {
    static SeenDialog dialog;
    return dialog;
}
HHOOK& filterHook() {
    static HHOOK hook = 0;
    return hook;
}

LRESULT lookAtDialog(INT code, WPARAM wParam, LPARAM lParam) {
    HWND dialog = GetActiveWindow();
    // The filter is called for every message of a dialog loop, also while a message box is active.
    // Having a cmb1 control tells the file dialog from such a box, and the empty caption limits
    // the recording to the first call that finds it.
    if (code == MSGF_DIALOGBOX && seen().caption.empty() && GetDlgItem(dialog, cmb1)) {
        char text[128] = {};
        GetWindowText(dialog, text, sizeof text);
        seen().caption = text;
        for (LRESULT i = 0; i < SendDlgItemMessage(dialog, cmb1, CB_GETCOUNT, 0, 0); ++i) {
            SendDlgItemMessage(dialog, cmb1, CB_GETLBTEXT, WPARAM(i), user::paramFromPointer(text));
            seen().types.push_back(text);
        }
        seen().readOnlyVisible = IsWindowVisible(GetDlgItem(dialog, chx1));
    }
    // Passed on in every case, so the filter never swallows a message meant for the dialog.
    return CallNextHookEx(filterHook(), code, wParam, lParam);
}

// A derived dialog, as a program's own: its OnInitDialog comes through the
// framework's hook.
class CCountingFileDialog : public CFileDialog {
public:
    using CFileDialog::CFileDialog;
    int initCalls = 0;
    BOOL OnInitDialog() override {
        ++initCalls;
        return CFileDialog::OnInitDialog();
    }
};

class FileDialogTest : public DocViewFixture {
protected:
    void SetUp() override {
        DocViewFixture::SetUp();
        // A caption left from an earlier test would keep the filter from recording this one's
        // dialog.
        seen() = SeenDialog{};
        filterHook() = SetWindowsHookEx(WH_MSGFILTER, lookAtDialog, 0, 0);
        writeFile(pathOf("pic.bmp"), "BM");
        writeFile(pathOf("notes.txt"), "notes");
    }
    void TearDown() override {
        UnhookWindowsHookEx(filterHook());
        DocViewFixture::TearDown();
    }
    // Only queues the keys. They are read once a dialog runs its message loop, so calls must stand
    // in the order in which the dialogs and boxes will take them.
    void enter(const std::string& text) {
        type(text);
        press(VK_RETURN);
    }
};

} // namespace

TEST_F(FileDialogTest, TheDialogChecksTheNameAndGivesTheFullPathAndItsParts) {
    CCountingFileDialog dlg(TRUE, nullptr, pathOf("").c_str(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                            "Ignored (*.x)|*.x||");
    // Set after construction, as a derived dialog does.
    dlg.m_ofn.lpstrTitle = "Open Picture";
    // Replaces the filter given to the constructor, whose "Ignored" type must not appear. Here the
    // parts are separated by null characters instead of bars, and the last one written plus the
    // literal's own terminator make the double null that ends the list.
    dlg.m_ofn.lpstrFilter = "Pictures (*.bmp)\0*.bmp\0All Files (*.*)\0*.*\0";
    recordCreatedWindows();
    // OFN_FILEMUSTEXIST refuses this name with a message and leaves the dialog open, so one
    // DoModal takes all three steps: the wrong name, the message's OK and the right name.
    enter("missing.bmp");
    press(VK_RETURN); // the message's OK
    enter("pic.bmp");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The refused name did not start the dialog over, so it was initialised once.
    EXPECT_EQ(dlg.initCalls, 1);
    EXPECT_EQ(seen().caption, "Open Picture");
    EXPECT_EQ(seen().types, (std::vector<std::string>{"Pictures (*.bmp)", "All Files (*.*)"}));
    EXPECT_FALSE(seen().readOnlyVisible);
    EXPECT_EQ(std::string(dlg.GetPathName()), pathOf("pic.bmp"));
    EXPECT_EQ(std::string(dlg.GetFileName()), "pic.bmp");
    EXPECT_EQ(std::string(dlg.GetFileExt()), "bmp");
    EXPECT_EQ(std::string(dlg.GetFileTitle()), "pic");
    bool toldMissing = false;
    for (const std::string& text : createdWindowTexts())
        toldMissing = toldMissing || text.find("File not found.") != std::string::npos;
    EXPECT_TRUE(toldMissing) << "OK went through the dialog's own checks";
    EXPECT_EQ(dlg.m_hWnd, HWND(0));

    CFileDialog cancelled(FALSE);
    press(VK_ESCAPE);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, FileOpenAndSaveAsAskThroughTheDialogWithTheTemplatesTypes) {
    m_app->AddDocTemplate(new CMultiDocTemplate(IDR_TEXTTYPE, RUNTIME_CLASS(CTestDocument), RUNTIME_CLASS(CTestFrame),
                                                RUNTIME_CLASS(CTestView)));
    m_app->AddDocTemplate(new CMultiDocTemplate(IDR_HIDDENTYPE, RUNTIME_CLASS(CTestDocument), RUNTIME_CLASS(CTestFrame),
                                                RUNTIME_CLASS(CTestView)));
    POSITION pos = m_app->GetFirstDocTemplatePosition();
    // The text type was added first. The call also moves pos on to the next template.
    CDocTemplate* textType = m_app->GetNextDocTemplate(pos);
    CDocManager* pManager = m_app->m_pDocManager;

    // Used both ways: it holds the starting path before the call and the chosen one after it.
    CString name = pathOf("").c_str();
    enter("notes.txt");
    ASSERT_TRUE(pManager->DoPromptFileName(name, AFX_IDS_OPENFILE, TRUE, nullptr));
    EXPECT_EQ(std::string(name), pathOf("notes.txt"));
    EXPECT_EQ(seen().caption, "Open");
    EXPECT_EQ(seen().types, (std::vector<std::string>{"Text Files (*.txt)", "Two Files (*.two)", "All Files (*.*)"}));

    // Save As starts at the document's name and adds its type's extension;
    // replacing the existing file is refused by the default answer.
    seen() = SeenDialog{};
    // Given without an extension. The first Return accepts it as notes.txt, which exists, so the
    // dialog asks about replacing it. The second Return answers No, and "fresh" then becomes
    // fresh.txt.
    name = pathOf("notes").c_str();
    press(VK_RETURN);
    press(VK_RETURN); // No, the default
    enter("fresh");
    ASSERT_TRUE(pManager->DoPromptFileName(name, AFX_IDS_SAVEFILE, FALSE, textType));
    EXPECT_EQ(std::string(name), pathOf("fresh.txt"));
    EXPECT_EQ(seen().caption, "Save As");
    // With a template given, only its own type and All Files are offered, while the null template
    // above listed the other types too.
    EXPECT_EQ(seen().types, (std::vector<std::string>{"Text Files (*.txt)", "All Files (*.*)"}));
    EXPECT_EQ(readFile(pathOf("notes.txt")), "notes");

    // A cancelled prompt is reported as FALSE.
    press(VK_ESCAPE);
    EXPECT_FALSE(pManager->DoPromptFileName(name, AFX_IDS_OPENFILE, TRUE, nullptr));
}
