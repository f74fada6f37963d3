/*
 * Holds the button and pane tables of the main frame's bars and builds both bars from them, each
 * window being created before it is filled.
 */
#include "skeleton/docview/SkeletonBars.h"

namespace skeleton {

// Separators take no image from the bitmap, so ID_APP_ABOUT, the tenth entry, uses the eighth
// image.
const UINT buttons[10] = {
    ID_FILE_NEW,  ID_FILE_OPEN,  ID_FILE_SAVE, ID_SEPARATOR,  ID_EDIT_CUT,
    ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT,
};

const UINT indicators[4] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

BOOL CreateBars(CFrameWnd* pFrame, CToolBar& toolBar, CStatusBar& statusBar, UINT nIDBitmap) {
    return toolBar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_BOTTOM, AFX_IDW_TOOLBAR) &&
           toolBar.LoadBitmap(nIDBitmap) && toolBar.SetButtons(buttons, (int)std::size(buttons)) &&
           statusBar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM | CBRS_BORDER_TOP, AFX_IDW_STATUS_BAR) &&
           statusBar.SetIndicators(indicators, (int)std::size(indicators));
}

} // namespace skeleton
