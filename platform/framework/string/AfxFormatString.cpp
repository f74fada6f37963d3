/*
 * Expands %1 and %2 in one pass over the format; the resource variants load the format first and
 * then share that pass.
 */
#include "platform/framework/string/AfxFormatString.h"

CString AfxFormatText(LPCSTR lpszFormat, LPCSTR lpsz1, LPCSTR lpsz2) {
    CString result;
    if (!lpszFormat)
        return result;
    for (const char* p = lpszFormat; *p; ++p) {
        // At a final '%', p[1] is the terminator, so the '%' is copied as it is. Inserted text is
        // not scanned again: "Save %1?" with "a%2" gives "Save a%2?".
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
            LPCSTR insert = p[1] == '1' ? lpsz1 : lpsz2;
            result += insert ? insert : "";
            ++p;
        } else {
            result += *p;
        }
    }
    return result;
}

void AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1) {
    CString format;
    format.LoadString(nIDS);
    rString = AfxFormatText(format, lpsz1);
}

void AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2) {
    CString format;
    format.LoadString(nIDS);
    rString = AfxFormatText(format, lpsz1, lpsz2);
}
