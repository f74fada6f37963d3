// The dynamic-dialog test: a list of the subdialogs' names beside the area
// they are shown in; selecting a name shows that subdialog there.
#pragma once

#include "programs/dyndialog/DynamicDialog.h"

class CTestDlg : public CDynamicDialog {
public:
    CTestDlg(CWnd* pParentWnd = nullptr);

protected:
    // The names of the subdialogs, bound to the host's own list (the
    // subdialogs' controls repeat its id).
    CListBox m_list;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSelchangeList();

    DECLARE_MESSAGE_MAP()
};
