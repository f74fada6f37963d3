// The MDI client window of backdrop's main frame, taken over so that the
// picture IDB_BACKGROUND is painted in the middle of the workspace, behind
// the document windows. The client's own procedure still does everything
// else, the workspace colour of its background among it.
#pragma once

#include "platform/framework/afxwin.h"

class CMDIClientWnd : public CWnd {
public:
    CMDIClientWnd();
    ~CMDIClientWnd() override = default;

    // The workspace colour, then the picture centred on it.
    BOOL OnEraseBkgnd(CDC* pDC);
    // The client's own sizing, then the whole client again at once, so that
    // no part of the picture is left where it was centred before.
    void OnSize(UINT nType, int cx, int cy);

protected:
    WNDPROC* GetSuperWndProcAddr() override;

    DECLARE_MESSAGE_MAP()

private:
    // Centres a picture of the extent along a side of the length; either
    // side of the picture is cut alike when the side is shorter.
    static int CentredOrigin(int length, int extent);

    CBitmap m_bitmap;
    // The client's procedure from before the take-over, one for the class:
    // every MDI client has the same.
    static WNDPROC s_pfnClientProc;
};
