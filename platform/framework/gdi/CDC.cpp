/*
 * Forwards drawing, selection and mapping calls to the platform with the held m_hDC, converting
 * arguments and turning answers into the framework's points, sizes and wrappers. A handle comes in
 * through Attach, which also enters the object in the permanent map, and goes out through Detach,
 * which undoes both. The plain CDC ends by deleting its handle; the three window DCs take theirs
 * in the constructor and give it back in the destructor, before the base destructor runs. Selected
 * objects, colours, origins and the current position live in the platform's DC, so the order of
 * calls matters to drawing and measuring.
 */
#include "platform/framework/gdi/CDC.h"

#include "platform/framework/exceptions/CResourceException.h"
#include "platform/framework/gdi/GdiMaps.h"
#include "platform/framework/window/CWnd.h"

// Only CDC can be made through its runtime class; the window DCs need a window to construct, so
// they have type information alone.
IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CDC::CDC() : m_hDC(0), m_hAttribDC(0) {}

// The window DCs have detached by the time this runs, so their handle is not deleted here after it
// was released.
CDC::~CDC() {
    if (m_hDC)
        DeleteDC();
}

// Setting the attribute handle on each lookup keeps both handles equal for objects that the map
// made itself, without Attach.
CDC* CDC::FromHandle(HDC hDC) {
    CDC* pDC = afxGdiMaps().dcs.FromHandle(hDC);
    if (pDC)
        pDC->m_hAttribDC = pDC->m_hDC;
    return pDC;
}

void CDC::DeleteTempMap() { afxGdiMaps().dcs.DeleteTemp(); }

// Refuses a null handle, so a failed platform call passed straight in comes out as FALSE. An
// object that already holds a DC refuses a second one and keeps the first.
BOOL CDC::Attach(HDC hDC) {
    if (!hDC || m_hDC)
        return FALSE;
    m_hDC = m_hAttribDC = hDC;
    afxGdiMaps().dcs.SetPermanent(hDC, this);
    return TRUE;
}

// After this the caller owns the handle and the destructor has nothing to delete. An empty object
// answers 0.
HDC CDC::Detach() {
    const HDC hDC = m_hDC;
    if (hDC)
        afxGdiMaps().dcs.RemovePermanentOf(hDC, this);
    m_hDC = m_hAttribDC = 0;
    return hDC;
}

// With no DC given, 0 is passed and the new memory DC is compatible with the screen. It starts
// with a one-pixel monochrome bitmap, so a bitmap must be selected before drawing.
BOOL CDC::CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : 0)); }

BOOL CDC::DeleteDC() {
    if (!m_hDC)
        return FALSE;
    // Detach runs first, as the argument, so the map no longer names the handle when the platform
    // frees it and may reuse its value.
    return ::DeleteDC(Detach());
}

int CDC::SaveDC() { return ::SaveDC(m_hDC); }
BOOL CDC::RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, (INT)nSavedDC); }
int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hDC, (INT)nIndex); }

// A null object selects nothing and yields 0, leaving the DC's current object in place.
static HGDIOBJ selectHandle(HDC hDC, const CGdiObject* pObject) {
    return pObject ? ::SelectObject(hDC, pObject->m_hObject) : 0;
}

// Keep the answer only long enough to select it back: a temporary wrapper does not outlive
// CGdiObject::DeleteTempMap. Select the old pen back before the new one is deleted.
CPen* CDC::SelectObject(CPen* pPen) { return CPen::FromHandle(selectHandle(m_hDC, pPen)); }
CBrush* CDC::SelectObject(CBrush* pBrush) { return CBrush::FromHandle(selectHandle(m_hDC, pBrush)); }
CFont* CDC::SelectObject(CFont* pFont) { return CFont::FromHandle(selectHandle(m_hDC, pFont)); }
CBitmap* CDC::SelectObject(CBitmap* pBitmap) { return CBitmap::FromHandle(selectHandle(m_hDC, pBitmap)); }
CGdiObject* CDC::SelectObject(CGdiObject* pObject) { return CGdiObject::FromHandle(selectHandle(m_hDC, pObject)); }
// Unlike the other overloads, null has an effect here: it removes the clipping region. The answer
// is the platform's region code, not a previous object, and the platform clips with a copy, so
// pRgn may be deleted afterwards.
int CDC::SelectObject(CRgn* pRgn) { return pRgn ? ::SelectClipRgn(m_hDC, pRgn->m_hObject) : ::SelectClipRgn(m_hDC, 0); }

// An index with no stock object gives nullptr and leaves the DC unchanged.
CGdiObject* CDC::SelectStockObject(int nIndex) {
    const HGDIOBJ hObject = ::GetStockObject((INT)nIndex);
    return hObject ? CGdiObject::FromHandle(::SelectObject(m_hDC, hObject)) : nullptr;
}

// Null still reaches the platform as 0, unlike in selectHandle. The colours are not mapped to the
// device until RealizePalette.
CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
    return CPalette::FromHandle(::SelectPalette(m_hDC, pPalette ? pPalette->m_hObject : 0, bForceBackground));
}

UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }

