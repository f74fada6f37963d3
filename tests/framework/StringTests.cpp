// The framework's string class.
#include "platform/framework/afxwin.h"
#include "tests/framework/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks the string class from construction through extraction, searching, case and direct buffer
// access to strings loaded from resources. Positions are byte offsets from 0, a failed search
// gives -1, and extraction limits its arguments to the text instead of failing. The resource test
// runs on the framework fixture; the others need nothing but the string itself.
TEST(String, ConstructionAssignmentAndConcatenation) {
    EXPECT_TRUE(CString().IsEmpty());
    EXPECT_STREQ(CString('x', 3), "xxx");
    EXPECT_STREQ(CString("abcdef", 3), "abc");
    EXPECT_STREQ(CString((LPCSTR) nullptr), "");
    CString s("ab");
    s += 'c';
    s += "de";
    s += CString("f");
    EXPECT_STREQ(s, "abcdef");
    EXPECT_EQ(s.GetLength(), 6);
    EXPECT_STREQ("<" + s + '>', "<abcdef>");
    s = s.Mid(2); // from its own text
    EXPECT_STREQ(s, "cdef");
    // The source lies inside the string's own buffer, so the assignment must not free or overwrite
    // that text before it is copied.
    s = (LPCSTR)s + 1; // a pointer into its own text
    EXPECT_STREQ(s, "def");
    s.Empty();
    EXPECT_EQ(s.GetLength(), 0);
}

TEST(String, ExtractionClampsOutOfRangeArguments) {
    const CString s("Hello");
    struct Case {
        CString result;
        const char* expected;
    };
    // A negative start moves to 0 and the count stays: Mid(-2, 3) is "Hel", not "H". The span
    // functions treat their argument as a set, so "leH" accepts H, e, l and l and stops at o.
    const Case cases[] = {
        {s.Mid(1, 3), "ell"},
        {s.Mid(3), "lo"},
        {s.Mid(9), ""},
        {s.Mid(-2, 3), "Hel"},
        {s.Mid(2, 99), "llo"},
        {s.Left(2), "He"},
        {s.Left(99), "Hello"},
        {s.Left(-1), ""},
        {s.Right(3), "llo"},
        {s.Right(99), "Hello"},
        {s.SpanIncluding("leH"), "Hell"},
        {s.SpanExcluding("lo"), "He"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.result, c.expected);
    EXPECT_EQ(s.GetAt(1), 'e');
    EXPECT_EQ(s[4], 'o');
    EXPECT_EQ(s.GetAt(5), 0) << "past the end reads nothing";
    CString t(s);
    t.SetAt(0, 'J');
    // Position 10 is outside the five characters, so the write is ignored.
    t.SetAt(10, 'X');
    EXPECT_STREQ(t, "Jello");
    EXPECT_STREQ(s, "Hello") << "copies are independent";
}

TEST(String, SearchingComparingAndCase) {
    const CString s("a,b;c,d");
    EXPECT_EQ(s.Find(','), 1);
    EXPECT_EQ(s.Find("c,"), 4);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.ReverseFind(','), 5);
    EXPECT_EQ(s.FindOneOf(";x"), 3);

    EXPECT_TRUE(CString("abc") == "abc");
    EXPECT_TRUE("abd" > CString("abc"));
    EXPECT_TRUE(CString("ABC") < CString("abc")) << "byte order";
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_TRUE(CString("a") != CString("b"));

    CString mixed("Caf\xe9 Ok");
    mixed.MakeUpper();
    EXPECT_STREQ(mixed, "CAF\xc9 OK") << "code page 1252 letters too";
    mixed.MakeLower();
    EXPECT_STREQ(mixed, "caf\xe9 ok");
    mixed.MakeReverse();
    // The literal is split because f, a and c are hex digits and would otherwise continue the \xe9
    // escape.
    EXPECT_STREQ(mixed, "ko \xe9"
                        "fac");
}

TEST(String, BufferAccess) {
    CString s("abc");
    char* buffer = s.GetBuffer(10);
    std::strcpy(buffer, "0123456789");
    // Without an argument the length is found again from the terminator, which strcpy has written
    // after the ten characters.
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "0123456789");
    // Asking for 0 characters keeps the present text, so the terminator placed at index 3 shortens
    // it to "012".
    buffer = s.GetBuffer(0);
    buffer[3] = '\0';
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 3);
    std::memcpy(s.GetBufferSetLength(5), "vwxyz", 5);
    // memcpy wrote no terminator, so the length is given explicitly and cuts "vwxyz" to "vw".
    s.ReleaseBuffer(2);
    EXPECT_STREQ(s, "vw");
}

using StringResources = fwtest::FrameworkFixture;

TEST_F(StringResources, LoadStringSearchesTheProgramThenTheFramework) {
    CString s;
    EXPECT_TRUE(s.LoadString(IDS_LETTER));
    EXPECT_STREQ(s, "A");
    EXPECT_TRUE(s.LoadString(AFX_IDP_FAILED_MEMORY_ALLOC)) << "one of the framework's own strings";
    EXPECT_STREQ(s, "Insufficient memory to perform operation.");
    // A failed load also empties the string, so the text of the load before does not remain.
    EXPECT_FALSE(s.LoadString(999));
    EXPECT_TRUE(s.IsEmpty());

    AfxFormatString2(s, IDS_TWO_INSERTS, "you", "me");
    EXPECT_STREQ(s, "Hello you and me");
    // %1 becomes x, the lone % stays, %2 has a null argument and gives nothing, and %3 has no
    // argument and stays as written: "x", "%", "" and "%3".
    EXPECT_STREQ(AfxFormatText("%1%%2%3", "x", nullptr), "x%%3");
}

} // namespace
