// The document of ctlhelp: the skeleton's empty document, which keeps Help >
// About enabled. It holds no data, so it reads nothing from the files it
// opens and writes nothing into the files it saves.
#pragma once

#include "platform/framework/afxwin.h"

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    void OnUpdateAppAbout(CCmdUI* pCmdUI);

protected:
    CTestDoc() = default;

    DECLARE_MESSAGE_MAP()
};
