// The framework's dialog data exchange (DDX_) and validation (DDV_) routines.
//
// Each exchange routine copies between a control of the dialog and a member
// variable, in the direction of the exchange; a validation routine runs only
// when saving, right after the exchange of the same variable, and a failure
// reports itself with the framework's message and ends the exchange
// (CDataExchange::Fail) on the control that exchange prepared.
//
// Numbers are the platform's: int and UINT are 16 bits wide, long and DWORD
// 32, BYTE 8. A number is read from at most the first 63 characters of the
// control's text: leading and trailing blanks are allowed, anything else,
// and a value that does not fit the variable, is refused with the
// framework's "Please enter a whole number." or, for float and double,
// "Please enter a number.". A float or double is written with 6 or 15
// significant digits in the run time's format (dialog/NumberText.h).
#pragma once

#include "platform/framework/string/CString.h"
#include "platform/os/types.h"

class CDataExchange;
class CWnd;

// The text of the control (any window: an edit, a static, a button).
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);

// The check state of a check box (0, 1, or 2 for a three-state box).
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked radio button of the group that starts at nIDC
// (the buttons up to the next control with WS_GROUP), -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

// List boxes: the text of the selected line (loading selects the first
// line that begins with value, or, for the Exact form, that equals it,
// case aside; no line or an empty value selects none), or its index (-1
// for none).
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
// Combo boxes, the same way; the text saved is the combo box's own (the
// selected line's for a drop-down list), and a value that no line matches
// is loaded into the field of a combo box that has one.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);

// The position of a scroll-bar control.
void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value);

// Subclasses the control into rControl at the first exchange; later
// exchanges leave it as it is.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Ranges, inclusive: "Please enter a whole number from %1 to %2." or, for
// float and double, "Please enter a number from %1 to %2.".
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
// At most nChars characters ("Please enter at most %1 characters."); when
// loading, the edit control just exchanged is limited to nChars.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
