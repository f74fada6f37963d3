/*
 * Packs a dialog template field by field: header, menu, class, caption, optional font, then each
 * item. No offsets or padding are written, so a reader finds a field by walking over those before
 * it, and the order must not change.
 */
#include "platform/rc/writers/DialogWriter.h"

#include "platform/rc/writers/ByteWriter.h"

namespace rc {

// The 0xFF byte announces a 16-bit ordinal; otherwise the text follows, and empty text is a single
// zero byte.
static void putNameOrOrdinal(ByteWriter& out, const NameOrOrdinal& n) {
    if (n.isOrdinal) {
        out.put8(0xFF);
        out.put16(n.ordinal);
    } else {
        out.putString(n.text);
    }
}

std::vector<uint8_t> writeDialogTemplate(const DialogTemplate& dialog) {
    ByteWriter out;
    out.put32(dialog.style);
    out.put8(static_cast<uint8_t>(dialog.items.size()));
    out.put16(static_cast<uint16_t>(dialog.x));
    out.put16(static_cast<uint16_t>(dialog.y));
    out.put16(static_cast<uint16_t>(dialog.cx));
    out.put16(static_cast<uint16_t>(dialog.cy));
    putNameOrOrdinal(out, dialog.menu);
    putNameOrOrdinal(out, dialog.className);
    out.putString(dialog.caption);
    // The style written first tells a reader whether these two fields are present.
    if (dialog.style & kDialogSetFont) {
        out.put16(dialog.pointSize);
        out.putString(dialog.typeface);
    }
    for (const DialogItem& item : dialog.items) {
        out.put16(static_cast<uint16_t>(item.x));
        out.put16(static_cast<uint16_t>(item.y));
        out.put16(static_cast<uint16_t>(item.cx));
        out.put16(static_cast<uint16_t>(item.cy));
        out.put16(item.id);
        out.put32(item.style);
        // A nonzero predefined class takes one byte in place of the class name.
        if (item.predefinedClass)
            out.put8(item.predefinedClass);
        else
            out.putString(item.className);
        putNameOrOrdinal(out, item.text);
        out.put8(static_cast<uint8_t>(item.creationData.size()));
        out.putBytes(item.creationData);
    }
    return out.take();
}

} // namespace rc
