/*
 * Builds a small multiple-document program for tests and gives them short ways to reach its parts.
 * startMdi registers two templates, loads the main frame, makes it the application's main window
 * and shows it; the other helpers find the frame again through m_app->m_pMainWnd, so they depend
 * on that step. Both window classes make their status bar in OnCreate, where a result of -1
 * cancels the window. A static count of live main frames is checked when a test ends.
 */
#include "tests/framework/frame/MdiFrameFixture.h"

namespace fwtest {

int CMdiTestFrame::liveCount = 0;

IMPLEMENT_DYNAMIC(CMdiTestFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMdiTestFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_COMMAND(ID_TEST_FRAME, OnTestFrame)
END_MESSAGE_MAP()

int CMdiTestFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS};
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndStatusBar.Create(this, 0x50008200, AFX_IDW_STATUS_BAR) || !m_wndStatusBar.SetIndicators(indicators, 2))
        return -1;
    return 0;
}

IMPLEMENT_DYNCREATE(CBarChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CBarChild, CMDIChildWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

int CBarChild::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    static const UINT indicators[] = {ID_SEPARATOR};
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndStatusBar.Create(this, 0x50008200, AFX_IDW_STATUS_BAR) || !m_wndStatusBar.SetIndicators(indicators, 1))
        return -1;
    return 0;
}

// The base teardown runs first and the count is read after it, so a main frame that outlives the
// teardown fails the test.
void MdiFrameFixture::TearDown() {
    DocViewFixture::TearDown();
    EXPECT_EQ(CMdiTestFrame::liveCount, 0);
}

CMdiTestFrame* MdiFrameFixture::startMdi(CRuntimeClass* childClass, bool openDocument) {
    m_docTemplate =
        new CMultiDocTemplate(IDR_MDIDOC, RUNTIME_CLASS(CTestDocument), childClass, RUNTIME_CLASS(CTestView));
    m_sheetTemplate =
        new CMultiDocTemplate(IDR_MDISHEET, RUNTIME_CLASS(CTestDocument), childClass, RUNTIME_CLASS(CTestView));
    m_app->AddDocTemplate(m_docTemplate);
    m_app->AddDocTemplate(m_sheetTemplate);
    auto* pFrame = new CMdiTestFrame;
    if (!pFrame->LoadFrame(IDR_MDIFRAME, 0x00CF8000))
        return nullptr;
    // Set after LoadFrame has succeeded, so a failed start leaves no main window pointer behind,
    // and before the first document is opened.
    m_app->m_pMainWnd = pFrame;
    if (openDocument)
        newDocument(m_docTemplate);
    pFrame->ShowWindow(SW_SHOWNORMAL);
    pFrame->UpdateWindow();
    return pFrame;
}

// Gives nullptr when there is no main window or it is of another class, and activeChild and
// mdiStatusText pass that on as nullptr and an empty string.
CMdiTestFrame* MdiFrameFixture::mdiFrame() const {
    CWnd* pWnd = m_app->m_pMainWnd;
    return pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CMdiTestFrame)) ? static_cast<CMdiTestFrame*>(pWnd) : nullptr;
}

CTestDocument* MdiFrameFixture::newDocument(CMultiDocTemplate* pTemplate) {
    // A null path asks the template for a new, empty document instead of a file.
    CDocument* pDoc = pTemplate->OpenDocumentFile(nullptr);
    return pDoc && pDoc->IsKindOf(RUNTIME_CLASS(CTestDocument)) ? static_cast<CTestDocument*>(pDoc) : nullptr;
}

CMDIChildWnd* MdiFrameFixture::activeChild() const {
    CMdiTestFrame* pFrame = mdiFrame();
    return pFrame ? pFrame->MDIGetActive() : nullptr;
}

std::string MdiFrameFixture::mdiStatusText() const {
    CMdiTestFrame* pFrame = mdiFrame();
    return pFrame ? windowText(pFrame->m_wndStatusBar.m_hWnd) : std::string();
}

} // namespace fwtest
