#include "programs/dyndialog/DynamicDialog.h"

#include "programs/dyndialog/SubDialogItem.h"

#include <optional>

IMPLEMENT_DYNAMIC(CDynamicDialog, CDialog)

namespace {

// A hidden control keeps the first 254 characters of its text: the text is
// read into 255 places of a 256-character buffer, one of them the
// terminator's. Longer texts have always come back cut so.
constexpr int kSavedTextBuffer = 256;
constexpr int kSavedTextLimit = 255;

constexpr UINT kHideFlags = SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
constexpr UINT kShowFlags = SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;

// The whole template, or nothing when it is missing or any of its fields
// runs past the resource.
std::optional<user::DialogTemplate> loadTemplate(UINT nIDTemplate) {
    const HINSTANCE hInst = AfxGetResourceHandle();
    const HRSRC hResource = ::FindResource(hInst, MAKEINTRESOURCE(nIDTemplate), RT_DIALOG);
    if (!hResource)
        return std::nullopt;
    const HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
    if (!hTemplate)
        return std::nullopt;
    std::optional<user::DialogTemplate> result;
    if (const void* pBytes = ::LockResource(hTemplate)) {
        result = user::parseDialogTemplate(static_cast<const uint8_t*>(pBytes), ::SizeofResource(hInst, hResource));
        ::UnlockResource(hTemplate);
    }
    ::FreeResource(hTemplate);
    return result;
}

} // namespace

CDynamicDialog::CDynamicDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

CDynamicDialog::~CDynamicDialog() {
    POSITION pos = m_mapSubDialogs.GetStartPosition();
    while (pos) {
        CString strName;
        CObject* pSubDialog = nullptr;
        m_mapSubDialogs.GetNextAssoc(pos, strName, pSubDialog);
        delete pSubDialog;
    }
    m_mapSubDialogs.RemoveAll();
}

void CDynamicDialog::SetReservedID(UINT nID) { m_nReservedID = nID; }

void CDynamicDialog::AddSubDialog(const CString& strName, UINT nIDTemplate) {
    auto* pSubDialog = new CSubDialog(strName, nIDTemplate);
    CObject*& rValue = m_mapSubDialogs[strName];
    if (auto* pEarlier = static_cast<CSubDialog*>(rValue)) {
        if (pEarlier == m_pCurrent)
            m_pCurrent = nullptr;
        DestroyControls(pEarlier);
        delete pEarlier;
    }
    rValue = pSubDialog;
}

void CDynamicDialog::SelectSubDialog(const CString& strName) {
    CObject* pFound = nullptr;
    if (!m_mapSubDialogs.Lookup(strName, pFound) || !pFound)
        return;
    auto* pSubDialog = static_cast<CSubDialog*>(pFound);
    if (pSubDialog == m_pCurrent)
        return;
    if (m_pCurrent)
        ShowSubDialog(m_pCurrent, FALSE);
    m_pCurrent = pSubDialog;
    ShowSubDialog(pSubDialog, TRUE);
}

void CDynamicDialog::ShowSubDialog(CSubDialog* pSubDialog, BOOL bShow) {
    if (!pSubDialog->m_bCreated)
        CreateSubDialog(pSubDialog);
    HDWP hdwp = ::BeginDeferWindowPos((INT)pSubDialog->m_nItems);
    for (POSITION pos = pSubDialog->m_items.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CSubDialogItem*>(pSubDialog->m_items.GetNext(pos));
        if (bShow) {
            ::SetWindowText(pItem->m_hWnd, pItem->m_strText);
            hdwp = ::DeferWindowPos(hdwp, pItem->m_hWnd, 0, 0, 0, 0, 0, kShowFlags);
        } else {
            hdwp = ::DeferWindowPos(hdwp, pItem->m_hWnd, 0, 0, 0, 0, 0, kHideFlags);
            char szText[kSavedTextBuffer] = {};
            ::GetWindowText(pItem->m_hWnd, szText, kSavedTextLimit);
            ::SetWindowText(pItem->m_hWnd, "");
            pItem->m_strText = szText;
        }
    }
    ::EndDeferWindowPos(hdwp);
}

void CDynamicDialog::CreateSubDialog(CSubDialog* pSubDialog) {
    // Read once per run: a template that is missing or not whole gives no
    // controls, and its initialisation data is not run on the host's.
    pSubDialog->m_bCreated = TRUE;
    const std::optional<user::DialogTemplate> dialogTemplate = loadTemplate(pSubDialog->m_nIDTemplate);
    if (!dialogTemplate)
        return;
    pSubDialog->m_nItems = (UINT)dialogTemplate->items.size();

    // The subdialog's own font is not used: positions are in the host's dialog units.
    CPoint origin(0, 0);
    if (CWnd* pReserved = GetDlgItem((int)m_nReservedID)) {
        CRect rect;
        pReserved->GetWindowRect(&rect);
        ScreenToClient(&rect);
        origin = rect.TopLeft();
    }
    for (const user::DialogItemTemplate& item : dialogTemplate->items) {
        // Mapped as a rectangle, the width and the height become pixels in
        // its right and bottom; only the corner moves to the area.
        CRect rect(item.x, item.y, item.cx, item.cy);
        MapDialogRect(&rect);
        const HWND hWnd = ::CreateWindow(item.className.c_str(), item.text.c_str(), item.style, origin.x + rect.left,
                                         origin.y + rect.top, rect.right, rect.bottom, m_hWnd, (HMENU)item.id,
                                         AfxGetInstanceHandle(), nullptr);
        // A control that could not be made has no record, so that hiding and
        // showing never name a window that is not there.
        if (!hWnd)
            continue;
        auto* pItem = new CSubDialogItem;
        pItem->m_hWnd = hWnd;
        pItem->m_strText = item.text.c_str();
        pSubDialog->m_items.AddTail(pItem);
    }
    InitSubDialog(pSubDialog);
}

BOOL CDynamicDialog::InitSubDialog(CSubDialog* pSubDialog) {
    return ExecuteDlgInit(MAKEINTRESOURCE(pSubDialog->m_nIDTemplate));
}

void CDynamicDialog::PostNcDestroy() {
    POSITION pos = m_mapSubDialogs.GetStartPosition();
    while (pos) {
        CString strName;
        CObject* pSubDialog = nullptr;
        m_mapSubDialogs.GetNextAssoc(pos, strName, pSubDialog);
        if (pSubDialog)
            static_cast<CSubDialog*>(pSubDialog)->ForgetControls();
    }
    m_pCurrent = nullptr;
    CDialog::PostNcDestroy();
}

void CDynamicDialog::DestroyControls(CSubDialog* pSubDialog) {
    for (POSITION pos = pSubDialog->m_items.GetHeadPosition(); pos;) {
        const HWND hWnd = static_cast<CSubDialogItem*>(pSubDialog->m_items.GetNext(pos))->m_hWnd;
        if (m_hWnd && ::IsWindow(hWnd) && ::GetParent(hWnd) == m_hWnd)
            ::DestroyWindow(hWnd);
    }
}
