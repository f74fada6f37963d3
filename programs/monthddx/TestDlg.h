// The main dialog of monthddx: two month fields, one of them held to the
// first quarter.
#pragma once

#include "skeleton/dialogbased/CSkeletonDlg.h"

class CTestDlg : public CSkeletonDlg {
public:
    explicit CTestDlg(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // 0 until the first save: no month yet.
    int m_nAnyMonth;
    int m_nQ1Month;

    DECLARE_MESSAGE_MAP()
};
