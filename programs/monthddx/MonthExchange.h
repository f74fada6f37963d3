// Dialog data exchange of months, in the manner of the framework's own
// routines: a month's three-letter abbreviation in an edit control and its
// number 1 to 12, and a check that the month lies in a quarter.
#pragma once

#include "platform/framework/afxwin.h"

// Saving reads the whole text, case aside, as "JAN" to "DEC" and stores
// the month's number; any other text (blanks, full names, numbers) brings
// the month message, gives the edit the focus with its text selected and
// ends the exchange, value unchanged. Loading shows the abbreviation of a
// value 1 to 12 and leaves the text of any other value as it is.
void DDX_Month(CDataExchange* pDX, int nIDC, int& value);

// Saving only, right after the DDX_Month of the same value: a month outside
// quarter nQuarter (1 to 4) brings the quarter message and ends the
// exchange; the focus stays where it is.
void DDV_Quarter(CDataExchange* pDX, int value, int nQuarter);

// Whether month (1 to 12) lies in quarter (1 to 4); no month lies in a
// quarter outside that range, and nothing else is a month.
bool MonthInQuarter(int month, int quarter);
