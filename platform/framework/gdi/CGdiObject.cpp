/*
 * Ties pens, brushes, fonts, bitmaps, palettes and regions to their platform handles and keeps the
 * maps that lead from a handle back to its object. Creation calls pass the platform's new handle
 * to Attach, which stores it and registers the object; DeleteObject, also run by the destructor,
 * takes it out through Detach and frees it. The Create and Load calls report failure as FALSE,
 * while the constructors that create at once throw. The maps are shared by all these classes and
 * by CDC, through afxGdiMaps.
 */
#include "platform/framework/gdi/CGdiObject.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/exceptions/CResourceException.h"
#include "platform/framework/gdi/CDC.h"
#include "platform/framework/gdi/GdiMaps.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

AfxGdiMaps& afxGdiMaps() {
    // Made at the first call, so a graphics object built during static initialisation finds the
    // maps ready.
    static AfxGdiMaps maps;
    return maps;
}

// The DC map is reset by itself; the object maps are of different types, hence the generic lambda.
void AfxGdiMaps::Reset() {
    dcs.Reset();
    ForEachObjectMap([](auto& map) { map.Reset(); });
}

// Every graphics object has its permanent entry in the common map, and in
// its own class's map too, so that each FromHandle finds the real object.
template <class T, class Map> static void registerPermanent(Map& typed, HGDIOBJ hObject, T* object) {
    afxGdiMaps().objects.SetPermanent(hObject, object);
    typed.SetPermanent(hObject, object);
}

// Goes through the object maps instead of asking for the class again. When the destructor leads
// here the derived part is gone and the object is a plain CGdiObject, so a cast to CPen would fail
// and leave a stale entry in the pen map.
static void forgetPermanent(HGDIOBJ hObject, const CGdiObject* object) {
    afxGdiMaps().ForEachObjectMap([&](auto& map) { map.RemovePermanentOf(hObject, object); });
}

CGdiObject::CGdiObject() : m_hObject(0) {}

// The wrapper owns its handle. Call Detach first if the platform object must live on.
CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) { return afxGdiMaps().objects.FromHandle(hObject); }

// Pointers to temporary objects, as FromHandle may give, are invalid after this.
void CGdiObject::DeleteTempMap() {
    afxGdiMaps().ForEachObjectMap([](auto& map) { map.DeleteTemp(); });
}

// A null handle is refused, which is how a failed creation becomes FALSE. An object already
// holding a handle keeps it and refuses the new one.
BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (!hObject || m_hObject)
        return FALSE;
    m_hObject = hObject;
    AfxGdiMaps& maps = afxGdiMaps();
    // The real class picks the map, so a class derived from CPen is registered as a pen. This also
    // works from the CPen and CBrush constructors, because in their bodies the object already has
    // that type. A plain CGdiObject matches no cast and goes into the common map alone.
    if (auto* pen = dynamic_cast<CPen*>(this))
        registerPermanent(maps.pens, hObject, pen);
    else if (auto* brush = dynamic_cast<CBrush*>(this))
        registerPermanent(maps.brushes, hObject, brush);
    else if (auto* font = dynamic_cast<CFont*>(this))
        registerPermanent(maps.fonts, hObject, font);
    else if (auto* bitmap = dynamic_cast<CBitmap*>(this))
        registerPermanent(maps.bitmaps, hObject, bitmap);
    else if (auto* palette = dynamic_cast<CPalette*>(this))
        registerPermanent(maps.palettes, hObject, palette);
    else if (auto* region = dynamic_cast<CRgn*>(this))
        registerPermanent(maps.regions, hObject, region);
    else
        maps.objects.SetPermanent(hObject, this);
    return TRUE;
}

// Passes ownership to the caller, or answers 0 when empty. The entries are removed while the
// handle is still known, since it is their key.
HGDIOBJ CGdiObject::Detach() {
    const HGDIOBJ hObject = m_hObject;
    if (hObject)
        forgetPermanent(hObject, this);
    m_hObject = 0;
    return hObject;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject)
        return FALSE;
    // The maps forget the handle before the platform frees it, so a later object given the same
    // handle value cannot be mistaken for this one.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObject(m_hObject, (INT)nCount, lpObject); }

// The stock object is registered like a created one; an index without a stock object gives 0 and
// so FALSE.
BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject((INT)nIndex)); }

BOOL CGdiObject::UnrealizeObject() { return ::UnrealizeObject(m_hObject); }

// ---------------------------------------------------------------------------

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
    // When this throws, the base destructor still runs, finds no handle and does nothing. Code
    // that wants a result instead of an exception uses an empty pen and CreatePen.
    if (!CreatePen(nPenStyle, nWidth, crColor))
        AfxThrowResourceException();
}

CPen* CPen::FromHandle(HPEN hPen) { return afxGdiMaps().pens.FromHandle(hPen); }

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    return Attach(::CreatePen((INT)nPenStyle, (INT)nWidth, crColor));
}

BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen) { return Attach(::CreatePenIndirect(lpLogPen)); }

