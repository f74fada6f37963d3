// The recent-file list: its place in the File menu, opening its names, a
// name that no longer opens leaving it, and the list kept across runs in
// the profile.
#include "tests/framework/DocViewFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using fwtest::CTestDocument;
using fwtest::CTestFrame;
using fwtest::CTestView;
using fwtest::readFile;
using fwtest::writeFile;
using RecentFileTest = fwtest::DocViewFixture;

// A copy of one menu entry, so that a test can still compare it after the menu has changed or its
// frame has gone.
struct MenuItem {
    UINT nID;
    std::string text;
    bool grayed;
};

// The File menu as its popup shows it, after the frame brought it up to date.
std::vector<MenuItem> fileMenuOf(CFrameWnd* pFrame) {
    const HMENU hFile = ::GetSubMenu(::GetMenu(pFrame->m_hWnd), 0);
    // The frame fills in names and grey states when a popup is about to open, so the message is
    // sent by hand. The low word of lParam is the popup's position, 0, and FALSE in the high word
    // says that it is not the system menu.
    pFrame->SendMessage(WM_INITMENUPOPUP, hFile, MAKELPARAM(0, FALSE));
    std::vector<MenuItem> items;
    for (INT i = 0; i < ::GetMenuItemCount(hFile); ++i) {
        // Texts of 128 characters or more would be cut to fit; the recent names are shortened well
        // below that.
        char text[128] = {};
        ::GetMenuString(hFile, (UINT)i, text, sizeof(text), MF_BYPOSITION);
        items.push_back(MenuItem{::GetMenuItemID(hFile, i), text,
                                 (::GetMenuState(hFile, (UINT)i, MF_BYPOSITION) & MF_GRAYED) != 0});
    }
    return items;
}

std::vector<MenuItem> recentItems(CFrameWnd* pFrame) {
    std::vector<MenuItem> recent;
    for (const MenuItem& item : fileMenuOf(pFrame)) {
        // Both ends of the range count, which makes room for four names. The greyed placeholder
        // carries an id of this range too, so an empty list still yields one item.
        if (item.nID >= ID_FILE_MRU_FILE1 && item.nID <= ID_FILE_MRU_FILE4)
            recent.push_back(item);
    }
    return recent;
}

bool endsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the subtraction is unsigned and would wrap round when the
    // text is shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(RecentFileTest, TheMenuShowsTheNamesInPlaceOfTheGreyedItem) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    // Nothing has been opened yet, so this is the placeholder.
    std::vector<MenuItem> recent = recentItems(pFrame);
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].text, "Recent File");
    EXPECT_TRUE(recent[0].grayed);

    const std::string first = pathOf("first.tst"), second = pathOf("R&D.tst");
    writeFile(first, "");
    writeFile(second, "");
    ASSERT_NE(m_app->OpenDocumentFile(first.c_str()), nullptr);
    ASSERT_NE(m_app->OpenDocumentFile(second.c_str()), nullptr);
    recent = recentItems(pFrame);
    ASSERT_EQ(recent.size(), 2u);
    // The newest name stands first: R&D.tst was opened last and gets the first id, and first.tst
    // moves down to the second.
    EXPECT_EQ(recent[0].nID, ID_FILE_MRU_FILE1);
    EXPECT_EQ(recent[0].text.substr(0, 3), "&1 ");
    EXPECT_TRUE(endsWith(recent[0].text, "R&&D.tst")) << "a '&' of a name is shown, not a mnemonic";
    EXPECT_TRUE(endsWith(recent[1].text, "first.tst"));
    EXPECT_FALSE(recent[1].grayed);
    const std::vector<MenuItem> menu = fileMenuOf(pFrame);
    EXPECT_EQ(menu.back().nID, ID_APP_EXIT) << "the rest of the menu stays as it was";
    EXPECT_EQ(menu.size(), 9u);

    // Its commands open the names; a name that no longer opens leaves the list.
    pFrame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE2, 0);
    // Opening first.tst from the menu also moves it to the top. The order is now first.tst,
    // R&D.tst, so the next ID_FILE_MRU_FILE2 means R&D.tst and not the file just opened.
    EXPECT_EQ(activeDocument()->GetTitle(), CString("first.tst"));
    std::filesystem::remove(second);
    recordCreatedWindows();
    // Return is queued in advance to close the error box, which holds up the SendMessage below
    // until it is answered.
    press(VK_RETURN);
    pFrame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE2, 0);
    EXPECT_TRUE(
        created(second + "\nCannot find this file.\nPlease verify that the correct path and file name are given."));
    recent = recentItems(pFrame);
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_TRUE(endsWith(recent[0].text, "first.tst"));

    // A name whose document is open brings it forward; closed, it is tried again.
    pFrame->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    // The new document has replaced first.tst in the frame, so the command cannot just bring an
    // open document forward and has to look for the removed file.
    std::filesystem::remove(first);
    press(VK_RETURN);
    pFrame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1, 0);
    recent = recentItems(pFrame);
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].text, "Recent File") << "empty again: the greyed item is back";
    EXPECT_TRUE(recent[0].grayed);
}

