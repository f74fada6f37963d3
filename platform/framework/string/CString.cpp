/*
 * Implements the text string on top of a std::string, with int positions and counts clamped to the
 * text. Null pointers pass through orEmpty and count as empty text. Left, Right and the Span
 * methods all reduce to the two-argument Mid, and the comparison operators all reduce to Compare.
 * Direct writing goes through GetBuffer, which may lengthen the text, and must be followed by
 * ReleaseBuffer to set the real length. Resource loading first finds the module and then reads the
 * string from it.
 */
#include "platform/framework/string/CString.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/string/AfxLoadString.h"
#include "platform/os/windows.h"

#include <algorithm>
#include <cstring>

static const char* orEmpty(LPCSTR psz) { return psz ? psz : ""; }

CString::CString() = default;
CString::CString(const CString& stringSrc) = default;
// A negative repeat count gives an empty string.
CString::CString(char ch, int nRepeat) : m_text((size_t)std::max(nRepeat, 0), ch) {}
CString::CString(LPCSTR psz) : m_text(orEmpty(psz)) {}
// Copies exactly nLength characters, so the source needs no terminator and embedded zeros are
// kept. Mid and afxLoadString rely on this.
CString::CString(LPCSTR pch, int nLength) {
    if (pch && nLength > 0)
        m_text.assign(pch, (size_t)nLength);
}
CString::~CString() = default;

void CString::Empty() { m_text.clear(); }

char CString::GetAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetLength())
        return 0;
    return m_text[(size_t)nIndex];
}

void CString::SetAt(int nIndex, char ch) {
    if (nIndex >= 0 && nIndex < GetLength())
        m_text[(size_t)nIndex] = ch;
}

const CString& CString::operator=(const CString& stringSrc) {
    if (this != &stringSrc)
        m_text = stringSrc.m_text;
    return *this;
}

const CString& CString::operator=(char ch) {
    m_text.assign(1, ch);
    return *this;
}

const CString& CString::operator=(LPCSTR psz) {
    // The source may point into this string's own text.
    m_text = std::string(orEmpty(psz));
    return *this;
}

const CString& CString::operator+=(const CString& string) {
    m_text += string.m_text;
    return *this;
}

const CString& CString::operator+=(char ch) {
    m_text += ch;
    return *this;
}

const CString& CString::operator+=(LPCSTR psz) {
    m_text += std::string(orEmpty(psz));
    return *this;
}

CString operator+(const CString& string1, const CString& string2) {
    CString result(string1);
    result += string2;
    return result;
}
CString operator+(const CString& string, char ch) {
    CString result(string);
    result += ch;
    return result;
}
CString operator+(char ch, const CString& string) {
    CString result(ch);
    result += string;
    return result;
}
CString operator+(const CString& string, LPCSTR psz) {
    CString result(string);
    result += psz;
    return result;
}
CString operator+(LPCSTR psz, const CString& string) {
    CString result(psz);
    result += string;
    return result;
}

// Comparison stops at the first terminator, so characters after an embedded zero don't count.
int CString::Compare(LPCSTR psz) const { return std::strcmp(m_text.c_str(), orEmpty(psz)); }

// The order is that of the platform's lstrcmpi, not of byte values, so the sign can differ from
// Compare's.
int CString::CompareNoCase(LPCSTR psz) const { return lstrcmpi(m_text.c_str(), orEmpty(psz)); }

int CString::Collate(LPCSTR psz) const { return lstrcmp(m_text.c_str(), orEmpty(psz)); }

