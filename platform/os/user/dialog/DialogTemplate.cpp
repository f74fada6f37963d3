/*
 * Decodes the binary dialog template into a DialogTemplate: the header, the font when the style
 * announces one, then the items. Strings vary in length and nothing gives an offset, so the fields
 * must be read in exactly this order. Reads run on without a test of their own, and ok() is asked
 * after the header and in each item; a failure there gives up the whole template.
 */
#include "platform/os/api/dialogtemplate.h"

#include "platform/os/user/dialog/ByteReader.h"

namespace user {

namespace {

constexpr uint8_t kOrdinalMark = 0xFF;
constexpr DWORD kSetFont = 0x40;

std::string ordinalName(WORD id) { return "#" + std::to_string(id); }

// A name field: a string, or 0xFF and a 16-bit number.
std::string readNameOrOrdinal(ByteReader& in, WORD* ordinal = nullptr) {
    // The number 12 comes back as "#12", so callers get a string in both cases.
    if (in.peek() == kOrdinalMark) {
        in.byte();
        WORD id = in.word();
        if (ordinal)
            *ordinal = id;
        return ordinalName(id);
    }
    return in.string();
}

std::string readItemClass(ByteReader& in) {
    // Only peeked at, because a byte that is no class byte is the first character of the name and
    // must stay unread.
    if (const char* name = predefinedClassName(in.peek())) {
        in.byte();
        return name;
    }
    return in.string();
}

bool readItem(ByteReader& in, DialogItemTemplate& item) {
    item.x = INT(in.word());
    item.y = INT(in.word());
    item.cx = INT(in.word());
    item.cy = INT(in.word());
    item.id = in.word();
    item.style = in.dword();
    item.className = readItemClass(in);
    item.text = readNameOrOrdinal(in);
    uint8_t count = in.byte();
    // A count larger than the bytes left refuses the item before its data is read.
    if (!in.ok() || count > in.remaining())
        return false;
    item.creationData.resize(count);
    for (auto& b : item.creationData)
        b = in.byte();
    return in.ok();
}

} // namespace

const char* predefinedClassName(uint8_t classByte) {
    static const char* const names[] = {"button", "edit", "static", "listbox", "scrollbar", "combobox"};
    // 0x82, for example, picks names[2], "static".
    if (classByte >= 0x80 && classByte <= 0x85)
        return names[classByte - 0x80];
    return nullptr;
}

std::optional<DialogTemplate> parseDialogTemplate(const uint8_t* data, size_t size) {
    if (!data)
        return std::nullopt;
    ByteReader in(data, size);
    DialogTemplate t;
    t.style = in.dword();
    // The count stands ahead of the position although the items come last, so it is held until the
    // header has passed.
    uint8_t count = in.byte();
    t.x = INT(in.word());
    t.y = INT(in.word());
    t.cx = INT(in.word());
    t.cy = INT(in.word());
    t.menuName = readNameOrOrdinal(in, &t.menuId);
    t.className = readNameOrOrdinal(in);
    t.caption = in.string();
    if (t.style & kSetFont) {
        t.hasFont = true;
        t.pointSize = in.word();
        t.faceName = in.string();
    }
    if (!in.ok())
        return std::nullopt;
    t.items.resize(count);
    for (auto& item : t.items)
        if (!readItem(in, item))
            return std::nullopt;
    return t;
}

} // namespace user