TEST_F(RecentFileTest, ALongPathOpensAndIsShownShortened) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    std::string directory = windowsDirectory();
    // The directory alone reaches at least 300 characters, beyond the platform's customary limit
    // of 260, before the file name is added.
    while (directory.size() < 300)
        directory += "/a-directory-with-a-long-name";
    std::filesystem::create_directories(directory);
    const std::string path = directory + "/long.tst";
    ASSERT_GT(path.size(), 300u);
    writeFile(path, "");
    ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);
    // The document keeps the whole path; only the menu text is shortened, and the title takes just
    // the file name.
    EXPECT_EQ(activeDocument()->GetPathName(), CString(path.c_str()));
    EXPECT_EQ(windowText(pFrame->m_hWnd), "Test Frame - long.tst");
    const std::vector<MenuItem> recent = recentItems(pFrame);
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_TRUE(endsWith(recent[0].text, "/.../long.tst")) << recent[0].text;
    // The limit is checked on the whole item, its number prefix included.
    EXPECT_LE(recent[0].text.size(), 48u) << recent[0].text;
}

TEST_F(RecentFileTest, TheListIsKeptAcrossRuns) {
    const std::string first = pathOf("first.tst"), second = pathOf("second.tst");
    writeFile(first, "");
    writeFile(second, "");
    // Shared by the three runs below. The settings are loaded before the first document is made,
    // so the saved names are in place when the frame first shows its menu.
    auto start = [](fwtest::RunApp& app) {
        app.LoadStdProfileSettings();
        app.AddDocTemplate(new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CTestDocument),
                                                  RUNTIME_CLASS(CTestFrame), RUNTIME_CLASS(CTestView)));
        app.OnFileNew();
        return TRUE;
    };
    // The two files are opened in one complete run, and the result 0 means that it ended normally.
    // The profile is read only afterwards.
    EXPECT_EQ(runProgram(start,
                         [&](fwtest::RunApp& app) {
                             app.OpenDocumentFile(first.c_str());
                             app.OpenDocumentFile(second.c_str());
                         }),
              0);
    const std::string profile = readFile(profilePath());
    EXPECT_NE(profile.find("[Recent File List]"), std::string::npos) << profile;
    // The numbering in the profile follows the menu: second.tst was opened last and is File1.
    EXPECT_NE(profile.find("File1=" + second), std::string::npos) << profile;
    EXPECT_NE(profile.find("File2=" + first), std::string::npos) << profile;

    // The next run shows them; a name that no longer opens leaves the list for good.
    std::vector<MenuItem> shown;
    EXPECT_EQ(runProgram(start,
                         [&](fwtest::RunApp& app) {
                             // The items are copied out while the program runs, because its main
                             // window no longer exists when runProgram returns.
                             shown = recentItems(app.m_pMainWnd->GetTopLevelFrame());
                             // The file is removed after the menu was read, so shown still holds
                             // both names while the command that follows fails and drops
                             // second.tst.
                             std::filesystem::remove(second);
                             press(VK_RETURN);
                             app.m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1, 0);
                         }),
              0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(endsWith(shown[0].text, "second.tst"));
    EXPECT_TRUE(endsWith(shown[1].text, "first.tst"));
    // The name must be gone from the profile as well, or the next run would bring it back.
    EXPECT_EQ(readFile(profilePath()).find("second.tst"), std::string::npos) << readFile(profilePath());

    // A third run reads what the second one saved: first.tst has moved up and is the only name
    // left.
    EXPECT_EQ(runProgram(start, [&](fwtest::RunApp& app) { shown = recentItems(app.m_pMainWnd->GetTopLevelFrame()); }),
              0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(endsWith(shown[0].text, "first.tst"));
}

} // namespace
