// The main dialog of dialogapp: the skeleton's main dialog and nothing more.
#pragma once

#include "skeleton/dialogbased/CSkeletonDlg.h"

class CTestDlg : public CSkeletonDlg {
public:
    explicit CTestDlg(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
