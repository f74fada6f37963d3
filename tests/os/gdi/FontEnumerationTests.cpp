// EnumFonts and EnumFontFamilies: what they list, in which order, when they
// stop, and that each font they report is made again by its LOGFONT.
#include "FontTestSupport.h"
#include "GdiFixture.h"

#include "platform/os/gdi/text/FaceTable.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs the two enumeration calls on a memory DC and checks what reaches their callbacks. The
// callbacks copy every font they are given into a list found through a file-level pointer, which
// has to be set before the enumeration starts and is cleared after it returns. The tests then hold
// those copies against the face table, against the list of the other call, and against fonts
// created again from the reported LOGFONTs. Answers of 0 or another value from the callback show
// how an enumeration ends and what it returns.
struct Reported {
    ENUMLOGFONT font;
    NEWTEXTMETRIC metrics;
    INT type;
};

struct OldReported {
    LOGFONT font;
    TEXTMETRIC metrics;
    INT type;
};

// stopAfter counts calls from 1, because the callback compares it with the size of the list after
// adding to it. No size equals -1, so with the default the enumeration runs to its end.
struct Listing {
    std::vector<Reported> fonts;
    int stopAfter = -1; // answer 0 at this call
    INT answer = 1;
};

// The callbacks' data is the program's own value, passed through as it is;
// the lists they fill are the test's.
constexpr LPARAM Data = 0x5EED1234;
// Both pointers lead to locals of the running test or helper, and the callbacks use them
// unchecked, so they must be set around each enumeration that can reach a callback.
Listing* listing_ = nullptr;
std::vector<OldReported>* oldListing_ = nullptr;

INT familiesCallback(const ENUMLOGFONT* font, const NEWTEXTMETRIC* metrics, INT type, LPARAM data) {
    EXPECT_EQ(data, Data);
    Listing* listing = listing_;
    listing->fonts.push_back({*font, *metrics, type});
    // The font is stored before the stop is decided: with stopAfter 3 the third call brings the
    // size to 3 and answers 0, so three fonts are in the list, not two.
    return static_cast<int>(listing->fonts.size()) == listing->stopAfter ? INT(0) : listing->answer;
}

INT fontsCallback(const LOGFONT* font, const TEXTMETRIC* metrics, INT type, LPARAM data) {
    EXPECT_EQ(data, Data);
    oldListing_->push_back({*font, *metrics, type});
    return 1;
}

class FontEnumeration : public GdiFixture {
protected:
    void SetUp() override {
        GdiFixture::SetUp();
        dc_ = CreateCompatibleDC(0);
    }
    // Reverse order of SetUp, which starts the platform before it asks for the DC.
    void TearDown() override {
        DeleteDC(dc_);
        GdiFixture::TearDown();
    }
    Listing families(const char* name, int stopAfter = -1, INT answer = 1, INT* result = nullptr) {
        Listing listing;
        listing.stopAfter = stopAfter;
        listing.answer = answer;
        listing_ = &listing;
        // The list being filled is a local of this function, so the pointer to it is cleared again
        // before the function returns.
        INT r = EnumFontFamilies(dc_, name, familiesCallback, Data);
        listing_ = nullptr;
        if (result)
            *result = r;
        return listing;
    }
    HDC dc_ = 0;
};

TEST_F(FontEnumeration, WithoutANameOneFontOfEachFaceInTableOrder) {
    for (const char* none : {static_cast<const char*>(nullptr), ""}) {
        INT result = 0;
        const Listing listing = families(none, -1, 1, &result);
        EXPECT_EQ(result, 1);
        const auto faces = gdi::faceTable();
        ASSERT_EQ(listing.fonts.size(), faces.size());
        for (size_t i = 0; i < faces.size(); ++i) {
            EXPECT_STREQ(listing.fonts[i].font.elfLogFont.lfFaceName, faces[i].name);
            EXPECT_EQ(listing.fonts[i].type, faces[i].isScreen() ? RASTER_FONTTYPE : TRUETYPE_FONTTYPE);
        }

        std::vector<OldReported> old;
        oldListing_ = &old;
        EXPECT_EQ(EnumFonts(dc_, none, fontsCallback, Data), 1);
        oldListing_ = nullptr;
        ASSERT_EQ(old.size(), faces.size());
        for (size_t i = 0; i < faces.size(); ++i) {
            // The whole structure is compared, including the name bytes behind the terminator, so
            // both calls have to fill those alike. The metrics differ in type and go through the
            // field comparison instead.
            EXPECT_EQ(std::memcmp(&old[i].font, &listing.fonts[i].font.elfLogFont, sizeof(LOGFONT)), 0);
            EXPECT_EQ(textMetricsDifference(old[i].metrics, listing.fonts[i].metrics), "");
            EXPECT_EQ(old[i].type, listing.fonts[i].type);
        }
    }
}

