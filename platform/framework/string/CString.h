// The framework's text string: characters of code page 1252, always
// terminated, with an int length.
//
// The members are those of the platform's string class of its 16-bit era.
// Out-of-range positions and counts are clamped instead of reading past the
// text, so Mid(100) of a short string is empty rather than undefined.
#pragma once

#include "platform/os/types.h"

#include <string>

class CString {
public:
    CString();
    CString(const CString& stringSrc);
    CString(char ch, int nRepeat = 1);
    CString(LPCSTR psz);
    CString(LPCSTR pch, int nLength);
    ~CString();

    int GetLength() const { return (int)m_text.size(); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty();

    // Reading or writing at a position outside the text does nothing (GetAt answers 0).
    char GetAt(int nIndex) const;
    char operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, char ch);
    operator LPCSTR() const { return m_text.c_str(); }

    const CString& operator=(const CString& stringSrc);
    const CString& operator=(char ch);
    const CString& operator=(LPCSTR psz);

    const CString& operator+=(const CString& string);
    const CString& operator+=(char ch);
    const CString& operator+=(LPCSTR psz);

    friend CString operator+(const CString& string1, const CString& string2);
    friend CString operator+(const CString& string, char ch);
    friend CString operator+(char ch, const CString& string);
    friend CString operator+(const CString& string, LPCSTR psz);
    friend CString operator+(LPCSTR psz, const CString& string);

    // Byte-wise comparison; <0, 0 or >0.
    int Compare(LPCSTR psz) const;
    int CompareNoCase(LPCSTR psz) const;
    // The platform's collation order (lstrcmp).
    int Collate(LPCSTR psz) const;

    CString Mid(int nFirst, int nCount) const;
    CString Mid(int nFirst) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCSTR pszCharSet) const;
    CString SpanExcluding(LPCSTR pszCharSet) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    // Positions from 0, or -1 when not found.
    int Find(char ch) const;
    int Find(LPCSTR pszSub) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCSTR pszCharSet) const;

    // A writable buffer of at least nMinBufLength characters plus the
    // terminator; ReleaseBuffer ends the writing and sets the length (-1:
    // up to the first terminator).
    LPSTR GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);
    LPSTR GetBufferSetLength(int nNewLength);

    // Loads a string resource (the program's first, then the framework's);
    // FALSE and empty when there is none.
    BOOL LoadString(UINT nID);

private:
    std::string m_text;
};

BOOL operator==(const CString& s1, const CString& s2);
BOOL operator==(const CString& s1, LPCSTR s2);
BOOL operator==(LPCSTR s1, const CString& s2);
BOOL operator!=(const CString& s1, const CString& s2);
BOOL operator!=(const CString& s1, LPCSTR s2);
BOOL operator!=(LPCSTR s1, const CString& s2);
BOOL operator<(const CString& s1, const CString& s2);
BOOL operator<(const CString& s1, LPCSTR s2);
BOOL operator<(LPCSTR s1, const CString& s2);
BOOL operator>(const CString& s1, const CString& s2);
BOOL operator>(const CString& s1, LPCSTR s2);
BOOL operator>(LPCSTR s1, const CString& s2);
BOOL operator<=(const CString& s1, const CString& s2);
BOOL operator<=(const CString& s1, LPCSTR s2);
BOOL operator<=(LPCSTR s1, const CString& s2);
BOOL operator>=(const CString& s1, const CString& s2);
BOOL operator>=(const CString& s1, LPCSTR s2);
BOOL operator>=(LPCSTR s1, const CString& s2);
