// The application object: its names, the profile settings and their
// write-back, the run of AfxWinMain, and the memory paths.
#include "platform/os/kernel/internal.h"
#include "tests/framework/FrameworkFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using AppTest = fwtest::FrameworkFixture;

// A file that cannot be opened reads as an empty string, so a missing profile shows up as a failed
// comparison in the test.
std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk before the
// framework reads it.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST_F(AppTest, NamesComeFromTheModuleFileName) {
    EXPECT_STREQ(m_app->m_pszExeName, "framework_tests");
    EXPECT_STREQ(m_app->m_pszProfileName, "framework_tests.INI");
    EXPECT_EQ(std::string(m_app->m_pszHelpFilePath), windowsDirectory() + "/framework_tests.HLP");
    EXPECT_STREQ(m_app->m_pszAppName, "framework_tests") << "no title string: the executable's name";
    EXPECT_EQ(AfxGetApp(), m_app.get());
}

// Reading and writing treat a gap differently: File3 is loaded into its slot although File2 is
// empty, but saving stops at the gap and drops it.
TEST_F(AppTest, StandardSettingsAreReadAndWrittenBackUpToTheFirstEmptyName) {
    writeFile(profilePath(), "[Recent File List]\nFile1=a.txt\nFile2=\nFile3=c.txt\n[Settings]\nPreviewPages=3\n");
    m_app->LoadStdProfileSettings();
    EXPECT_STREQ(m_app->m_strRecentFiles[0], "a.txt");
    EXPECT_STREQ(m_app->m_strRecentFiles[1], "");
    EXPECT_STREQ(m_app->m_strRecentFiles[2], "c.txt");
    EXPECT_EQ(m_app->m_nNumPreviewPages, 3);

    // With the old file gone, whatever is read back below was written by ExitInstance.
    std::filesystem::remove(profilePath());
    EXPECT_EQ(m_app->ExitInstance(), 0);
    const std::string written = readFile(profilePath());
    EXPECT_NE(written.find("File1=a.txt"), std::string::npos) << written;
    EXPECT_EQ(written.find("File3"), std::string::npos) << "the list stops at the first empty name";
    EXPECT_NE(written.find("PreviewPages=3"), std::string::npos) << written;

    // A new name goes first; a name already listed moves to the front.
    m_app->AddToRecentFileList("b.txt");
    // The name matches a.txt without regard to case and replaces it, taking the new spelling. The
    // list goes from b.txt, a.txt to A.TXT, b.txt, and the third slot stays empty.
    m_app->AddToRecentFileList("A.TXT");
    EXPECT_STREQ(m_app->m_strRecentFiles[0], "A.TXT");
    EXPECT_STREQ(m_app->m_strRecentFiles[1], "b.txt");
    EXPECT_STREQ(m_app->m_strRecentFiles[2], "");

    m_app->m_nNumPreviewPages = 0;
    // Removed again, so that the PreviewPages line of the first save cannot be found in the
    // second.
    std::filesystem::remove(profilePath());
    m_app->SaveStdProfileSettings();
    const std::string second = readFile(profilePath());
    EXPECT_NE(second.find("File1=A.TXT"), std::string::npos) << second;
    EXPECT_NE(second.find("File2=b.txt"), std::string::npos) << second;
    EXPECT_EQ(second.find("PreviewPages"), std::string::npos) << "a page count of 0 is not written";
}

// Ten thousand characters show that neither reading nor writing cuts the name at a fixed buffer
// size. The final comparison covers the whole file, so an added section or changed line ending
// fails too.
TEST_F(AppTest, LongRecentFileNameIsWrittenBackWhole) {
    const std::string longName(10000, 'n');
    writeFile(profilePath(), "[Recent File List]\r\nFile1=" + longName + "\r\n");
    m_app->LoadStdProfileSettings();
    EXPECT_EQ(m_app->m_strRecentFiles[0].GetLength(), (int)longName.size());
    m_app->SaveStdProfileSettings();
    EXPECT_EQ(readFile(profilePath()), "[Recent File List]\r\nFile1=" + longName + "\r\n");
}

