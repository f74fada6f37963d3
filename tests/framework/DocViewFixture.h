// The document/view test program: a document, a view and a frame with a
// tool bar and a status bar, made from the resources of IDR_TESTFRAME
// (FrameworkTests.rc), and a fixture that starts it in the single-document
// shape on the test application.
#pragma once

#include "tests/framework/FrameworkFixture.h"

#include <functional>
#include <string>

namespace fwtest {

// The document. Its Serialize stores toWrite (nothing by default, as the
// skeleton's empty document), and reads nothing unless readAll says so.
class CTestDocument : public CDocument {
    DECLARE_DYNCREATE(CTestDocument)
public:
    CTestDocument();
    ~CTestDocument() override;

    // For the next documents made; the fixture resets them.
    static std::string toWrite;
    static bool readAll;         // Serialize reads the whole file into read
    static bool throwAfterWrite; // Serialize throws a hard I/O error after writing
    static bool refuseNew;       // OnNewDocument answers FALSE
    static int liveCount;

    std::string read;
    int deleteContentsCalls = 0;

    BOOL OnNewDocument() override;
    void DeleteContents() override;
    void Serialize(CArchive& ar) override;

    void OnTestDoc() { commandLog().push_back("doc"); }
    void OnTestAll() { commandLog().push_back("doc all"); }
    void OnUpdateTestDoc(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

    DECLARE_MESSAGE_MAP()
};

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    int initialUpdates = 0;
    int updates = 0;
    int draws = 0;

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    void OnTestView() { commandLog().push_back("view"); }
    void OnTestAll() { commandLog().push_back("view all"); }
    // Begins a wait cursor and fails before it can end it.
    void OnTestThrow();

    DECLARE_MESSAGE_MAP()
};

// The frame, with the skeleton's bars: ten tool-bar buttons and four panes.
class CTestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTestFrame)
public:
    static const UINT buttons[10];
    static const UINT indicators[4];
    static int liveCount;

    CTestFrame();
    ~CTestFrame() override;

    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTestFrame() { commandLog().push_back("frame"); }
    void OnTestAll() { commandLog().push_back("frame all"); }

    DECLARE_MESSAGE_MAP()
};

// An application for a whole run of AfxWinMain: InitInstance runs init, and
// the first idle time runs atIdle and then closes the main window, so that
// the run ends without waiting for input.
class RunApp : public CWinApp {
public:
    std::function<BOOL(RunApp&)> init;
    std::function<void(RunApp&)> atIdle;
    bool ranLoop = false;

    BOOL InitInstance() override { return init ? init(*this) : TRUE; }
    BOOL OnIdle(LONG lCount) override;
};

class DocViewFixture : public FrameworkFixture {
protected:
    // One run of a program through AfxWinMain, as the platform's main does
    // it; the exit code.
    int runProgram(std::function<BOOL(RunApp&)> init, std::function<void(RunApp&)> atIdle = nullptr);

    void SetUp() override;
    void TearDown() override;

    // The single-document shape's start: the profile settings, the template
    // of IDR_TESTFRAME and File New. The main frame, or nullptr.
    CTestFrame* startSingleDocument();
    CTestFrame* mainFrame() const;
    CTestDocument* activeDocument() const;
    CTestView* activeView() const;

    // The idle update of the message loop.
    void idle();
    std::string statusText() const;
    std::string windowText(HWND hWnd) const;
    std::string pathOf(const std::string& name) const { return windowsDirectory() + "/" + name; }
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& contents);

} // namespace fwtest
