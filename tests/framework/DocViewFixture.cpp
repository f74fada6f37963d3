/*
 * Implements a small document/view program and the fixture that drives it. The document, view and
 * frame count their calls and live objects, and the document's static switches choose what it
 * writes or refuses. A test either opens a single document on the fixture's own application, or
 * runs a whole program through AfxWinMain, for which the framework is ended first and started
 * again afterwards. Teardown closes documents before the main window and then expects both live
 * counts to be zero.
 */
#include "tests/framework/DocViewFixture.h"

#include <fstream>
#include <sstream>

namespace fwtest {

// ---------------------------------------------------------------------------
// The document

std::string CTestDocument::toWrite;
// The switches are static because the framework creates documents from their runtime class,
// leaving a test no object to configure beforehand.
bool CTestDocument::readAll = false;
bool CTestDocument::throwAfterWrite = false;
bool CTestDocument::refuseNew = false;
int CTestDocument::liveCount = 0;

IMPLEMENT_DYNCREATE(CTestDocument, CDocument)

BEGIN_MESSAGE_MAP(CTestDocument, CDocument)
ON_COMMAND(ID_TEST_DOC, OnTestDoc)
ON_COMMAND(ID_TEST_ALL, OnTestAll)
ON_UPDATE_COMMAND_UI(ID_TEST_DOC, OnUpdateTestDoc)
END_MESSAGE_MAP()

CTestDocument::CTestDocument() { ++liveCount; }
CTestDocument::~CTestDocument() { --liveCount; }

BOOL CTestDocument::OnNewDocument() { return refuseNew ? FALSE : CDocument::OnNewDocument(); }

void CTestDocument::DeleteContents() {
    // Counted per object. Clearing read keeps text from an earlier load from being joined to the
    // next one.
    ++deleteContentsCalls;
    read.clear();
}

void CTestDocument::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.Write(toWrite.data(), (UINT)toWrite.size());
        if (throwAfterWrite) {
            // The archive buffers what it is given. Flushing first puts the bytes in the file, so
            // the failure strikes after real output rather than before it.
            ar.Flush();
            AfxThrowFileException(CFileException::hardIO);
        }
    } else if (readAll) {
        char buffer[256];
        // Read returns the bytes it got and 0 at the end: 600 bytes arrive as 256, 256 and 88,
        // then the loop stops.
        while (const UINT n = ar.Read(buffer, sizeof(buffer)))
            read.append(buffer, n);
    }
}

// ---------------------------------------------------------------------------
// The view

IMPLEMENT_DYNCREATE(CTestView, CView)

BEGIN_MESSAGE_MAP(CTestView, CView)
ON_COMMAND(ID_TEST_VIEW, OnTestView)
ON_COMMAND(ID_TEST_ALL, OnTestAll)
ON_COMMAND(ID_TEST_THROW, OnTestThrow)
END_MESSAGE_MAP()

void CTestView::OnDraw(CDC*) { ++draws; }

void CTestView::OnInitialUpdate() {
    ++initialUpdates;
    // The base class calls OnUpdate from here, so an initial update raises updates as well.
    CView::OnInitialUpdate();
}

void CTestView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    ++updates;
    CView::OnUpdate(pSender, lHint, pHint);
}

void CTestView::OnTestThrow() {
    BeginWaitCursor();
    AfxThrowFileException(CFileException::generic);
}

// ---------------------------------------------------------------------------
// The frame

const UINT CTestFrame::buttons[10] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT,
                                      ID_TEST_ALL, ID_TEST_DOC,  ID_SEPARATOR, ID_TEST_VIEW, ID_APP_EXIT};
// The leading separator is the message pane; the other three show key states.
const UINT CTestFrame::indicators[4] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
int CTestFrame::liveCount = 0;

IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
ON_WM_CREATE()
ON_COMMAND(ID_TEST_FRAME, OnTestFrame)
ON_COMMAND(ID_TEST_ALL, OnTestAll)
END_MESSAGE_MAP()

CTestFrame::CTestFrame() { ++liveCount; }
CTestFrame::~CTestFrame() { --liveCount; }

// The skeleton's steps: the bars, each failure failing the frame. Every
// frame has the test tool bar, but for IDR_NOBITMAP's, whose bitmap is missing.
int CTestFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The base class goes first, and -1 from any step makes the window's creation fail.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The order matters and || keeps it: the bar must exist before it takes a bitmap or buttons.
    // The 10 has to match the length of buttons.
    if (!m_wndToolBar.Create(this, 0x50002800, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadBitmap(MAKEINTRESOURCE(m_nIDHelp == IDR_NOBITMAP ? IDR_NOBITMAP : IDR_TESTFRAME)) ||
        !m_wndToolBar.SetButtons(buttons, 10))
        return -1;
    if (!m_wndStatusBar.Create(this, 0x50008200, AFX_IDW_STATUS_BAR) || !m_wndStatusBar.SetIndicators(indicators, 4))
        return -1;
    return 0;
}

