// The framework's dialog data exchange (DDX_) and validation (DDV_) routines.
//
// Each exchange routine copies between a control of the dialog and a member
// variable, in the direction of the exchange. Numbers are the platform's:
// int and UINT are 16 bits wide, long and DWORD 32, so a text that does not
// fit the variable's width is refused with the framework's prompt like any
// other text that is not a number. Validation routines run only when saving.
#pragma once

#include "platform/framework/string/CString.h"
#include "platform/os/types.h"

class CDataExchange;
class CWnd;

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// value is the index of the checked button of the group that starts at nIDC, or -1.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Subclasses the control into rControl the first time.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
// When loading it limits the edit control to nChars characters.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
