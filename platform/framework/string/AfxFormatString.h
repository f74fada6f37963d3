// Fills the %1 and %2 of a string resource with texts, as the framework's
// prompts need.
#pragma once

#include "platform/framework/string/CString.h"

void AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1);
void AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2);
// The same on a text instead of a string resource.
CString AfxFormatText(LPCSTR lpszFormat, LPCSTR lpsz1, LPCSTR lpsz2 = nullptr);
