#include "programs/viewstatus/MyChild.h"

#include "programs/viewstatus/resource.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CMyChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CMyChild, CMDIChildWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

// The message pane alone.
const UINT indicators[] = {ID_SEPARATOR};

} // namespace

int CMyChild::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM | CBRS_BORDER_TOP, AFX_IDW_STATUS_BAR))
        return -1;
    if (!m_wndStatusBar.SetIndicators(indicators, (int)std::size(indicators)))
        return -1;
    // Posted, so that the text arrives once the window is made.
    PostMessage(WM_SETMESSAGESTRING, IDS_IDLEING, 0);
    return 0;
}

CWnd* CMyChild::GetMessageBar() { return &m_wndStatusBar; }
