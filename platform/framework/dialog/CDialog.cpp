#include "platform/framework/dialog/CDialog.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/app/CWinApp.h"
#include "platform/framework/window/CreationHook.h"
#include "platform/framework/window/WndProcExceptions.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

BOOL AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* pDlg = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    if (!pDlg)
        return TRUE;
    // The dialog procedure is called from inside the dialog manager:
    // exceptions stop here, as in the framework's window procedure.
    const MSG msg{hWnd, message, wParam, lParam, 0, {0, 0}};
    return (BOOL)afxCallReportingExceptions(
        msg, [&] { return (LRESULT)pDlg->OnInitDialog(); }, [](LRESULT) { return (LRESULT)TRUE; });
}

// A modeless dialog without a parent is owned by the main window, so that it
// stays above the main window and goes with it; never by itself.
static HWND modelessOwner(const CDialog* pDlg, CWnd* pParentWnd) {
    if (pParentWnd)
        return pParentWnd->m_hWnd;
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd && pMainWnd != pDlg ? pMainWnd->m_hWnd : 0;
}

CDialog::CDialog() : m_lpDialogTemplate(nullptr), m_hDialogTemplate(0), m_pParentWnd(nullptr) {}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpDialogTemplate(lpszTemplateName), m_hDialogTemplate(0), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpDialogTemplate(MAKEINTRESOURCE(nIDTemplate)), m_hDialogTemplate(0), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpDialogTemplate = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    if (m_hWnd)
        return FALSE;
    const HINSTANCE hInst = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
    if (!hInst) {
        PostNcDestroy();
        return FALSE;
    }
    AfxCreationHookScope hook(this);
    const HWND hWnd = ::CreateDialogParam(hInst, lpszTemplateName, modelessOwner(this, pParentWnd), AfxDlgProc, 0);
    // A window that was made and then destroyed gave the object its last
    // message; one that was never made did not.
    if (!hook.Unhook())
        PostNcDestroy();
    return hWnd != 0;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) { return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd); }

BOOL CDialog::CreateIndirect(const void* lpDialogTemplate, CWnd* pParentWnd) {
    if (!lpDialogTemplate || m_hWnd)
        return FALSE;
    m_pParentWnd = pParentWnd;
    AfxCreationHookScope hook(this);
    const HWND hWnd = ::CreateDialogIndirectParam(AfxGetInstanceHandle(), lpDialogTemplate,
                                                  modelessOwner(this, pParentWnd), AfxDlgProc, 0);
    if (!hook.Unhook())
        PostNcDestroy();
    return hWnd != 0;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate) {
    m_hDialogTemplate = hDialogTemplate;
    m_lpDialogTemplate = nullptr;
    return hDialogTemplate != 0;
}

HWND CDialog::PreModal() {
    // The owner is the parent or the main window, at its top level, while it
    // still exists; never the dialog itself.
    CWnd* pOwner = CWnd::GetSafeOwner(m_pParentWnd);
    if (!pOwner || pOwner == this || (m_hWnd && pOwner->m_hWnd == m_hWnd))
        return 0;
    return pOwner->m_hWnd;
}

void CDialog::PostModal(HWND hWndOwner) {
    if (m_hWnd)
        Detach();
    if (!hWndOwner || !::IsWindow(hWndOwner))
        return;
    if (!::IsWindowEnabled(hWndOwner))
        ::EnableWindow(hWndOwner, TRUE);
    if (!::GetActiveWindow())
        ::SetActiveWindow(hWndOwner);
}

int CDialog::DoModal() {
    if (m_hWnd)
        return -1;
    HINSTANCE hInst = AfxGetInstanceHandle();
    if (m_lpDialogTemplate) {
        hInst = AfxFindResourceHandle(m_lpDialogTemplate, RT_DIALOG);
        if (!hInst)
            return -1;
    } else if (!m_hDialogTemplate) {
        return -1;
    }
    return RunModal([&](HWND hWndOwner) {
        return m_lpDialogTemplate ? ::DialogBoxParam(hInst, m_lpDialogTemplate, hWndOwner, AfxDlgProc, 0)
                                  : ::DialogBoxIndirectParam(hInst, m_hDialogTemplate, hWndOwner, AfxDlgProc, 0);
    });
}

int CDialog::RunModal(const std::function<int(HWND hWndOwner)>& run) {
    // After the hook is gone, the owner gets its input back.
    struct ModalScope {
        CDialog& dialog;
        HWND hWndOwner;
        ~ModalScope() {
            dialog.m_bModal = false;
            dialog.PostModal(hWndOwner);
        }
    } modal{*this, PreModal()};
    m_bModal = true;
    AfxCreationHookScope hook(this);
    return run(modal.hWndOwner);
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd)
        ::EndDialog(m_hWnd, (INT)nResult);
}

void CDialog::NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0); }

void CDialog::PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0); }

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl)
        ::SendMessage(m_hWnd, WM_NEXTDLGCTL, pWndCtrl->m_hWnd, 1L);
}

void CDialog::SetDefID(UINT nID) { ::SendMessage(m_hWnd, DM_SETDEFID, nID, 0); }

DWORD CDialog::GetDefID() const { return (DWORD)::SendMessage(m_hWnd, DM_GETDEFID, 0, 0); }

BOOL CDialog::OnInitDialog() {
    // The first data exchange fills the controls; a failure here leaves them as they are.
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    // A modeless dialog handles its own keyboard interface; a modal one's
    // loop in the dialog manager does that already.
    if (m_bModal || !m_hWnd || !pMsg)
        return FALSE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    return ::IsDialogMessage(m_hWnd, pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // System commands (0xF000 up) are never the application's.
    if ((nCode != CN_COMMAND && nCode != (int)CN_UPDATE_COMMAND_UI) || nID >= 0xF000)
        return FALSE;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