// ---------------------------------------------------------------------------
// A whole run

BOOL RunApp::OnIdle(LONG lCount) {
    const BOOL more = CWinApp::OnIdle(lCount);
    // Count 1 is the second pass, after the base class has done its work for count 0. The count
    // starts over after later messages, so ranLoop keeps this to once per run.
    if (lCount == 1 && !ranLoop) {
        // Set before the callback, so that a message loop started inside atIdle cannot enter it
        // again.
        ranLoop = true;
        if (atIdle)
            atIdle(*this);
        // Posted, not sent, so that this idle pass returns before the window closes.
        if (m_pMainWnd)
            m_pMainWnd->PostMessage(WM_CLOSE);
    }
    return more;
}

int DocViewFixture::runProgram(std::function<BOOL(RunApp&)> init, std::function<void(RunApp&)> atIdle) {
    // The run has the framework to itself, as a program has.
    AfxWinTerm();
    int nExitCode = 0;
    {
        // The inner block destroys the application before the framework is started again below.
        RunApp app;
        app.init = std::move(init);
        app.atIdle = std::move(atIdle);
        nExitCode = AfxWinMain(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
    }
    // The rest of the test and TearDown expect a started framework.
    AfxWinInit(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
    return nExitCode;
}

// ---------------------------------------------------------------------------
// The fixture

void DocViewFixture::SetUp() {
    FrameworkFixture::SetUp();
    // Static switches survive from one test to the next, so each test starts from the defaults.
    CTestDocument::toWrite.clear();
    CTestDocument::readAll = false;
    CTestDocument::throwAfterWrite = false;
    CTestDocument::refuseNew = false;
}

void DocViewFixture::TearDown() {
    // Every document goes with its frames, and the main window after them.
    m_app->CloseAllDocuments(FALSE);
    // The window may already be gone, with or without its object, so both are checked.
    if (m_app->m_pMainWnd && m_app->m_pMainWnd->m_hWnd)
        m_app->m_pMainWnd->DestroyWindow();
    // A count above zero means that a document was never deleted.
    EXPECT_EQ(CTestDocument::liveCount, 0);
    EXPECT_EQ(CTestFrame::liveCount, 0);
    // Last, because it releases m_app, which the steps above still use.
    FrameworkFixture::TearDown();
}

CTestFrame* DocViewFixture::startSingleDocument() {
    m_app->LoadStdProfileSettings();
    // The application takes over the template, so nothing here deletes it.
    m_app->AddDocTemplate(new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CTestDocument), RUNTIME_CLASS(CTestFrame),
                                                 RUNTIME_CLASS(CTestView)));
    // Creates the document, frame and view together. If the document refuses, there may be no main
    // frame and the result is nullptr.
    m_app->OnFileNew();
    return mainFrame();
}

CTestFrame* DocViewFixture::mainFrame() const {
    CWnd* pWnd = m_app->m_pMainWnd;
    // The kind is checked before the cast, since a test may install another sort of main window.
    return pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CTestFrame)) ? static_cast<CTestFrame*>(pWnd) : nullptr;
}

CTestDocument* DocViewFixture::activeDocument() const {
    CTestFrame* pFrame = mainFrame();
    CDocument* pDoc = pFrame ? pFrame->GetActiveDocument() : nullptr;
    return pDoc && pDoc->IsKindOf(RUNTIME_CLASS(CTestDocument)) ? static_cast<CTestDocument*>(pDoc) : nullptr;
}

CTestView* DocViewFixture::activeView() const {
    CTestFrame* pFrame = mainFrame();
    CView* pView = pFrame ? pFrame->GetActiveView() : nullptr;
    return pView && pView->IsKindOf(RUNTIME_CLASS(CTestView)) ? static_cast<CTestView*>(pView) : nullptr;
}

void DocViewFixture::idle() { m_app->OnIdle(0); }

std::string DocViewFixture::windowText(HWND hWnd) const {
    // Longer texts are cut to 255 characters.
    char text[256] = {};
    ::GetWindowText(hWnd, text, sizeof(text));
    return text;
}

std::string DocViewFixture::statusText() const {
    CTestFrame* pFrame = mainFrame();
    return pFrame ? windowText(pFrame->m_wndStatusBar.m_hWnd) : std::string();
}

std::string readFile(const std::string& path) {
    // Binary mode keeps line ends as they are. A file that cannot be opened reads as an empty
    // string, just like an empty file.
    std::ifstream file(path, std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void writeFile(const std::string& path, const std::string& contents) {
    // The stream is a temporary, so the file is closed and complete at the end of this statement.
    // Existing contents are replaced.
    std::ofstream(path, std::ios::binary) << contents;
}

} // namespace fwtest