CBrush::CBrush(COLORREF crColor) {
    if (!CreateSolidBrush(crColor))
        AfxThrowResourceException();
}

CBrush::CBrush(int nIndex, COLORREF crColor) {
    if (!CreateHatchBrush(nIndex, crColor))
        AfxThrowResourceException();
}

CBrush::CBrush(CBitmap* pBitmap) {
    // A null bitmap ends in the exception too, since CreatePatternBrush answers FALSE for it.
    if (!CreatePatternBrush(pBitmap))
        AfxThrowResourceException();
}

CBrush* CBrush::FromHandle(HBRUSH hBrush) { return afxGdiMaps().brushes.FromHandle(hBrush); }

BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) { return Attach(::CreateHatchBrush((INT)nIndex, crColor)); }

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
    return pBitmap ? Attach(::CreatePatternBrush(pBitmap->m_hObject)) : FALSE;
}

BOOL CBrush::CreateBrushIndirect(LPLOGBRUSH lpLogBrush) { return Attach(::CreateBrushIndirect(lpLogBrush)); }

CFont* CFont::FromHandle(HFONT hFont) { return afxGdiMaps().fonts.FromHandle(hFont); }

// Success does not mean that the named face exists: the platform picks the closest real font when
// this one is selected into a DC.
BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) { return Attach(::CreateFontIndirect(lpLogFont)); }

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename) {
    return Attach(::CreateFont((INT)nHeight, (INT)nWidth, (INT)nEscapement, (INT)nOrientation, (INT)nWeight, bItalic,
                               bUnderline, cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality,
                               nPitchAndFamily, lpszFacename));
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap) { return afxGdiMaps().bitmaps.FromHandle(hBitmap); }

BOOL CBitmap::LoadBitmap(LPCSTR lpszResourceName) {
    // Finds the module that holds the bitmap first; when there is none, nothing is loaded and the
    // answer is FALSE.
    const HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    return hInst ? Attach(::LoadBitmap(hInst, lpszResourceName)) : FALSE;
}

// The number is put in the form of a resource name, so both overloads share one search.
BOOL CBitmap::LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits) {
    return Attach(::CreateBitmap((INT)nWidth, (INT)nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateBitmapIndirect(LPBITMAP lpBitmap) { return Attach(::CreateBitmapIndirect(lpBitmap)); }

// The bitmap takes the colour format of what pDC draws on. A new memory DC still holds its
// monochrome bitmap and would give a monochrome one, so pass the window's DC for colour.
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    return pDC ? Attach(::CreateCompatibleBitmap(pDC->m_hDC, (INT)nWidth, (INT)nHeight)) : FALSE;
}

// Answers the number of bytes copied, 0 on failure.
DWORD CBitmap::SetBitmapBits(DWORD dwCount, const void* lpBits) {
    return (DWORD)::SetBitmapBits(m_hObject, dwCount, lpBits);
}

DWORD CBitmap::GetBitmapBits(DWORD dwCount, LPVOID lpBits) const {
    return (DWORD)::GetBitmapBits(m_hObject, (LONG)dwCount, lpBits);
}

CPalette* CPalette::FromHandle(HPALETTE hPalette) { return afxGdiMaps().palettes.FromHandle(hPalette); }

BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette) { return Attach(::CreatePalette(lpLogPalette)); }

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const {
    return ::GetPaletteEntries(m_hObject, nStartIndex, nNumEntries, lpPaletteColors);
}

// Changes the palette object only; a DC using it shows the new colours after the palette is
// realised again.
UINT CPalette::SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) {
    return ::SetPaletteEntries(m_hObject, nStartIndex, nNumEntries, lpPaletteColors);
}

UINT CPalette::GetNearestPaletteIndex(COLORREF crColor) const { return ::GetNearestPaletteIndex(m_hObject, crColor); }

CRgn* CRgn::FromHandle(HRGN hRgn) { return afxGdiMaps().regions.FromHandle(hRgn); }

// The right and bottom edges lie outside: for (0, 0, 10, 10), PtInRegion is true at (9, 9) and
// false at (10, 10).
BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
    return Attach(::CreateRectRgn((INT)x1, (INT)y1, (INT)x2, (INT)y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }

// The result replaces this region's shape, so this object must already hold a region, if only an
// empty one from CreateRectRgn(0, 0, 0, 0). A null operand is passed as 0, which fits the copy
// mode, where the second region is not used.
int CRgn::CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode) {
    return ::CombineRgn(m_hObject, pRgn1 ? pRgn1->m_hObject : 0, pRgn2 ? pRgn2->m_hObject : 0, (INT)nCombineMode);
}

// Moves the region by the given distances, not to a position; two calls with (5, 0) shift it by
// 10.
int CRgn::OffsetRgn(int x, int y) { return ::OffsetRgn(m_hObject, (INT)x, (INT)y); }

BOOL CRgn::PtInRegion(int x, int y) const { return ::PtInRegion(m_hObject, (INT)x, (INT)y); }
