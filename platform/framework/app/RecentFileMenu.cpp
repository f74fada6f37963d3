// The recent-file list in the File menu: before the menu opens, the place
// of the first recent-file command shows the names (ids ID_FILE_MRU_FILE1
// and up), or its greyed placeholder while the list is empty; choosing a
// name opens it, and a name that no longer opens leaves the list.
#include "platform/framework/afxres.h"
#include "platform/framework/app/CWinApp.h"
#include "platform/framework/cmdtarget/CCmdUI.h"
#include "platform/framework/file/AfxPathNames.h"
#include "platform/framework/menu/CMenu.h"

#include <cstdio>

namespace {

// Long names are shown with their directories shortened.
constexpr int kMaxShownPath = 40;

// "&1 name": the number is the item's mnemonic, and a '&' of the name is doubled
// so that it is shown instead of marking one.
CString menuText(UINT nIndex, const CString& path) {
    CString shown = path;
    if (shown.GetLength() > kMaxShownPath) {
        const CString title = AfxGetFileTitle(path);
        const int firstSlash = path.Mid(1).Find('/');
        const CString head = firstSlash >= 0 ? path.Left(firstSlash + 2) : CString();
        shown = head.GetLength() + 4 + title.GetLength() <= kMaxShownPath ? head + ".../" + title : title;
    }
    char number[8];
    std::snprintf(number, sizeof(number), "&%u ", (unsigned)(nIndex + 1));
    CString text = number;
    for (int i = 0; i < shown.GetLength(); ++i) {
        if (shown[i] == '&')
            text += '&';
        text += shown[i];
    }
    return text;
}

} // namespace

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    // The names the list will keep at exit: those before the first empty one.
    UINT nNames = 0;
    while (nNames < m_nMaxMRU && !m_strRecentFiles[nNames].IsEmpty())
        ++nNames;
    CMenu* pMenu = pCmdUI->m_pMenu;
    if (!pMenu) {
        pCmdUI->Enable(nNames > 0);
        return;
    }
    if (m_strRecentFilePlaceholder.IsEmpty())
        pMenu->GetMenuString(pCmdUI->m_nIndex, m_strRecentFilePlaceholder, MF_BYPOSITION);
    // The items the last update put here go, then the names come in their place.
    while (pCmdUI->m_nIndex < pMenu->GetMenuItemCount()) {
        const UINT nID = pMenu->GetMenuItemID((int)pCmdUI->m_nIndex);
        if (nID < ID_FILE_MRU_FILE1 || nID >= ID_FILE_MRU_FILE1 + maxRecentFiles)
            break;
        pMenu->DeleteMenu(pCmdUI->m_nIndex, MF_BYPOSITION);
    }
    if (nNames == 0) {
        pMenu->InsertMenu(pCmdUI->m_nIndex, MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1,
                          m_strRecentFilePlaceholder);
    } else {
        for (UINT i = 0; i < nNames; ++i)
            pMenu->InsertMenu(pCmdUI->m_nIndex + i, MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FILE1 + i,
                              menuText(i, m_strRecentFiles[i]));
        pCmdUI->m_nIndex += nNames - 1;
    }
    pCmdUI->m_nIndexMax = pMenu->GetMenuItemCount();
    // The items are as they should be: nothing is to be enabled for them.
    pCmdUI->m_bEnableChanged = TRUE;
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    const UINT nIndex = nID - ID_FILE_MRU_FILE1;
    if (nIndex >= m_nMaxMRU || m_strRecentFiles[nIndex].IsEmpty())
        return FALSE;
    const CString path = m_strRecentFiles[nIndex];
    if (!OpenDocumentFile(path)) {
        // Opening told the user why; the name is no use any more. It may
        // have moved in the list meanwhile.
        for (UINT i = 0; i < m_nMaxMRU; ++i) {
            if (m_strRecentFiles[i] == path) {
                RemoveFromRecentFileList(i);
                break;
            }
        }
    }
    return TRUE;
}
