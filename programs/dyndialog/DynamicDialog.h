// A dialog that merges the controls of other dialog templates, its
// subdialogs, into an area of its own and swaps them on request.
//
// A subdialog is registered by name and template before the dialog runs. Its
// controls are made as children of this dialog the first time it is
// selected, placed from the top-left corner of the host's control that marks
// the area, and its dialog-initialisation data then runs; afterwards the
// controls of a subdialog are only hidden and shown together, and the texts
// typed into them are kept while they are hidden.
#pragma once

#include "platform/framework/afxwin.h"
#include "programs/dyndialog/SubDialog.h"

class CDynamicDialog : public CDialog {
    DECLARE_DYNAMIC(CDynamicDialog)
public:
    CDynamicDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Deletes the subdialog records; their controls go with the dialog's window.
    ~CDynamicDialog() override;

    // The id of the host's control whose corner places the subdialogs; when
    // no control has it, they are placed from the client area's corner.
    void SetReservedID(UINT nID);
    // Registering a name again replaces its record.
    void AddSubDialog(const CString& strName, UINT nIDTemplate);
    // Hides the subdialog shown and shows the one of the name (case counts);
    // a name that was never registered changes nothing.
    void SelectSubDialog(const CString& strName);

protected:
    void ShowSubDialog(CSubDialog* pSubDialog, BOOL bShow);
    void CreateSubDialog(CSubDialog* pSubDialog);
    // Runs the subdialog's dialog-initialisation data on this dialog, right
    // after its controls are made; TRUE when the template has none.
    virtual BOOL InitSubDialog(CSubDialog* pSubDialog);

    // The controls went with the window: the records forget them, so that a
    // second run of the same object makes them again.
    void PostNcDestroy() override;

    // Name -> CSubDialog; the dialog owns the records.
    CMapStringToOb m_mapSubDialogs{10};
    UINT m_nReservedID = 0;
    CSubDialog* m_pCurrent = nullptr;

private:
    void DestroyControls(CSubDialog* pSubDialog);
};