// A screen face lists its sizes from the smallest, each in the face's
// styles; a scalable face its four styles, named.
TEST_F(FontEnumeration, AFaceNameListsItsSizesOrStyles) {
    const Listing sans = families("ms sans SERIF");
    // Six sizes of four styles. Index i is size i / 4 in style i % 4: i = 6 is 10 points with
    // style 2, which is italic without bold.
    ASSERT_EQ(sans.fonts.size(), 6u * 4u);
    const int points[] = {8, 10, 12, 14, 18, 24};
    for (size_t i = 0; i < sans.fonts.size(); ++i) {
        const Reported& r = sans.fonts[i];
        const int style = static_cast<int>(i % 4);
        EXPECT_STREQ(r.font.elfLogFont.lfFaceName, "MS Sans Serif");
        EXPECT_EQ(r.type, RASTER_FONTTYPE);
        // The character height goes back to points at 96 pixels an inch: a cell of 13 with a
        // leading of 2 leaves 11, and 11 * 72 / 96 = 8.25 rounds to 8.
        EXPECT_EQ(MulDiv(static_cast<INT>(r.metrics.tmHeight - r.metrics.tmInternalLeading), 72, 96), points[i / 4]);
        EXPECT_EQ(r.font.elfLogFont.lfWeight, (style & 1) ? FW_BOLD : FW_NORMAL) << i;
        EXPECT_EQ(r.font.elfLogFont.lfItalic != 0, (style & 2) != 0) << i;
        EXPECT_EQ(r.metrics.tmWeight, r.font.elfLogFont.lfWeight) << i;
        EXPECT_STREQ(r.font.elfStyle, gdi::styleName(style));
    }
    const Listing system = families("System");
    ASSERT_EQ(system.fonts.size(), 1u);
    EXPECT_EQ(system.fonts[0].metrics.tmWeight, FW_BOLD);
    EXPECT_EQ(system.fonts[0].metrics.tmHeight, 16);

    const Listing arial = families("Arial");
    ASSERT_EQ(arial.fonts.size(), 4u);
    const char* names[] = {"Arial", "Arial Bold", "Arial Italic", "Arial Bold Italic"};
    const DWORD flags[] = {NTM_REGULAR, NTM_BOLD, NTM_ITALIC, NTM_BOLD | NTM_ITALIC};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_STREQ(arial.fonts[i].font.elfFullName, names[i]);
        EXPECT_EQ(arial.fonts[i].metrics.ntmFlags, flags[i]);
        EXPECT_EQ(arial.fonts[i].type, TRUETYPE_FONTTYPE);
        EXPECT_GT(arial.fonts[i].metrics.ntmSizeEM, 0);
        EXPECT_GE(arial.fonts[i].metrics.ntmCellHeight, arial.fonts[i].metrics.ntmSizeEM);
    }
    // Creating a font named Helv gives MS Sans Serif, but enumerating that name lists nothing.
    EXPECT_TRUE(families("Helv").fonts.empty()) << "a substitute is no face of its own";
    EXPECT_TRUE(families("No Such Face").fonts.empty());
}

// What the font dialog relies on: every font of every face, made from the
// LOGFONT the enumeration gave, is the font it described.
TEST_F(FontEnumeration, EachReportedLogFontMakesThatFont) {
    size_t count = 0;
    // The inner range is a member of the temporary Listing, which keeps that temporary alive for
    // the whole loop. The enumeration is over before the first font is created.
    for (const gdi::FaceEntry& face : gdi::faceTable())
        for (const Reported& r : families(face.name).fonts) {
            ++count;
            HFONT font = CreateFontIndirect(&r.font.elfLogFont);
            ASSERT_NE(font, 0);
            HGDIOBJ old = SelectObject(dc_, font);
            TEXTMETRIC tm;
            GetTextMetrics(dc_, &tm);
            char name[LF_FACESIZE];
            GetTextFace(dc_, sizeof name, name);
            // The old font goes back into the DC first, so that the new one is not deleted while
            // selected and the next pass finds the DC unchanged.
            SelectObject(dc_, old);
            DeleteObject(font);
            const std::string what = std::string(r.font.elfFullName) + " " + std::to_string(r.metrics.tmHeight);
            EXPECT_STREQ(name, face.name) << what;
            EXPECT_EQ(textMetricsDifference(tm, r.metrics), "") << what;
            EXPECT_EQ(r.font.elfLogFont.lfWidth, tm.tmAveCharWidth) << what;
        }
    // Without this the loops would also pass if the listings were empty; more fonts than faces
    // means some face listed several.
    EXPECT_GT(count, gdi::faceTable().size());
}

TEST_F(FontEnumeration, AZeroAnswerStopsIt) {
    // Starts at a value none of the calls should return, so the 0 below must come from the
    // enumeration.
    INT result = -1;
    Listing stopped = families("MS Sans Serif", 3, 1, &result);
    EXPECT_EQ(stopped.fonts.size(), 3u);
    EXPECT_EQ(result, 0);
    stopped = families(nullptr, 1, 1, &result);
    EXPECT_EQ(stopped.fonts.size(), 1u);
    EXPECT_EQ(result, 0);
    // Otherwise the answer is the callback's last.
    const Listing all = families("Courier New", -1, 7, &result);
    EXPECT_EQ(all.fonts.size(), 4u);
    EXPECT_EQ(result, 7);

    // The handle 0x7777 was not made by this test. The list is attached all the same, so that a
    // callback made for it would show up in the last check instead of writing through null.
    Listing none;
    listing_ = &none;
    EXPECT_EQ(EnumFontFamilies(0x7777, nullptr, familiesCallback, Data), 0);
    listing_ = nullptr;
    EXPECT_EQ(EnumFontFamilies(dc_, nullptr, nullptr, 0), 0);
    EXPECT_EQ(EnumFonts(dc_, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(none.fonts.empty());
}

} // namespace
