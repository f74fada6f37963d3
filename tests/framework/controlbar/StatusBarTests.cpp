// The status bar: its panes and their widths, the lock-key indicators at
// idle time, the texts and their repainting, the font and the bar's height,
// and the painting hook with the pane styles it knows.
#include "tests/framework/DocViewFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using fwtest::CTestFrame;
using StatusBarTest = fwtest::DocViewFixture;

// Wraps the output parameter so that rectangles can be compared inside one expression.
CRect itemRect(const CStatusBar& bar, int nIndex) {
    CRect rect;
    bar.GetItemRect(nIndex, &rect);
    return rect;
}

int textWidth(LPCSTR text, HFONT hFont) {
    const HDC hDC = ::GetDC(0);
    const HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    // The low word of the result is the width; the height in the high word is not needed here.
    const int cx = LOWORD(::GetTextExtent(hDC, text, (INT)std::strlen(text)));
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(0, hDC);
    return cx;
}

// Checks the layout against widths measured with the bar's own font, so no pixel sizes are tied to
// a particular font. The bounds of 8 pixels leave room for borders and gaps.
TEST_F(StatusBarTest, TheMessagePaneStretchesAndTheIndicatorsAreAsWideAsTheirTexts) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    CStatusBar& bar = pFrame->m_wndStatusBar;
    EXPECT_EQ(bar.m_nCount, 4);
    UINT nID, nStyle;
    int cxWidth;
    bar.GetPaneInfo(0, nID, nStyle, cxWidth);
    EXPECT_EQ(nID, ID_SEPARATOR);
    EXPECT_EQ(nStyle, SBPS_STRETCH | SBPS_NOBORDERS);

    // The font is asked of the bar, because the expected widths are right only for the font it
    // really uses.
    const HFONT hFont = (HFONT)bar.SendMessage(WM_GETFONT);
    const char* texts[] = {"CAP", "NUM", "SCRL"};
    for (int i = 1; i <= 3; ++i) {
        bar.GetPaneInfo(i, nID, nStyle, cxWidth);
        EXPECT_EQ(nID, CTestFrame::indicators[i]);
        EXPECT_EQ(cxWidth, textWidth(texts[i - 1], hFont)) << texts[i - 1];
        EXPECT_EQ(bar.GetPaneText(i), CString(texts[i - 1]));
        // Left to right, each a little wider than its text.
        EXPECT_GT(itemRect(bar, i).Width(), cxWidth);
        EXPECT_LT(itemRect(bar, i).Width(), cxWidth + 8);
        // Strictly greater means that there is a gap between neighbouring panes.
        EXPECT_GT(itemRect(bar, i).left, itemRect(bar, i - 1).right);
    }
    CRect client;
    bar.GetClientRect(&client);
    EXPECT_LT(itemRect(bar, 0).left, 8);
    EXPECT_GT(itemRect(bar, 3).right, client.right - 8);
    EXPECT_LE(itemRect(bar, 3).right, client.right);
    EXPECT_EQ(itemRect(bar, 0).Height(), itemRect(bar, 3).Height());

    // A non-zero id needs its string.
    const UINT withoutString[] = {ID_SEPARATOR, IDS_NO_STRING};
    // The second id has no string, so the call must fail as a whole and must not leave a bar with
    // only the first pane changed.
    EXPECT_FALSE(bar.SetIndicators(withoutString, 2));
    EXPECT_EQ(bar.m_nCount, 4) << "the panes stay as they were";
    const UINT messageOnly[] = {ID_SEPARATOR};
    EXPECT_TRUE(bar.SetIndicators(messageOnly, 1));
    // A single stretching pane fills the bar with equal margins: its width is the client width
    // less the left margin twice.
    EXPECT_EQ(itemRect(bar, 0).Width(), client.Width() - itemRect(bar, 0).left * 2);
}

