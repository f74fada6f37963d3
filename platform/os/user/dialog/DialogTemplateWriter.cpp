/*
 * Lays a DialogTemplate out as bytes, low byte first, in the field order that parseDialogTemplate
 * reads, so a change on one side needs the same on the other. The item count and each creation
 * data size are written as one byte, so the caller must keep both to 255 at most.
 */
#include "platform/os/user/dialog/DialogTemplateWriter.h"

#include <cstring>

namespace user {

namespace {

class Writer {
public:
    void byte(uint8_t b) { out.push_back(b); }
    void word(uint16_t w) {
        byte(uint8_t(w & 0xFF));
        byte(uint8_t(w >> 8));
    }
    // 0x12345678 goes out as 78 56 34 12.
    void dword(uint32_t d) {
        word(uint16_t(d & 0xFFFF));
        word(uint16_t(d >> 16));
    }
    void string(const std::string& s) {
        out.insert(out.end(), s.begin(), s.end());
        byte(0);
    }
    std::vector<uint8_t> out;
};

void writeClass(Writer& w, const std::string& name) {
    for (uint8_t b = 0x80; b <= 0x85; ++b) {
        // The match is exact, so "Button" with a capital is written as a string.
        if (name == predefinedClassName(b)) {
            w.byte(b);
            return;
        }
    }
    w.string(name);
}

} // namespace

std::vector<uint8_t> writeDialogTemplate(const DialogTemplate& t) {
    Writer w;
    // The font bit follows hasFont and not the given style, because the reader expects the font
    // fields just when the bit is set.
    DWORD style = t.hasFont ? (t.style | 0x40) : (t.style & ~DWORD(0x40));
    w.dword(style);
    w.byte(uint8_t(t.items.size()));
    w.word(WORD(t.x));
    w.word(WORD(t.y));
    w.word(WORD(t.cx));
    w.word(WORD(t.cy));
    if (t.menuId) {
        w.byte(0xFF);
        w.word(t.menuId);
    } else {
        w.string(t.menuName);
    }
    w.string(t.className);
    w.string(t.caption);
    if (t.hasFont) {
        w.word(t.pointSize);
        w.string(t.faceName);
    }
    for (const DialogItemTemplate& item : t.items) {
        w.word(WORD(item.x));
        w.word(WORD(item.y));
        w.word(WORD(item.cx));
        w.word(WORD(item.cy));
        w.word(item.id);
        w.dword(item.style);
        writeClass(w, item.className);
        w.string(item.text);
        w.byte(uint8_t(item.creationData.size()));
        w.out.insert(w.out.end(), item.creationData.begin(), item.creationData.end());
    }
    return w.out;
}

} // namespace user
