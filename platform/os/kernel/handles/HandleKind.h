// The kinds of object that a 16-bit handle can name.
//
// All kinds share one 16-bit value space, so that a handle of one kind is
// never mistaken for a live handle of another. A module that needs a new kind
// adds it here, before Count, with its table name in handleKindName().
#pragma once

#include "platform/os/private.h"

#include <cstdint>

namespace kernel {

enum class HandleKind : uint8_t {
    None = 0, // a free slot; never passed to allocHandle
    Window,
    DeviceContext,
    Pen,
    Brush,
    Font,
    Bitmap,
    Region,
    Palette,
    GlobalMemory,
    Module,
    Menu,
    Icon,
    Cursor,
    Resource,
    Accelerator,
    DrawDib,
    DeferWindowPos,
    Hook,
    Count
};

// The name under which the leak report lists a kind's table.
constexpr const char* handleKindName(HandleKind kind) {
    switch (kind) {
    case HandleKind::None:
        return "none";
    case HandleKind::Window:
        return "windows";
    case HandleKind::DeviceContext:
        return "device contexts";
    case HandleKind::Pen:
        return "pens";
    case HandleKind::Brush:
        return "brushes";
    case HandleKind::Font:
        return "fonts";
    case HandleKind::Bitmap:
        return "bitmaps";
    case HandleKind::Region:
        return "regions";
    case HandleKind::Palette:
        return "palettes";
    case HandleKind::GlobalMemory:
        return "global memory blocks";
    case HandleKind::Module:
        return "modules";
    case HandleKind::Menu:
        return "menus";
    case HandleKind::Icon:
        return "icons";
    case HandleKind::Cursor:
        return "cursors";
    case HandleKind::Resource:
        return "resources";
    case HandleKind::Accelerator:
        return "accelerator tables";
    case HandleKind::DrawDib:
        return "drawdib contexts";
    case HandleKind::DeferWindowPos:
        return "deferred window positions";
    case HandleKind::Hook:
        return "hooks";
    case HandleKind::Count:
        break;
    }
    return "unknown";
}

} // namespace kernel