TEST_F(AppTest, ProfileValuesRoundTrip) {
    EXPECT_TRUE(m_app->WriteProfileInt("Numbers", "Count", 42));
    EXPECT_TRUE(m_app->WriteProfileString("Words", "Name", "value"));
    EXPECT_EQ(m_app->GetProfileInt("Numbers", "Count", 0), 42);
    // A missing key gives the caller's default, here 9, which differs from the stored 42.
    EXPECT_EQ(m_app->GetProfileInt("Numbers", "Missing", 9), 9);
    EXPECT_STREQ(m_app->GetProfileString("Words", "Name"), "value");
    EXPECT_STREQ(m_app->GetProfileString("Words", "Missing", "fallback"), "fallback");
}

// Calls the installed handler directly instead of using up memory. AfxWinTerm must take the
// handler out again, and the closing AfxWinInit restores the initialised state in which the test
// began.
TEST_F(AppTest, TheNewHandlerThrowsTheMemoryExceptionWhileTheFrameworkRuns) {
    ASSERT_EQ(std::get_new_handler(), AfxNewHandler);
    bool thrown = false;
    try {
        std::get_new_handler()();
    } catch (CMemoryException* e) {
        thrown = true;
        EXPECT_FALSE(e->m_bAutoDelete) << "kept in static storage: memory may be gone";
        // With m_bAutoDelete false, Delete leaves the object alone, so calling it here is correct
        // for a static exception.
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    AfxWinTerm();
    EXPECT_NE(std::get_new_handler(), AfxNewHandler);
    AfxWinInit(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
}

TEST_F(AppTest, HelpTellsTheUserThatThereIsNone) {
    // Recording and the key press come first, because the message is created and answered inside
    // OnHelp.
    recordCreatedWindows();
    press(VK_RETURN);
    m_app->OnHelp();
    EXPECT_TRUE(created("Help could not be started."));
}

// An application whose main window is closed when the loop first goes idle.
class ClosingApp : public CWinApp {
public:
    // Owned by the application: made in InitInstance and deleted in ExitInstance, as a plain CWnd
    // does not delete itself with its window.
    CWnd* window = nullptr;
    int exitCode = 0;
    bool ranLoop = false;

    BOOL InitInstance() override {
        window = new CWnd;
        if (!window->CreateEx(0, nullptr, "closing", WS_POPUP | WS_VISIBLE, 0, 0, 60, 40, 0, 0))
            return FALSE;
        m_pMainWnd = window;
        return TRUE;
    }
    BOOL OnIdle(LONG lCount) override {
        const BOOL more = CWinApp::OnIdle(lCount);
        // lCount counts the idle calls since the last message, from 0. ranLoop keeps the close to
        // a single posting, and posting it makes the window close through the message loop itself.
        if (lCount == 1 && !ranLoop) {
            ranLoop = true;
            window->PostMessage(WM_CLOSE);
        }
        return more;
    }
    int ExitInstance() override {
        delete window;
        window = nullptr;
        CWinApp::ExitInstance();
        // The base class's result is dropped in favour of exitCode, so that a test can recognise
        // its own value in what AfxWinMain returns.
        return exitCode;
    }
};

// AfxWinMain does its own initialising, so the fixture's is undone first and restored at the end.
// The two runs expect 3 and 4, which shows that each returns its own application's code, and the
// handle counts show that the first leaves no window or hook to the second.
TEST_F(AppTest, RunEndsWhenTheMainWindowIsDestroyedAndRunsAgain) {
    AfxWinTerm();
    for (int run = 0; run < 2; ++run) {
        ClosingApp app;
        app.exitCode = 3 + run;
        EXPECT_EQ(AfxWinMain(kernel::programInstance(), 0, const_cast<LPSTR>("ignored"), SW_SHOWNORMAL), 3 + run);
        EXPECT_TRUE(app.ranLoop);
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Window), 0u);
        EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Hook), 0u) << "the run removes its hooks";
    }
    AfxWinInit(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
}

// Its exit code, 7, can only come from ExitInstance, so receiving it proves that the failed start
// still passes through there.
class FailingStartApp : public CWinApp {
public:
    BOOL InitInstance() override { return FALSE; }
    int ExitInstance() override { return 7; }
};

// No window is made and no loop runs; as above, the framework is shut down around AfxWinMain and
// initialised again afterwards.
TEST_F(AppTest, AFailedStartGoesStraightToExitInstance) {
    AfxWinTerm();
    FailingStartApp app;
    EXPECT_EQ(AfxWinMain(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL), 7);
    AfxWinInit(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
}

} // namespace
