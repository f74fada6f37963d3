// LoadMenu and LoadMenuIndirect: menus built from the menu resource format
// (docs/resource-formats.md).
#include "platform/os/kernel/internal.h"
#include "platform/os/user/dialog/ByteReader.h"
#include "platform/os/user/dialog/MemoryBlock.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/windows.h"

namespace {

// Deeper nesting than this is taken for a malformed resource.
constexpr int kMaxDepth = 16;
constexpr UINT kResourceFlags =
    MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP;

// Reads the items of one level into menu, up to and including the item that
// carries MF_END. False when the data ends early or nests too deep.
bool readLevel(user::ByteReader& in, HMENU menu, int depth) {
    if (depth > kMaxDepth)
        return false;
    for (;;) {
        UINT flags = in.word();
        bool last = flags & MF_END;
        // Only the state bits of the format are taken; anything else in a
        // damaged resource is dropped.
        flags &= kResourceFlags;
        if (flags & MF_POPUP) {
            std::string text = in.string();
            if (!in.ok())
                return false;
            HMENU sub = CreatePopupMenu();
            if (!sub)
                return false;
            if (!readLevel(in, sub, depth + 1) || !AppendMenu(menu, flags, sub, text.c_str())) {
                DestroyMenu(sub);
                return false;
            }
        } else {
            UINT id = in.word();
            std::string text = in.string();
            if (!in.ok())
                return false;
            // A separator is stored as an empty item with id 0.
            if (flags == 0 && id == 0 && text.empty())
                flags = MF_SEPARATOR;
            if (!AppendMenu(menu, flags, id, text.c_str()))
                return false;
        }
        if (last)
            return true;
    }
}

HMENU menuFromBytes(const uint8_t* data, size_t size) {
    user::ByteReader in(data, size);
    WORD version = in.word();
    WORD headerSize = in.word();
    in.skip(headerSize);
    if (!in.ok() || version != 0)
        return 0;
    HMENU menu = CreateMenu();
    if (!menu)
        return 0;
    if (!readLevel(in, menu, 0)) {
        DestroyMenu(menu);
        return 0;
    }
    return menu;
}

} // namespace

HMENU LoadMenu(HINSTANCE hInstance, LPCSTR lpszMenuName) {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    if (!kernel::resourceBytes(hInstance, lpszMenuName, RT_MENU, data, size))
        return 0;
    return menuFromBytes(data, size);
}

HMENU LoadMenuIndirect(const void* lpMenuTemplate) {
    size_t size = 0;
    if (!user::bytesToEndOfBlock(lpMenuTemplate, size))
        return 0;
    return menuFromBytes(static_cast<const uint8_t*>(lpMenuTemplate), size);
}
