// The document of statusfont: the skeleton's empty document. It holds no data,
// so it reads nothing from the files it opens and writes nothing into the
// files it saves.
#pragma once

#include "platform/framework/afxwin.h"

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
protected:
    CTestDoc() = default;
};
