// File New's choice of document type: the framework's dialog that lists
// the File New names of the templates offered and answers the one picked.
#pragma once

#include "platform/framework/dialog/CDialog.h"

#include <vector>

class CDocTemplate;

class CNewTypeDlg : public CDialog {
public:
    explicit CNewTypeDlg(const std::vector<CDocTemplate*>& templates, CWnd* pParent = nullptr);

    // The template picked, once DoModal answered IDOK.
    CDocTemplate* m_pSelectedTemplate;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnListDoubleClick();

private:
    std::vector<CDocTemplate*> m_templates;

    DECLARE_MESSAGE_MAP()
};
