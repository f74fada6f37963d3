// A static control: a text, an icon, or a filled or framed rectangle.
#pragma once

#include "platform/framework/window/CWnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic();
    ~CStatic() override;

    BOOL Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);

    // The icon of an SS_ICON static; SetIcon answers the one it replaced.
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
};