COLORREF CDC::SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hDC); }
COLORREF CDC::SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hDC); }
int CDC::SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, (INT)nBkMode); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hDC); }
UINT CDC::SetTextAlign(UINT nFlags) { return ::SetTextAlign(m_hDC, nFlags); }
int CDC::SetMapMode(int nMapMode) { return ::SetMapMode(m_hDC, (INT)nMapMode); }
// The platform answers the previous origin as a single value, which CPoint's constructor turns
// into a point.
CPoint CDC::SetWindowOrg(int x, int y) { return CPoint(::SetWindowOrg(m_hDC, (INT)x, (INT)y)); }
CPoint CDC::SetViewportOrg(int x, int y) { return CPoint(::SetViewportOrg(m_hDC, (INT)x, (INT)y)); }

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight) {
    return CPoint(::OffsetViewportOrg(m_hDC, (INT)nWidth, (INT)nHeight));
}

// Converts the points in place, by the mapping mode and origins set at that moment.
void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const { ::DPtoLP(m_hDC, lpPoints, (INT)nCount); }
void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const { ::LPtoDP(m_hDC, lpPoints, (INT)nCount); }
CPoint CDC::SetBrushOrg(int x, int y) { return CPoint(::SetBrushOrg(m_hDC, (INT)x, (INT)y)); }

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    return ::IntersectClipRect(m_hDC, (INT)x1, (INT)y1, (INT)x2, (INT)y2);
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
    return ::ExcludeClipRect(m_hDC, (INT)x1, (INT)y1, (INT)x2, (INT)y2);
}

int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
BOOL CDC::PtVisible(int x, int y) const { return ::PtVisible(m_hDC, (INT)x, (INT)y); }
BOOL CDC::RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }

BOOL CDC::TextOut(int x, int y, LPCSTR lpszString, int nCount) {
    return ::TextOut(m_hDC, (INT)x, (INT)y, lpszString, (INT)nCount);
}

// The length is passed along, so a zero character inside the string does not end the text.
BOOL CDC::TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCSTR lpszString, UINT nCount, LPINT lpDxWidths) {
    return ::ExtTextOut(m_hDC, (INT)x, (INT)y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}

int CDC::DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return ::DrawText(m_hDC, lpszString, (INT)nCount, lpRect, nFormat);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return DrawText(str, str.GetLength(), lpRect, nFormat);
}

// Measures with the font selected now, so select the font before asking.
CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const {
    return CSize(::GetTextExtent(m_hDC, lpszString, (INT)nCount));
}

CSize CDC::GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetrics(m_hDC, lpMetrics); }

int CDC::GetTextFace(int nCount, LPSTR lpszFacename) const { return ::GetTextFace(m_hDC, (INT)nCount, lpszFacename); }

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) { ::FillRect(m_hDC, lpRect, pBrush ? pBrush->m_hObject : 0); }
void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) { ::FrameRect(m_hDC, lpRect, pBrush ? pBrush->m_hObject : 0); }
void CDC::InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }
void CDC::DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }

// Draws with the selected pen and brush, while FillRect and FrameRect use only the brush they are
// given.
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, (INT)x1, (INT)y1, (INT)x2, (INT)y2); }

// lpRect is read at once and must not be null.
BOOL CDC::Rectangle(LPCRECT lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }

// Sets the point from which the next LineTo starts and answers the one before it. LineTo leaves
// out its end point and makes it the new position: from (0,0) to (5,0) draws x 0 to 4.
CPoint CDC::MoveTo(int x, int y) { return CPoint(::MoveTo(m_hDC, (INT)x, (INT)y)); }
CPoint CDC::MoveTo(POINT point) { return MoveTo(point.x, point.y); }
BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, (INT)x, (INT)y); }
BOOL CDC::LineTo(POINT point) { return LineTo(point.x, point.y); }
COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, (INT)x, (INT)y, crColor); }
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, (INT)x, (INT)y); }

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    return ::PatBlt(m_hDC, (INT)x, (INT)y, (INT)nWidth, (INT)nHeight, dwRop);
}

// A null source passes 0, which suits only raster operations that use no source.
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    return ::BitBlt(m_hDC, (INT)x, (INT)y, (INT)nWidth, (INT)nHeight, pSrcDC ? pSrcDC->m_hDC : 0, (INT)xSrc, (INT)ySrc,
                    dwRop);
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, (INT)x, (INT)y, hIcon); }
BOOL CDC::DrawIcon(POINT point, HICON hIcon) { return DrawIcon(point.x, point.y, hIcon); }

// ---------------------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps{}, m_hWnd(pWnd ? pWnd->m_hWnd : 0) {
    // If BeginPaint gives 0, Attach refuses it and the constructor throws. The CPaintDC destructor
    // then does not run, so there is no unmatched EndPaint, and the base destructor finds no
    // handle.
    if (!Attach(::BeginPaint(m_hWnd, &m_ps)))
        AfxThrowResourceException();
}

CPaintDC::~CPaintDC() {
    if (m_hDC) {
        ::EndPaint(m_hWnd, &m_ps);
        // Empties the object so that the base destructor does not delete a DC that EndPaint has
        // already given back.
        Detach();
    }
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : 0) {
    // m_hWnd is kept because ReleaseDC needs the same window the DC came from, 0 for the screen.
    if (!Attach(::GetDC(m_hWnd)))
        AfxThrowResourceException();
}

CClientDC::~CClientDC() {
    // Detach both supplies the handle and clears it, so the base destructor has nothing left to
    // delete.
    if (m_hDC)
        ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : 0) {
    // As in CClientDC, a 0 from the platform ends in the exception and nothing is left to release.
    if (!Attach(::GetWindowDC(m_hWnd)))
        AfxThrowResourceException();
}

CWindowDC::~CWindowDC() {
    if (m_hDC)
        ::ReleaseDC(m_hWnd, Detach());
}
