// Comparing text metrics field by field, a TEXTMETRIC with the TEXTMETRIC
// part of a NEWTEXTMETRIC too (their padding is no part of them).
#pragma once

#include "platform/os/api/gdi.h"

#include <string>

// Returns a text that names each field in which the two records differ, with both values, and is
// empty when they agree, so that a test can expect an empty string and still show the differences
// when it fails; the two types are separate parameters because only members of the same names are
// needed.
template <class A, class B> std::string textMetricsDifference(const A& a, const B& b) {
    std::string out;
    // Values pass through int, so byte fields print as numbers and not as characters. Heights of
    // 13 and 16 add "tmHeight 13 != 16; ". Fields not listed below are not compared.
    auto field = [&](const char* name, int x, int y) {
        if (x != y)
            out += std::string(name) + " " + std::to_string(x) + " != " + std::to_string(y) + "; ";
    };
    field("tmHeight", a.tmHeight, b.tmHeight);
    field("tmAscent", a.tmAscent, b.tmAscent);
    field("tmDescent", a.tmDescent, b.tmDescent);
    field("tmInternalLeading", a.tmInternalLeading, b.tmInternalLeading);
    field("tmExternalLeading", a.tmExternalLeading, b.tmExternalLeading);
    field("tmAveCharWidth", a.tmAveCharWidth, b.tmAveCharWidth);
    field("tmMaxCharWidth", a.tmMaxCharWidth, b.tmMaxCharWidth);
    field("tmWeight", a.tmWeight, b.tmWeight);
    field("tmItalic", a.tmItalic, b.tmItalic);
    field("tmUnderlined", a.tmUnderlined, b.tmUnderlined);
    field("tmStruckOut", a.tmStruckOut, b.tmStruckOut);
    field("tmFirstChar", a.tmFirstChar, b.tmFirstChar);
    field("tmLastChar", a.tmLastChar, b.tmLastChar);
    field("tmDefaultChar", a.tmDefaultChar, b.tmDefaultChar);
    field("tmBreakChar", a.tmBreakChar, b.tmBreakChar);
    field("tmPitchAndFamily", a.tmPitchAndFamily, b.tmPitchAndFamily);
    field("tmCharSet", a.tmCharSet, b.tmCharSet);
    field("tmOverhang", a.tmOverhang, b.tmOverhang);
    field("tmDigitizedAspectX", a.tmDigitizedAspectX, b.tmDigitizedAspectX);
    field("tmDigitizedAspectY", a.tmDigitizedAspectY, b.tmDigitizedAspectY);
    return out;
}
