// The main dialog of bitmaplist: a text, a choice of mark and "&Add" make a
// new last line of the owner-drawn list, its mark drawn before its text.
#pragma once

#include "programs/bitmaplist/CBmpList.h"
#include "skeleton/dialogbased/CSkeletonDlg.h"

class CTestDlg : public CSkeletonDlg {
public:
    explicit CTestDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnAdd();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()

private:
    CEdit m_edit;
    int m_nMark; // 0: the check mark, 1: the X mark
    CString m_strItem;
    CBmpList m_bmpList;
};