TEST_F(StatusBarTest, IndicatorsFollowTheLockKeysAtIdleTime) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    CStatusBar& bar = pFrame->m_wndStatusBar;
    const struct {
        uint16_t vk;
        int pane;
    } keys[] = {{VK_CAPITAL, 1}, {VK_NUMLOCK, 2}, {VK_SCROLL, 3}};
    // An indicator is disabled while its key's toggle is off, so this reads the state from the
    // pane style and not from the screen.
    auto disabled = [&](int pane) {
        UINT nID, nStyle;
        int cxWidth;
        bar.GetPaneInfo(pane, nID, nStyle, cxWidth);
        return (nStyle & SBPS_DISABLED) != 0;
    };
    idle();
    for (const auto& k : keys)
        EXPECT_TRUE(disabled(k.pane)) << "toggle off at the start";
    for (const auto& k : keys) {
        press(k.vk);
        // The key has to be taken from the queue before the idle update runs, or the update would
        // still see the old toggle state.
        pump();
        idle();
        // The keys are switched on in array order, so the panes later in the array are still
        // disabled. After VK_NUMLOCK, for example, panes 1 and 2 are enabled and only pane 3 is
        // disabled.
        for (const auto& other : keys)
            EXPECT_EQ(disabled(other.pane), &other > &k) << "after " << k.vk << ", pane " << other.pane;
    }
    // A hidden bar does not update; shown again, it does.
    bar.ShowWindow(SW_HIDE);
    // Caps lock was left on by the loop, so this press turns it off. The pane keeps its enabled
    // style while the bar is hidden and becomes disabled at the first idle update after it is
    // shown.
    press(VK_CAPITAL);
    pump();
    idle();
    EXPECT_FALSE(disabled(1));
    bar.ShowWindow(SW_SHOWNA);
    idle();
    EXPECT_TRUE(disabled(1));
}

TEST_F(StatusBarTest, PaneTextsRepaintOnlyWhenAsked) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    CStatusBar& bar = pFrame->m_wndStatusBar;
    // Paints whatever is still pending, so that an update region found later can come only from
    // the SetPaneText calls.
    bar.UpdateWindow();
    RECT update;
    EXPECT_TRUE(bar.SetPaneText(0, "stored", FALSE));
    EXPECT_FALSE(::GetUpdateRect(bar.m_hWnd, &update, FALSE));
    EXPECT_EQ(windowText(bar.m_hWnd), "stored") << "the message pane is the bar's window text";
    EXPECT_TRUE(bar.SetPaneText(1, "ON"));
    ASSERT_TRUE(::GetUpdateRect(bar.m_hWnd, &update, FALSE));
    // Just the changed pane is marked for painting, not the whole bar.
    EXPECT_EQ(CRect(update), itemRect(bar, 1));
    // The panes are numbered 0 to 3, so 4 is the first index out of range.
    EXPECT_FALSE(bar.SetPaneText(4, "none"));

    // The window text reaches the message pane.
    bar.SetWindowText("from the frame");
    EXPECT_EQ(bar.GetPaneText(0), CString("from the frame"));
}

TEST_F(StatusBarTest, AFontSetsTheBarsHeightAtTheNextLayout) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    CStatusBar& bar = pFrame->m_wndStatusBar;
    CRect before;
    bar.GetWindowRect(&before);
    const int heightBefore = bar.CalcFixedLayout(TRUE, TRUE).cy;
    EXPECT_EQ(before.Height(), heightBefore);

    CFont big;
    ASSERT_TRUE(big.CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"));
    // The new font changes what CalcFixedLayout answers at once, but the window keeps its size
    // until the frame lays itself out again.
    bar.SendMessage(WM_SETFONT, (WPARAM)big.m_hObject, TRUE);
    TEXTMETRIC tm{};
    const HDC hDC = ::GetDC(0);
    const HGDIOBJ hOld = ::SelectObject(hDC, big.m_hObject);
    ::GetTextMetrics(hDC, &tm);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(0, hDC);
    const int heightAfter = bar.CalcFixedLayout(TRUE, TRUE).cy;
    EXPECT_GT(heightAfter, heightBefore);
    EXPECT_EQ(itemRect(bar, 1).Height(), tm.tmHeight + 2) << "a pane is the text's height with its border";
    CRect unchanged;
    bar.GetWindowRect(&unchanged);
    EXPECT_EQ(unchanged, before) << "not before the layout";

    // The view is measured before the layout as well, to show where the bar's extra height comes
    // from.
    const CRect view = [&] {
        CRect rect;
        fwtest::DocViewFixture::activeView()->GetWindowRect(&rect);
        return rect;
    }();
    pFrame->RecalcLayout(TRUE);
    CRect after, viewAfter;
    bar.GetWindowRect(&after);
    activeView()->GetWindowRect(&viewAfter);
    EXPECT_EQ(after.Height(), heightAfter);
    // The view gives up exactly the height that the bar gains.
    EXPECT_EQ(view.Height() - viewAfter.Height(), heightAfter - heightBefore);
    EXPECT_EQ((HFONT)bar.SendMessage(WM_GETFONT), (HFONT)big.m_hObject);

    // Font 0 is the DC's own font.
    bar.SendMessage(WM_SETFONT, 0, FALSE);
    EXPECT_EQ((HFONT)bar.SendMessage(WM_GETFONT), 0);
    pFrame->m_wndStatusBar.DestroyWindow(); // before the font goes
}

