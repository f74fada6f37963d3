/*
 * Writes a menu tree depth first: a popup's children follow its text directly, before its next
 * sibling.
 */
#include "platform/rc/writers/MenuWriter.h"

#include "platform/rc/writers/ByteWriter.h"

namespace rc {

static void putItems(ByteWriter& out, const std::vector<MenuItem>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        uint16_t flags = item.flags;
        if (i + 1 == items.size())
            flags |= menuflag::End;
        out.put16(flags);
        // A popup has no id field, so a reader must test the popup flag before it reads on.
        if (!(item.flags & menuflag::Popup))
            out.put16(item.id);
        out.putString(item.text);
        if (item.flags & menuflag::Popup)
            putItems(out, item.children);
    }
}

std::vector<uint8_t> writeMenuTemplate(const std::vector<MenuItem>& items) {
    ByteWriter out;
    out.put16(0);
    out.put16(0);
    putItems(out, items);
    return out.take();
}

} // namespace rc