CString CString::Mid(int nFirst, int nCount) const {
    const int length = GetLength();
    // The start is clamped first so that length - nFirst can't be negative when it bounds the
    // count. For "hello", Mid(3, 10) becomes start 3 and count 2, giving "lo"; Mid(-2, 3) starts
    // at 0 and gives "hel".
    nFirst = std::clamp(nFirst, 0, length);
    nCount = std::clamp(nCount, 0, length - nFirst);
    return CString(m_text.c_str() + nFirst, nCount);
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const {
    // Clamping before the subtraction keeps the start within the text: for "hello", Right(2) is
    // Mid(3, 2), and Right(9) is Mid(0, 5), the whole text.
    nCount = std::clamp(nCount, 0, GetLength());
    return Mid(GetLength() - nCount, nCount);
}

// Takes the leading run of characters that are in the set; a null or empty set gives an empty
// string.
CString CString::SpanIncluding(LPCSTR pszCharSet) const {
    return Left((int)std::strspn(m_text.c_str(), orEmpty(pszCharSet)));
}

// Takes everything before the first character in the set; with a null or empty set nothing stops
// the run.
CString CString::SpanExcluding(LPCSTR pszCharSet) const {
    return Left((int)std::strcspn(m_text.c_str(), orEmpty(pszCharSet)));
}

void CString::MakeUpper() {
    if (!m_text.empty())
        AnsiUpper(m_text.data());
}

void CString::MakeLower() {
    if (!m_text.empty())
        AnsiLower(m_text.data());
}

void CString::MakeReverse() { std::reverse(m_text.begin(), m_text.end()); }

int CString::Find(char ch) const {
    const size_t at = m_text.find(ch);
    return at == std::string::npos ? -1 : (int)at;
}

// A null or empty pszSub is found at position 0, even in an empty string.
int CString::Find(LPCSTR pszSub) const {
    const size_t at = m_text.find(orEmpty(pszSub));
    return at == std::string::npos ? -1 : (int)at;
}

int CString::ReverseFind(char ch) const {
    const size_t at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : (int)at;
}

int CString::FindOneOf(LPCSTR pszCharSet) const {
    const size_t at = m_text.find_first_of(orEmpty(pszCharSet));
    return at == std::string::npos ? -1 : (int)at;
}

// The text itself is lengthened with zeros, so GetLength reports the larger size until
// ReleaseBuffer is called. The pointer is good only until the string next changes.
LPSTR CString::GetBuffer(int nMinBufLength) {
    if (nMinBufLength > GetLength())
        m_text.resize((size_t)nMinBufLength, '\0');
    return m_text.data();
}

// After GetBuffer(10) on "abc" the length is 10; writing "hello" with its terminator and calling
// ReleaseBuffer() brings it to 5. An explicit length is capped at the current size, so it can
// shorten the text but not extend it.
void CString::ReleaseBuffer(int nNewLength) {
    const size_t end = std::strlen(m_text.c_str()); // stops at the first terminator written
    const size_t length = nNewLength < 0 ? end : std::min((size_t)nNewLength, m_text.size());
    m_text.resize(length);
}

// Sets the length at once, cutting longer text and filling shorter text with zeros; a negative
// length counts as 0.
LPSTR CString::GetBufferSetLength(int nNewLength) {
    m_text.resize((size_t)std::max(nNewLength, 0), '\0');
    return m_text.data();
}

BOOL CString::LoadString(UINT nID) {
    // String resources are stored in blocks of 16 numbered from 1, so the module search needs the
    // block's number, not the string's. For 61699 (0xF103) the block is 0xF10 + 1 = 3857.
    return afxLoadString(AfxFindResourceHandle(MAKEINTRESOURCE((nID >> 4) + 1), RT_STRING), nID, *this);
}

BOOL afxLoadString(HINSTANCE hInst, UINT nID, CString& rString) {
    // A string resource holds at most 255 characters: its length is one byte.
    char buffer[256];
    // Without a module the length is 0, and the unfilled buffer is then never read.
    const INT length = hInst ? ::LoadString(hInst, nID, buffer, (INT)sizeof(buffer)) : 0;
    rString = CString(buffer, length > 0 ? length : 0);
    return length > 0;
}

BOOL operator==(const CString& s1, const CString& s2) { return s1.Compare(s2) == 0; }
BOOL operator==(const CString& s1, LPCSTR s2) { return s1.Compare(s2) == 0; }
// With the plain text on the left, the operands are swapped to reach Compare, so the ordering
// operators below reverse their test: s1 < s2 holds when s2.Compare(s1) > 0.
BOOL operator==(LPCSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
BOOL operator!=(const CString& s1, const CString& s2) { return s1.Compare(s2) != 0; }
BOOL operator!=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) != 0; }
BOOL operator!=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) != 0; }
BOOL operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
BOOL operator<(const CString& s1, LPCSTR s2) { return s1.Compare(s2) < 0; }
BOOL operator<(LPCSTR s1, const CString& s2) { return s2.Compare(s1) > 0; }
BOOL operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
BOOL operator>(const CString& s1, LPCSTR s2) { return s1.Compare(s2) > 0; }
BOOL operator>(LPCSTR s1, const CString& s2) { return s2.Compare(s1) < 0; }
BOOL operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
BOOL operator<=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) <= 0; }
BOOL operator<=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) >= 0; }
BOOL operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }
BOOL operator>=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) >= 0; }
BOOL operator>=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) <= 0; }
