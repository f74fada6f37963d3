// The tool bar: a row of buttons whose images come from one bitmap of
// 16 x 15 images side by side, with gaps for ID_SEPARATOR.
//
// A click sends the button's id to the frame as a command; while a button
// is held down, the frame's message bar shows its prompt. At idle time
// every button is enabled or disabled by the frame's update handlers (a
// button whose command has no handler is disabled). Buttons are drawn in
// the platform's look: raised, pressed (the image one pixel down and
// right) and disabled (the image etched in grey).
#pragma once

#include "platform/framework/controlbar/CControlBar.h"

#include <vector>

// Button styles.
#define TBBS_BUTTON 0x0000
#define TBBS_SEPARATOR 0x0001
#define TBBS_CHECKED 0x0100
#define TBBS_PRESSED 0x0200
#define TBBS_DISABLED 0x0400

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_BOTTOM,
                UINT nID = AFX_IDW_TOOLBAR);
    // The button images; FALSE when there is no such bitmap.
    BOOL LoadBitmap(LPCSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource);
    // One button per id, ID_SEPARATOR a gap; the buttons take the images in
    // order. FALSE when the buttons cannot be stored.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void DoPaint(CDC* pDC) override;

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCancelMode();

private:
    struct Button {
        UINT nID;
        UINT nStyle;
        int iImage;
    };
    int HitTest(CPoint point) const;
    void InvalidateButton(int nIndex);
    void DrawButton(HDC hDC, int nIndex);
    void DrawImage(HDC hDC, int iImage, int x, int y, BOOL bDisabled);
    // The mask of the images (white where an image shows the button face), made on first use.
    HBITMAP ImageMask();
    void ReleaseCapturedButton();
    void FreeImages();

    std::vector<Button> m_buttons;
    HBITMAP m_hbmImageWell;
    HBITMAP m_hbmImageMask;
    int m_nImageCount;
    int m_iButtonCapture; // the button held down, or -1

    DECLARE_MESSAGE_MAP()
};
