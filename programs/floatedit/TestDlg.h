// The main dialog of floatedit: two number fields and their sum.
#pragma once

#include "programs/floatedit/FloatEdit.h"
#include "skeleton/dialogbased/CSkeletonDlg.h"

class CTestDlg : public CSkeletonDlg {
public:
    explicit CTestDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnAdd();

    float m_sum;
    CFloatEdit m_edit1;
    CFloatEdit m_edit2;

    DECLARE_MESSAGE_MAP()

private:
    void RefuseNumber(CEdit* pField);
};
