// An edit field for an unsigned decimal number: it takes typed digits, one
// decimal point and the control codes (Backspace, the clipboard's keys),
// and refuses every other typed character with a beep. Text that arrives
// otherwise (pasted, or set by the program) is not filtered.
#pragma once

#include "platform/framework/afxwin.h"

class CFloatEdit : public CEdit {
public:
    CFloatEdit() = default;

    // The field's leading decimal number, 0 for a field without one; a
    // number beyond a float's range gives an infinity.
    float GetValue() const;
    operator float() const { return GetValue(); }

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};
