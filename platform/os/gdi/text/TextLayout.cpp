#include "platform/os/gdi/text/TextLayout.h"

#include "platform/os/api/gdi.h"
#include "platform/os/gdi/text/FontFace.h"

namespace gdi {

namespace {

// One paragraph (the text between hard breaks) with its prefixes resolved.
struct Paragraph {
    std::string text;
    int underlined = -1;
};

Paragraph resolvePrefixes(const char* text, int count, bool prefixes) {
    Paragraph p;
    for (int i = 0; i < count; ++i) {
        char c = text[i];
        if (prefixes && c == '&') {
            if (i + 1 >= count)
                break; // a lone '&' at the end shows nothing
            ++i;
            if (text[i] != '&' && p.underlined < 0)
                p.underlined = static_cast<int>(p.text.size());
        }
        p.text += text[i];
    }
    return p;
}

std::vector<Paragraph> splitParagraphs(const char* text, int count, UINT format) {
    bool prefixes = !(format & DT_NOPREFIX);
    std::vector<Paragraph> out;
    if (format & DT_SINGLELINE) {
        out.push_back(resolvePrefixes(text, count, prefixes));
        return out;
    }
    int start = 0;
    for (int i = 0; i <= count; ++i) {
        if (i < count && text[i] != '\r' && text[i] != '\n')
            continue;
        out.push_back(resolvePrefixes(text + start, i - start, prefixes));
        if (i + 1 < count && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return out;
}

class Measurer {
public:
    Measurer(FontFace& face, UINT format)
        : face_(face), tabStop_((format & DT_EXPANDTABS) ? 8 * face.metrics().aveCharWidth : 0) {}
    // The advance of c when it starts x pixels into its line.
    INT advance(char c, int32_t x) const {
        if (c == '\t' && tabStop_ > 0)
            return static_cast<INT>(tabStop_ - x % tabStop_);
        return static_cast<INT>(face_.advance(static_cast<uint8_t>(c)));
    }
    bool expandsTabs() const { return tabStop_ > 0; }

private:
    FontFace& face_;
    int tabStop_;
};

LayoutLine makeLine(const Paragraph& p, size_t from, size_t to, const Measurer& m) {
    LayoutLine line;
    line.text = p.text.substr(from, to - from);
    int32_t x = 0;
    for (char& c : line.text) {
        INT a = m.advance(c, x);
        line.advances.push_back(a);
        x += a;
        // An expanded tab is empty space, not the font's glyph for it.
        if (c == '\t' && m.expandsTabs())
            c = ' ';
    }
    line.width = x;
    if (p.underlined >= static_cast<int>(from) && p.underlined < static_cast<int>(to))
        line.underlined = p.underlined - static_cast<int>(from);
    return line;
}

bool isBlank(char c) { return c == ' '; }

void breakParagraph(const Paragraph& p, const Measurer& m, int32_t maxWidth, std::vector<LayoutLine>& out) {
    const size_t n = p.text.size();
    size_t start = 0;
    do {
        int32_t x = 0;
        size_t breakAt = std::string::npos;
        bool inkBeforeBreak = false, ink = false;
        size_t i = start;
        for (; i < n; ++i) {
            char c = p.text[i];
            if (isBlank(c)) {
                breakAt = i;
                inkBeforeBreak = ink;
                x += m.advance(c, x);
                continue;
            }
            INT a = m.advance(c, x);
            // A word that does not fit moves to the next line; a single word
            // wider than the whole line stays, as the platform draws it.
            if (x + a > maxWidth && breakAt != std::string::npos && inkBeforeBreak)
                break;
            ink = true;
            x += a;
        }
        if (i >= n) {
            out.push_back(makeLine(p, start, n, m));
            return;
        }
        // Cut before the run of blanks that ends at breakAt.
        size_t end = breakAt;
        while (end > start && isBlank(p.text[end - 1]))
            --end;
        out.push_back(makeLine(p, start, end, m));
        start = breakAt;
        while (start < n && isBlank(p.text[start]))
            ++start;
    } while (start < n);
}

} // namespace

std::vector<LayoutLine> layoutText(FontFace& face, const char* text, int count, UINT format, int32_t maxWidth) {
    Measurer measurer(face, format);
    std::vector<LayoutLine> lines;
    for (const Paragraph& p : splitParagraphs(text, count, format)) {
        if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE))
            breakParagraph(p, measurer, maxWidth, lines);
        else
            lines.push_back(makeLine(p, 0, p.text.size(), measurer));
    }
    return lines;
}

} // namespace gdi
