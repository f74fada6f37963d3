// Reading a string resource of one module into a string.
#pragma once

#include "platform/framework/string/CString.h"

// TRUE with the text of string nID of module hInst in rString; FALSE, and
// rString empty, when the module has no such string or it is empty.
BOOL afxLoadString(HINSTANCE hInst, UINT nID, CString& rString);
