// A dialog made from a dialog template, modal (DoModal) or modeless (Create).
//
// The dialog's window is attached to the object while it is being created,
// so the object's message map sees the dialog's messages from the first one;
// WM_INITDIALOG reaches OnInitDialog, which runs the first data exchange.
// OK saves and validates the data and ends the dialog with IDOK; Cancel,
// Escape and Close end it with IDCANCEL.
#pragma once

#include "platform/framework/window/CWnd.h"

#include <functional>

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    // For a modeless dialog made with Create or CreateIndirect.
    CDialog();
    CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modeless creation, owned by the parent or else by the main window;
    // FALSE when the template is missing or the window was
    // not made. A failed creation ends with PostNcDestroy, as a window's last
    // message does, so that a dialog that deletes itself there is gone then
    // and must not be touched. A dialog that has its window already answers
    // FALSE and is left as it is.
    BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const void* lpDialogTemplate, CWnd* pParentWnd = nullptr);

    // A modal dialog from a template in a global memory block (the caller keeps the block).
    BOOL InitModalIndirect(HGLOBAL hDialogTemplate);
    // Runs the dialog modally over its owner (the parent, else the main
    // window) and answers the value given to EndDialog; -1 when the dialog
    // could not be made.
    virtual int DoModal();

    void EndDialog(int nResult);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;

    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The dialog's own map first; a command it leaves goes on to the
    // application (ID_HELP of the dialog-based programs).
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo = nullptr) override;

    virtual void OnOK();
    virtual void OnCancel();

protected:
    LPCSTR m_lpDialogTemplate;
    HGLOBAL m_hDialogTemplate;
    CWnd* m_pParentWnd;

    // Around a modal run by DoModal or a derived class's own modal call: the
    // window that will own the dialog (0 for none), and after the run the
    // owner enabled and active again.
    HWND PreModal();
    void PostModal(HWND hWndOwner);
    // One modal run between them: `run` gets the owner and makes the dialog,
    // this object is attached to the dialog's window while it is up, and the
    // owner gets its input back however the run ends, also by an exception.
    int RunModal(const std::function<int(HWND hWndOwner)>& run);

    DECLARE_MESSAGE_MAP()

private:
    bool m_bModal = false;
};

// The framework's dialog procedure: it gives WM_INITDIALOG to the object's
// OnInitDialog; everything else reaches the object through AfxWndProc.
BOOL AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
