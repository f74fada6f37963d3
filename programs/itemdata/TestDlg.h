// The main dialog of itemdata: a sorted list whose lines each carry a
// linked text in their item data, shown again with the line's own text
// when the line is selected. The dialog owns the linked texts.
#pragma once

#include "skeleton/dialogbased/CSkeletonDlg.h"

class CTestDlg : public CSkeletonDlg {
public:
    explicit CTestDlg(CWnd* pParent = nullptr);

    void OnAdd();
    void OnSelchangeList();
    void OnDestroy();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()

private:
    CListBox m_list;
    CString m_strLinkedText;
    CString m_strItemText;
};
