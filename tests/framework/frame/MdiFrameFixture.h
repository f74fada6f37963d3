// The multiple-document test program: a main frame with a status bar made
// from IDR_MDIFRAME, and the templates of IDR_MDIDOC and IDR_MDISHEET over
// the document/view test classes, started as a program of that shape
// starts: the frame, then one document while it is hidden, then shown.
#pragma once

#include "tests/framework/DocViewFixture.h"
#include "tests/framework/frame/MdiTestIds.h"

namespace fwtest {

class CMdiTestFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMdiTestFrame)
public:
    static int liveCount;
    CMdiTestFrame() { ++liveCount; }
    ~CMdiTestFrame() override { --liveCount; }

    CStatusBar m_wndStatusBar;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTestFrame() { commandLog().push_back("main frame"); }

    DECLARE_MESSAGE_MAP()
};

// A document window with a status bar of its own, one pane wide.
class CBarChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(CBarChild)
public:
    CStatusBar m_wndStatusBar;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    CWnd* GetMessageBar() override { return &m_wndStatusBar; }

    DECLARE_MESSAGE_MAP()
};

class MdiFrameFixture : public DocViewFixture {
protected:
    void TearDown() override;

    // The program's start; the main frame, or nullptr. The templates' child
    // frames are of childClass.
    CMdiTestFrame* startMdi(CRuntimeClass* childClass = RUNTIME_CLASS(CMDIChildWnd), bool openDocument = true);
    CMdiTestFrame* mdiFrame() const;
    // A new document of the template, in a window of its own.
    CTestDocument* newDocument(CMultiDocTemplate* pTemplate);
    CMDIChildWnd* activeChild() const;
    std::string mdiStatusText() const;

    CMultiDocTemplate* m_docTemplate = nullptr;
    CMultiDocTemplate* m_sheetTemplate = nullptr;
};

} // namespace fwtest