// A bar that inverts its panes after the framework painted them, as a
// program's own bar does.
class CInvertingStatusBar : public CStatusBar {
public:
    int paints = 0;
    void DoPaint(CDC* pDC) override {
        // The base class must paint first; inverted earlier, the panes would simply be painted
        // over.
        CStatusBar::DoPaint(pDC);
        ++paints;
        for (int i = 0; i < m_nCount; ++i) {
            UINT nID, nStyle;
            int cxWidth;
            GetPaneInfo(i, nID, nStyle, cxWidth);
            // The class tests this bit itself, and panes without it are left as the framework
            // painted them.
            if (nStyle & 0x0010) {
                CRect rect;
                GetItemRect(i, &rect);
                pDC->InvertRect(&rect);
            }
        }
    }
};

TEST_F(StatusBarTest, DoPaintIsTheHookAndOtherStyleBitsDoNotChangeThePainting) {
    // The frame is made with new because a CFrameWnd deletes itself when its window ends, so
    // DestroyWindow below also frees it.
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 200)));
    CInvertingStatusBar bar;
    ASSERT_TRUE(bar.Create(pFrame, 0x50008200));
    const UINT panes[] = {ID_SEPARATOR, ID_INDICATOR_CAPS};
    ASSERT_TRUE(bar.SetIndicators(panes, 2));
    pFrame->RecalcLayout();
    // Paints at once, so that the pixels read below are already on the screen.
    bar.UpdateWindow();
    EXPECT_GT(bar.paints, 0);

    // A pane with a border has its bottom line inside its rectangle.
    const CRect pane = itemRect(bar, 1);
    CClientDC dc(&bar);
    EXPECT_EQ(dc.GetPixel(pane.left + 2, pane.bottom - 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(dc.GetPixel(pane.left + 2, pane.top), ::GetSysColor(COLOR_BTNSHADOW));

    // Reads one row through the middle of the pane, clear of its top and bottom lines. It is
    // called before and after the style change.
    auto pixels = [&] {
        std::vector<COLORREF> row;
        for (int x = pane.left; x < pane.right; ++x)
            row.push_back(dc.GetPixel(x, pane.top + pane.Height() / 2));
        return row;
    };
    const std::vector<COLORREF> plain = pixels();
    // The program's own bit: the framework paints the same, then the hook inverts.
    UINT nID, nStyle;
    int cxWidth;
    bar.GetPaneInfo(1, nID, nStyle, cxWidth);
    bar.SetPaneInfo(1, nID, nStyle | 0x0010, cxWidth);
    // Both calls are needed: the first marks the whole bar for repainting and the second paints it
    // before the pixels are read again.
    bar.Invalidate();
    bar.UpdateWindow();
    const std::vector<COLORREF> inverted = pixels();
    ASSERT_EQ(inverted.size(), plain.size());
    // Inverting flips each bit of the three colour bytes, so 0x00C0C0C0 would become 0x003F3F3F.
    // An exact match at each pixel also shows that the framework painted the same picture
    // underneath despite the extra bit.
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(inverted[i], plain[i] ^ 0x00FFFFFF) << i;
    pFrame->DestroyWindow();
}

} // namespace
