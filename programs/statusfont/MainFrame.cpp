#include "programs/statusfont/MainFrame.h"

#include "programs/statusfont/resource.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_COMMAND(ID_VIEW_CHANGEFONT, OnChangeFont)
END_MESSAGE_MAP()

namespace {

constexpr int kMessagePane = 0;

} // namespace

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A character cell of 6 pixels.
    std::memset(&m_logfont, 0, sizeof(m_logfont));
    m_logfont.lfHeight = 6;
    std::strcpy(m_logfont.lfFaceName, "MS Sans Serif");
    // A font that cannot be made leaves the bar with the DC's own.
    m_font.Attach(::CreateFontIndirect(&m_logfont));
    m_wndStatusBar.SendMessage(WM_SETFONT, (WPARAM)m_font.m_hObject, TRUE);
    // Without SBPS_NOBORDERS the message pane is framed like the indicators.
    UINT nID, nStyle;
    int cxWidth;
    m_wndStatusBar.GetPaneInfo(kMessagePane, nID, nStyle, cxWidth);
    m_wndStatusBar.SetPaneInfo(kMessagePane, nID, SBPS_STRETCH, cxWidth);
    return 0;
}

void CMainFrame::OnChangeFont() {
    CFontDialog dlg(&m_logfont, CF_SCREENFONTS);
    if (dlg.DoModal() != IDOK)
        return;
    // The bar keeps its font until the new one exists and it has it; a font
    // that cannot be made changes nothing, though m_logfont keeps the choice.
    const HFONT hFont = ::CreateFontIndirect(&m_logfont);
    if (!hFont)
        return;
    m_wndStatusBar.SendMessage(WM_SETFONT, (WPARAM)hFont, TRUE);
    m_font.DeleteObject();
    m_font.Attach(hFont);
    RecalcLayout(TRUE);
}
