// The common dialog that asks for a font.
//
// The dialog's window is attached to the object while it is up, as a
// CDialog's is, so a derived class's message map sees its messages; OK and
// Cancel are the common dialog's own, which checks the typed texts first.
#pragma once

#include "platform/framework/dialog/CDialog.h"
#include "platform/framework/string/CString.h"

class CDC;

class CFontDialog : public CDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    // With a LOGFONT the dialog starts at that font and, on OK, writes the
    // choice into that same LOGFONT; without one it uses m_lf. The flags
    // get CF_ENABLEHOOK and the framework's hook added, and
    // CF_INITTOLOGFONTSTRUCT with a LOGFONT. A printer's DC lists its fonts
    // as well (CF_PRINTERFONTS).
    explicit CFontDialog(LPLOGFONT lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);

    // IDOK when the user chose a font, else IDCANCEL (also when the dialog
    // could not be shown).
    int DoModal() override;

    // The choice, after IDOK.
    void GetCurrentFont(LPLOGFONT lplf) const;
    CString GetFaceName() const;
    CString GetStyleName() const;
    int GetSize() const; // tenths of a point
    COLORREF GetColor() const;
    int GetWeight() const;
    BOOL IsStrikeOut() const;
    BOOL IsUnderline() const;
    BOOL IsBold() const;
    BOOL IsItalic() const;

    CHOOSEFONT m_cf;
    LOGFONT m_lf;

protected:
    char m_szStyleName[LF_FACESIZE];

    void OnOK() override;
    void OnCancel() override;
};
